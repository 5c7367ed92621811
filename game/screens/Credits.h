// The credits: a roll of text scrolling up; leaves on ESC or the right button.
#pragma once

#include <cstdint>

extern float creditsY;  // screen y of the title line

void ScreenCredits(float ms);
