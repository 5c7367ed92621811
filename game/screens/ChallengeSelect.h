// The challenge selection: two Rescue, two Survival and two Cash maps with their best scores.
#pragma once

#include <cstdint>

extern int32_t challengeIndex;  // the challenge map being played: Rescue1, Rescue2, Survival1, Survival2, Cash1, Cash2

void ScreenChallengeSelect(float ms);
void OnMouseChallengeSelect(bool pressed, unsigned int button, int x, int y);
