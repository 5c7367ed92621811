// The mode menu: main campaign, veteran missions, challenges, self-made campaigns, back.
#include "screens/ModeMenu.h"

int32_t hoveredModeItem = -1;

void ScreenModeMenu(float) {}  // not built yet

void OnMouseModeMenu(bool, unsigned int, int, int) {}  // not built yet
