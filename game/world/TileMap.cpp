// The mission's tile map and the reading of ".map" files.
#include "world/TileMap.h"

CTileMap::CTileMap() : type(), savedTexCoords(), savedTypes(), regions(), strikeStock() {}

void CTileMap::SetTile(unsigned int, unsigned int) {}  // not built yet

void CTileMap::Reset() {}  // not built yet

int CTileMap::TileIndexAt(float, float) { return 0; }  // not built yet

CVector2 CTileMap::TileCenter(int) { return CVector2(); }  // not built yet

void CTileMap::DrawTile(unsigned int) {}  // not built yet

bool CTileMap::LoadMap(const char*, const char*) { return false; }  // not built yet
