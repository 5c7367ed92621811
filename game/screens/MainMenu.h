// The main menu: start game, settings, how to play, credits, quit.
#pragma once

#include <cstdint>

extern int32_t hoveredMainItem;  // item hovered in the last main-menu frame, -1 for none

void ScreenMainMenu(float ms);
void OnMouseMainMenu(bool pressed, unsigned int button, int x, int y);
