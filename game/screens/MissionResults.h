// The mission results over the frozen battlefield: next mission, retry, back.
#pragma once

#include <cstdint>

void ScreenMissionResults(float ms);
void OnMouseMissionResults(bool pressed, unsigned int button, int x, int y);
