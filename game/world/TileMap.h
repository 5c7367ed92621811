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

// Damaged concrete (1, 17, 33): a repair kit makes it free concrete.
inline bool IsDamagedConcrete(uint32_t type) { return type == 1 || type == 17 || type == 33; }
// A mine can be laid on every tile but damaged concrete, decoy ground, concrete and water.
inline bool TakesMine(uint32_t type) {
  return !IsDamagedConcrete(type) && type != TileDecoyGround && type != TileTurret && type != TileFreeConcrete &&
         type != TileWater;
}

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
  // trunc(x / 64) + 32 * trunc(y / 64); no range check (callers test OnMap first).
  static int TileIndexAt(float x, float y);
  // 0 <= x < 2048 and 0 <= y < 2048: the points whose tile index may be used.
  static bool OnMap(float x, float y);
  static CVector2 TileCenter(int index);
  void DrawTile(unsigned int index);
  // Reads a map file from the pack (null: from disk): tiles, objects, regions, minimap.
  bool LoadMap(const char* file, const char* pack);
};
