// The map file's records, shared by the game and the editor, with their little-endian byte forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ByteOrder.h"
#include "DaxVector.h"

// One tile: the atlas cell, the cell's corners in world units, and the atlas texture coordinates
// at its top-left, top-right, bottom-left and bottom-right corner. The file stores only the type and
// the texture coordinates (36 bytes); the corners follow from the tile's index.
struct CMapTile {
  uint32_t type;
  CVector2 topLeft;
  CVector2 bottomRight;
  CVector2 tex[4];
};

// One placed object; the same fields in memory and in the file.
struct CMapObject {
  uint8_t destroyed;
  uint8_t padding[3];  // written as 0, ignored when read
  uint32_t type;
  CVector2 texTopLeft;
  CVector2 texBottomRight;
  CVector2 pos;
  float health;
};

// One region slot; links[0] == kRegionFree marks the whole slot as free.
struct CRegion {
  CVector2 topLeft;
  CVector2 bottomRight;
  int32_t links[4];
};

const int32_t kRegionFree = -2;
const int32_t kNoLink = -1;

const size_t kMapTileBytes = 36;
const size_t kMapObjectBytes = 36;
const size_t kRegionBytes = 32;

// Block sizes of the ".map" file.
const size_t kMapTilesBlockBytes = 36864;   // 1024 tile records
const size_t kMapRegionsBlockBytes = 4096;  // 128 region records
const size_t kMapMinimapBytes = 3072;       // R, G, B per tile
// Size of a map without objects; every object adds 36 bytes.
const size_t kEmptyMapFileBytes = 44044;

static_assert(sizeof(CVector2) == 8, "a vector is two floats");
static_assert(sizeof(CMapTile) == 52, "tile in memory");
static_assert(offsetof(CMapTile, type) == 0 && offsetof(CMapTile, topLeft) == 4 &&
                  offsetof(CMapTile, bottomRight) == 12 && offsetof(CMapTile, tex) == 20,
              "tile fields");
static_assert(sizeof(CMapObject) == kMapObjectBytes, "object record");
static_assert(offsetof(CMapObject, destroyed) == 0 && offsetof(CMapObject, type) == 4 &&
                  offsetof(CMapObject, texTopLeft) == 8 && offsetof(CMapObject, texBottomRight) == 16 &&
                  offsetof(CMapObject, pos) == 24 && offsetof(CMapObject, health) == 32,
              "object fields");
static_assert(sizeof(CRegion) == kRegionBytes, "region record");
static_assert(offsetof(CRegion, topLeft) == 0 && offsetof(CRegion, bottomRight) == 8 &&
                  offsetof(CRegion, links) == 16,
              "region fields");

// Byte forms, field by field and little-endian whatever the host; padding is written as 0.
inline void PutMapF32(unsigned char* out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  PutU32LE(out, bits);
}

inline float GetMapF32(const unsigned char* in) {
  uint32_t bits = GetU32LE(in);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}

inline void PutMapVector(unsigned char* out, const CVector2& v) {
  PutMapF32(out, v.x);
  PutMapF32(out + 4, v.y);
}

inline CVector2 GetMapVector(const unsigned char* in) { return CVector2(GetMapF32(in), GetMapF32(in + 4)); }

// The 36-byte file form of a tile: type, then the four texture coordinates.
inline void PutMapTile(unsigned char* out, const CMapTile& tile) {
  PutU32LE(out, tile.type);
  for (int i = 0; i < 4; ++i) PutMapVector(out + 4 + 8 * i, tile.tex[i]);
}

// The corners are not stored: they come back as (0, 0) for the caller to set from the index.
inline CMapTile GetMapTile(const unsigned char* in) {
  CMapTile tile;
  tile.type = GetU32LE(in);
  for (int i = 0; i < 4; ++i) tile.tex[i] = GetMapVector(in + 4 + 8 * i);
  return tile;
}

inline void PutMapObject(unsigned char* out, const CMapObject& object) {
  out[0] = object.destroyed;
  out[1] = out[2] = out[3] = 0;
  PutU32LE(out + 4, object.type);
  PutMapVector(out + 8, object.texTopLeft);
  PutMapVector(out + 16, object.texBottomRight);
  PutMapVector(out + 24, object.pos);
  PutMapF32(out + 32, object.health);
}

inline CMapObject GetMapObject(const unsigned char* in) {
  CMapObject object;
  object.destroyed = in[0];
  object.padding[0] = object.padding[1] = object.padding[2] = 0;
  object.type = GetU32LE(in + 4);
  object.texTopLeft = GetMapVector(in + 8);
  object.texBottomRight = GetMapVector(in + 16);
  object.pos = GetMapVector(in + 24);
  object.health = GetMapF32(in + 32);
  return object;
}

inline void PutRegion(unsigned char* out, const CRegion& region) {
  PutMapVector(out, region.topLeft);
  PutMapVector(out + 8, region.bottomRight);
  for (int i = 0; i < 4; ++i) PutU32LE(out + 16 + 4 * i, static_cast<uint32_t>(region.links[i]));
}

inline CRegion GetRegion(const unsigned char* in) {
  CRegion region;
  region.topLeft = GetMapVector(in);
  region.bottomRight = GetMapVector(in + 8);
  for (int i = 0; i < 4; ++i) region.links[i] = static_cast<int32_t>(GetU32LE(in + 16 + 4 * i));
  return region;
}

// The texture corners of cell 0..15 of a 4 x 4 object sheet, row 0 at the top of the image.
inline void ObjectCellTex(uint32_t cell, CVector2* topLeft, CVector2* bottomRight) {
  const float column = float(cell % 4);
  const float row = float(cell / 4);
  *topLeft = CVector2(column / 4.0f, 1.0f - row / 4.0f);
  *bottomRight = CVector2((column + 1.0f) / 4.0f, 1.0f - (row + 1.0f) / 4.0f);
}

// A new, intact object showing the sheet cell of its type.
inline CMapObject NewMapObject(uint32_t type, CVector2 pos, float health) {
  CMapObject object = {};
  object.type = type;
  ObjectCellTex(type, &object.texTopLeft, &object.texBottomRight);
  object.pos = pos;
  object.health = health;
  return object;
}

// Where the blocks of a ".map" file lie, found by walking its three object counts.
struct CMapFileBlocks {
  uint32_t counts[3];   // objects of class 128, 64, 32
  uint64_t objects[3];  // offset of each class's first record
  uint64_t regions;     // offset of the 128 region records
  uint64_t minimap;     // offset of the minimap bytes
  uint64_t end;         // 44044 + 36 * (sum of the counts)
};

// Fills blocks from the counts in data; false when size bytes cannot hold every block the counts
// promise. Only bytes inside size are read.
inline bool FindMapFileBlocks(const unsigned char* data, uint64_t size, CMapFileBlocks* blocks) {
  uint64_t at = kMapTilesBlockBytes;
  for (int c = 0; c < 3; ++c) {
    if (size < at + 4) return false;
    blocks->counts[c] = GetU32LE(data + at);
    blocks->objects[c] = at + 4;
    at += 4 + uint64_t(blocks->counts[c]) * kMapObjectBytes;  // at most about 4.6e11: no overflow
  }
  blocks->regions = at;
  blocks->minimap = at + kMapRegionsBlockBytes;
  blocks->end = blocks->minimap + kMapMinimapBytes;
  return size >= blocks->end;
}
