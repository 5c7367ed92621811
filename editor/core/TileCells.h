// The editor's tile-cell operations and Compile map, on the open map's tiles.
#pragma once

#include <cstdint>

// Gives tile index (row * 32 + column) a type with its unrotated cell; its world corners stay.
void SetMapTile(unsigned int index, unsigned int type);
// Turns the tile's texture a quarter turn clockwise, turns times (nothing for 0 or less).
void RotateMapTile(unsigned int index, int turns);
// One transition pass over the map.
void CompileTransitions(unsigned int a, unsigned int b, unsigned int c);
// The Compile map command: every pass in order.
void CompileMap();
