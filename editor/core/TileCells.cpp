// The editor's tile-cell operations over the shared compile module.
#include "TileCells.h"

#include "MapCompile.h"
#include "MapDocument.h"

// Applies the shared compile routines to the open map's g_tiles. Indexes are unsigned, so a
// negative number passed in wraps to a large one and is ignored.
void SetMapTile(unsigned int index, unsigned int type) {
  if (index < unsigned(kMapTiles)) SetTileCell(&g_tiles[index], type);
}

void RotateMapTile(unsigned int index, int turns) {
  if (index < unsigned(kMapTiles)) RotateTileCell(&g_tiles[index], turns);
}

void CompileTransitions(unsigned int a, unsigned int b, unsigned int c) {
  CompileTransitionsOn(g_tiles, kMapSide, kMapSide, a, b, c);
}

void CompileMap() { CompileMapOn(g_tiles, kMapSide, kMapSide); }
