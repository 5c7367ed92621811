// Tile cells and the terrain-transition compile on any grid of tiles: no window, GL or engine,
// so the editor, the content tools and the data generator compile with the same rules.
#pragma once

#include <cstdint>

#include "MapRecords.h"

// One transition pass: A the inner terrain, B the outer terrain that takes the border pieces,
// C the first cell of the family (C, C+2, C+3, C+16, C+17, C+18, C+20).
struct CompilePass {
  uint32_t a, b, c;
};
const int kCompilePassCount = 23;
// The passes of Compile map, in order.
extern const CompilePass kCompilePasses[kCompilePassCount];

// The unrotated atlas cell of a tile type, corners in the order of CMapTile::tex
// (top-left, top-right, bottom-left, bottom-right).
void UnrotatedTileTex(uint32_t type, CVector2 tex[4]);
// Gives the tile a type with its unrotated cell; the tile's world corners stay.
void SetTileCell(CMapTile* tile, uint32_t type);
// Turns the tile's texture a quarter turn clockwise, turns times (nothing for 0 or less).
void RotateTileCell(CMapTile* tile, int turns);
// How many clockwise quarter turns (0..3) the tile's texture is from its type's cell; -1 when it is none.
int TileCellTurns(const CMapTile& tile);

// One transition pass over a grid of width x height tiles stored row by row. A tile has no
// neighbour beyond the grid's edges: none above the top row, none across a row's ends.
void CompileTransitionsOn(CMapTile* tiles, int width, int height, uint32_t a, uint32_t b, uint32_t c);
// All passes of Compile map in order.
void CompileMapOn(CMapTile* tiles, int width, int height);
