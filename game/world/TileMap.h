// The mission's 32 x 32 tile map: tile types, regions, strike stock, and the reading of ".map" files.
#pragma once

#include <cstdint>

#include "DaxVector.h"
#include "MapRecords.h"

// Tile types with a meaning in the game.
enum : uint32_t {
  TileFreeConcrete = 112,  // the only tile a turret can be placed on
  TileTurret = 96,         // concrete carrying a turret
  TileDecoyGround = 80,    // the only tile a Fake HQ can be placed on
  TileWater = 128,
};

class CTileMap {
 public:
  uint32_t type[1024];             // atlas cell per tile, index = row * 32 + column
  CVector2 savedTexCoords[4096];   // checkpoint copy of tileTexCoords
  uint32_t savedTypes[1024];       // checkpoint copy of type
  CRegion regions[128];            // links[0] == -2 marks a free slot
  int32_t strikeStock[4];          // launches bought per strike

  CTileMap();
  // type[index] := newType and the tile's four tileTexCoords := the unrotated atlas cell.
  void SetTile(unsigned int index, unsigned int newType);
  // Strike stock 0 and every region slot free; tile types untouched.
  void Reset();
  // trunc(x / 64) + 32 * trunc(y / 64); no range check (callers test 0 <= x, y < 2048).
  static int TileIndexAt(float x, float y);
  static CVector2 TileCenter(int index);
  void DrawTile(unsigned int index);
  // Reads a map file from the pack (null: from disk): tiles, objects, regions, minimap.
  bool LoadMap(const char* file, const char* pack);
};
