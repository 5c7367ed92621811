// The credits: a roll of text scrolling up; leaves on ESC or the right button.
#include "screens/Credits.h"

float creditsY = 768.0f;

void ScreenCredits(float) {}  // not built yet
