// The main menu: start game, settings, how to play, credits, quit.
#include "screens/MainMenu.h"

int32_t hoveredMainItem = -1;

void ScreenMainMenu(float) {}  // not built yet

void OnMouseMainMenu(bool, unsigned int, int, int) {}  // not built yet
