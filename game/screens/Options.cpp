// The options screen: scroll speeds, volume, language, menu particles, animated water.
#include "screens/Options.h"

uint8_t optionsBackHovered = 0;

void ScreenOptions(float) {}  // not built yet

void OnMouseOptions(bool, unsigned int, int, int) {}  // not built yet
