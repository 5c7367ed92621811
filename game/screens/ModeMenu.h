// The mode menu: main campaign, veteran missions, challenges, self-made campaigns, back.
#pragma once

#include <cstdint>

extern int32_t hoveredModeItem;  // item hovered in the last mode-menu frame, -1 for none

void ScreenModeMenu(float ms);
void OnMouseModeMenu(bool pressed, unsigned int button, int x, int y);
