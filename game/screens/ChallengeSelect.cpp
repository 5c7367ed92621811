// The challenge selection: two Rescue, two Survival and two Cash maps with their best scores.
#include "screens/ChallengeSelect.h"

int32_t challengeIndex = 0;

void ScreenChallengeSelect(float) {}  // not built yet

void OnMouseChallengeSelect(bool, unsigned int, int, int) {}  // not built yet
