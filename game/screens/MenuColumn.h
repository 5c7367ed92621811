// What the main and the mode menu share: the shaded title background and the column of five
// items with their hover sound, hover particles and tooltip.
#pragma once

#include <cstdint>

// Clear, identity, "MenuMainBG.jpg" lit by the shaders (or plain), then the title over the top.
void DrawMenuTitleBackground();
// The item (0..4) whose rectangle (384, 640, 368 + 73i, 400 + 73i) holds the mouse, or -1.
int32_t MenuItemAt();
// The hover step: a newly hovered item plays "ButtonOver.wav" and, with menu particles on, adds
// ten particles of kind 2 at the mouse; hovered becomes the hovered item or -1.
void UpdateMenuHover(int32_t& hovered);
// The five item texts (the hovered one yellow, the others red) and the hovered item's tooltip.
void DrawMenuColumn(const char* const texts[5], const char* const tooltips[5], int32_t hovered);
