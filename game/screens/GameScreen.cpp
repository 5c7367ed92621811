// The mission screen: the battlefield each frame, in-game input, scrolling and the minimap.
#include "screens/GameScreen.h"

void ScreenGame(float) {}  // not built yet

void OnMouseGame(bool, unsigned int, int, int) {}  // not built yet

void OnKeyGame(bool, unsigned int) {}  // not built yet

void ScrollByMouse(float) {}  // not built yet

void ScrollByKeys(float) {}  // not built yet

void DrawMinimap() {}  // not built yet
