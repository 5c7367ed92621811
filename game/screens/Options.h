// The options screen: scroll speeds, volume, language, menu particles, animated water.
#pragma once

#include <cstdint>

extern uint8_t optionsBackHovered;  // the Back button was hovered in the last options frame

void ScreenOptions(float ms);
void OnMouseOptions(bool pressed, unsigned int button, int x, int y);
