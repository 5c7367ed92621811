// The mission screen: the battlefield each frame, in-game input, scrolling and the minimap.
#pragma once

#include <cstdint>

void ScreenGame(float ms);
void OnMouseGame(bool pressed, unsigned int button, int x, int y);
void OnKeyGame(bool pressed, unsigned int key);
// Scrolling steps and the minimap, shared with the shop's map view.
void ScrollByMouse(float ms);
void ScrollByKeys(float ms);
void DrawMinimap();
