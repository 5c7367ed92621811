// The editor's key and mouse commands: palette picks, painting, objects, regions and links.
#pragma once

#include <cstdint>

#include "DaxVector.h"
#include "MapDocument.h"

// Texts of the questions asked before filling and before removing every object.
extern const char kFillQuestion[];
extern const char kFillCaption[];
extern const char kDeleteQuestion[];
extern const char kDeleteCaption[];

// Scroll limits of the map view, in world units.
const float kScrollMinX = -1124.0f, kScrollMaxX = 100.0f;
const float kScrollMinY = -1480.0f, kScrollMaxY = 100.0f;
// Distance a scroll key moves the view per frame.
const float kScrollStep = 50.0f;

// The command dispatcher with the key callback's signature: 'c' compile, 'f' fill (asks),
// 'r' remove all objects (the callers ask), 'y' zoom; press only.
void OnKey(bool pressed, unsigned int key);
// Clicks and drags with the mouse callback's signature: button 1 left, any other the right button;
// x, y in window pixels, read according to g_mode.
void OnMouse(bool pressed, unsigned int button, int x, int y);
// press: a Region-mode drag starts at w; release: a region from the drag start to w.
void CreateRegion(bool press, CVector2 w);
// clear: forgets the picked region; otherwise one Link-mode click at w.
void LinkRegions(bool clear, CVector2 w);

// The world position under a window pixel, through the zoom and the scroll offset.
CVector2 ScreenToWorld(int x, int y);
// Keeps the scroll offset inside its limits.
void ClampScroll();
// Moves the view by a scroll key's step and keeps it inside its limits.
void ScrollBy(float dx, float dy);

// One picking area of the palette: a square of cells x cells, each size pixels, from (left, top).
struct PaletteArea {
  PickCategory category;
  int left, top, cells, size;
  const char* label;  // shown while the pointer is over the area
};
// In the order clicks test them: the tile atlas, then the sheets of classes 128, 32 and 64.
extern const PaletteArea kPaletteAreas[4];
// The area that strictly contains a window pixel, or null.
const PaletteArea* PaletteAreaAt(int x, int y);

// The palette cell under a window pixel: the tile atlas, then the sheets of classes 128, 32 and 64.
// False outside them.
bool PaletteCellAt(int x, int y, PickCategory* category, uint32_t* cell);
// Asks before filling the whole map with one tile type.
void FillMapAsking(uint32_t type);
