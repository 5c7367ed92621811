// The mission's tile map and the reading of ".map" files.
#include "world/TileMap.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "app/GLExtensions.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "core/GameConfig.h"
#include "screens/ScreenStates.h"
#include "world/ObjectManager.h"

namespace {

// Loads a mission's tile map, answers position queries on it and draws single tiles. LoadMap takes
// the bytes from the pack manager, has the whole file checked by MapFileValid, and then fills the
// tile types, texture corners, object lists, regions and minimap. SetTile changes one tile
// afterwards and keeps its type and texture corners in step. Loading, SetTile and DrawTile share
// tileTexCoords, four entries per tile from 4 * index on. Callers test a point with OnMap before
// they use the index from TileIndexAt.
const int kTiles = 1024;
const int kRegions = 128;
const uint32_t kAtlasCells = 256;  // 16 x 16 cells of the tile atlas
const uint32_t kSheetCells = 16;   // 4 x 4 cells of an object sheet

bool Finite(CVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// One class of object records: only sheet cells, finite numbers.
bool ObjectsValid(const unsigned char* data, uint64_t first, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    // The index is widened to 64 bits so that a large count cannot wrap the byte offset.
    const CMapObject o = GetMapObject(data + first + uint64_t(i) * kMapObjectBytes);
    if (o.type >= kSheetCells || !Finite(o.texTopLeft) || !Finite(o.texBottomRight) || !Finite(o.pos) ||
        !std::isfinite(o.health))
      return false;
  }
  return true;
}

// The whole file checked before anything is taken from it: every block the counts promise lies
// inside the data, tile types are atlas cells, object types sheet cells, every link is -2..127
// and every number is finite.
bool MapFileValid(const unsigned char* data, uint64_t size, CMapFileBlocks* blocks) {
  // This has to come first, since it fills in the block offsets and counts that the checks below
  // read through.
  if (!FindMapFileBlocks(data, size, blocks)) return false;
  for (int i = 0; i < kTiles; ++i) {
    const CMapTile tile = GetMapTile(data + i * kMapTileBytes);
    if (tile.type >= kAtlasCells) return false;
    for (const CVector2& corner : tile.tex)
      if (!Finite(corner)) return false;
  }
  for (int c = 0; c < 3; ++c)
    if (!ObjectsValid(data, blocks->objects[c], blocks->counts[c])) return false;
  // All 128 region slots are checked, the free ones too, so a free slot must also hold finite
  // corners.
  for (int r = 0; r < kRegions; ++r) {
    const CRegion region = GetRegion(data + blocks->regions + r * kRegionBytes);
    if (!Finite(region.topLeft) || !Finite(region.bottomRight)) return false;
    for (int32_t link : region.links)
      if (link < kRegionFree || link >= kRegions) return false;
  }
  return true;
}

// The 32 x 32 minimap bytes into the minimap texture slot (no texture manager: nothing to show).
void UploadMinimap(const unsigned char* rgb) {
  if (!engine.texMan || texMinimap < 0) return;
  engine.texMan->Bind(unsigned(texMinimap));
  // The rows are packed without padding, 32 * 3 = 96 bytes each; the alignment goes back to GL's
  // default of 4 after the upload.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 32, 32, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Only level 0 is uploaded. GL's default minifying filter expects mipmaps and would leave the
  // texture incomplete, so a filter without them is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// A quotient truncated toward zero; far-off or undefined points give an index off the map.
int TruncatedCell(float v) {
  const float q = v / 64.0f;
  // The comparison is negated so that NaN takes this branch too. Converting NaN or a value too
  // large for int would be undefined.
  if (!(std::fabs(q) < 1.0e6f)) return -1000000;
  // Truncation maps x = -10 to column 0 just like x = 10, so the index alone cannot show that a
  // point lies left of or above the map.
  return int(q);
}

}  // namespace

CTileMap::CTileMap() : type(), savedTexCoords(), savedTypes(), regions(), strikeStock() {}

void CTileMap::SetTile(unsigned int index, unsigned int newType) {
  // A negative index passed by a caller turns into a huge unsigned value and is rejected here as
  // well.
  if (index >= unsigned(kTiles)) return;
  type[index] = newType;
  if (!tileTexCoords) return;
  // Cells are counted from the top row, where v is 1. Type 112 is column 0, row 7: u runs from 0
  // to 0.0625 and v from 0.5625 down to 0.5.
  const float c = float(newType % 16);
  const float r = float(newType / 16);
  CVector2* corner = tileTexCoords + 4 * index;  // top-left, bottom-left, bottom-right, top-right
  corner[0] = CVector2(c / 16.0f, 1.0f - r / 16.0f);
  corner[1] = CVector2(c / 16.0f, 1.0f - (r + 1.0f) / 16.0f);
  corner[2] = CVector2((c + 1.0f) / 16.0f, 1.0f - (r + 1.0f) / 16.0f);
  corner[3] = CVector2((c + 1.0f) / 16.0f, 1.0f - r / 16.0f);
}

void CTileMap::Reset() {
  for (int32_t& stock : strikeStock) stock = 0;
  for (CRegion& region : regions)
    for (int32_t& link : region.links) link = kRegionFree;
}

int CTileMap::TileIndexAt(float x, float y) {
  const int column = TruncatedCell(x);
  const int row = TruncatedCell(y);
  // The marker must not enter the sum: column -1000000 with row 31250 would add up to 0, a valid
  // tile.
  if (column == -1000000 || row == -1000000) return -1;
  return column + 32 * row;
}

// The upper bounds are exclusive because 2048 / 64 = 32 is already one past the last column or
// row. NaN fails the comparisons and counts as off the map.
bool CTileMap::OnMap(float x, float y) { return x >= 0.0f && x < 2048.0f && y >= 0.0f && y < 2048.0f; }

CVector2 CTileMap::TileCenter(int index) {
  // Index 33 is column 1, row 1, so its centre is (96, 96).
  return CVector2(float((index % 32) * 64 + 32), float((index / 32) * 64 + 32));
}

void CTileMap::DrawTile(unsigned int index) {
  if (index >= unsigned(kTiles) || !terrainVertices || !tileTexCoords) return;
  // While a turret is being placed, free concrete is tinted green and other tiles red. The colour
  // stays current in GL after the call.
  if (screenState == ScreenState::PlaceTurret) {
    if (type[index] == TileFreeConcrete) glColor3f(0.0f, 1.0f, 0.0f);
    else glColor3f(1.0f, 0.0f, 0.0f);
  }
  const unsigned int first = 4 * index;
  glBegin(GL_QUADS);
  // The entry point and the detail coordinates are tested besides the setting; if one is missing,
  // the tile is drawn with its base texture alone.
  if (gameConfig.multitexturing && pglMultiTexCoord2fARB && detailTexCoords) {
    for (unsigned int k = first; k < first + 4; ++k) {
      pglMultiTexCoord2fARB(GL_TEXTURE0_ARB, tileTexCoords[k].x, tileTexCoords[k].y);
      pglMultiTexCoord2fARB(GL_TEXTURE1_ARB, detailTexCoords[k].x, detailTexCoords[k].y);
      glVertex2f(terrainVertices[k].x, terrainVertices[k].y);
    }
  } else {
    for (unsigned int k = first; k < first + 4; ++k) {
      glTexCoord2f(tileTexCoords[k].x, tileTexCoords[k].y);
      glVertex2f(terrainVertices[k].x, terrainVertices[k].y);
    }
  }
  glEnd();
}

bool CTileMap::LoadMap(const char* file, const char* pack) {
  CDaxLog& log = engine.gameLog;
  log << "Loading a map..." << file << "\n";
  log << "  Reading tiles...\n";

  CDaxPackMan* packMan = engine.packMan;
  bool read = false;
  if (packMan && file) {
    if (pack) read = packMan->LoadPackFile(pack) && packMan->LoadFileFromPack(file);
    else read = packMan->LoadFileFromDisk(file);
  }
  const unsigned char* data = read ? reinterpret_cast<const unsigned char*>(packMan->GetCurrentFilePointer()) : nullptr;
  const uint64_t size = data ? packMan->GetCurrentFileSize() : 0;
  CMapFileBlocks blocks;
  // No tile, object or region has been changed up to here, so a missing or invalid file leaves the
  // current map in place.
  if (!data || !MapFileValid(data, size, &blocks)) {
    log << "Error: Cannot find tilemap '" << file << "'!\n";
    return false;
  }

  for (int i = 0; i < kTiles; ++i) {
    const CMapTile tile = GetMapTile(data + i * kMapTileBytes);
    type[i] = tile.type;
    if (!tileTexCoords) continue;
    // The file's top-left, top-right, bottom-left, bottom-right into the array's TL, BL, BR, TR.
    CVector2* corner = tileTexCoords + 4 * i;
    corner[0] = tile.tex[0];
    corner[3] = tile.tex[1];
    corner[1] = tile.tex[2];
    corner[2] = tile.tex[3];
  }

  log << "  Resetting objects...\n";
  // The lists are appended to below, so the previous map's objects must go first.
  objectManager.Clear();
  static const char* const kClassLines[3] = {"  Reading 128ers ", "  Reading 64ers ", "  Reading 32ers "};
  std::vector<CMapObject>* const lists[3] = {&objectManager.props128, &objectManager.props64,
                                             &objectManager.props32};
  for (int c = 0; c < 3; ++c) {
    const uint32_t count = blocks.counts[c];
    log << kClassLines[c];
    log << "(found " << count << ")\n";
    lists[c]->reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      CMapObject object = GetMapObject(data + blocks.objects[c] + uint64_t(i) * kMapObjectBytes);
      // Type 0 of the 128 class goes to hqList instead of props128, which can therefore end up
      // shorter than the logged count.
      if (c == 0 && object.type == 0) {
        objectManager.hqList.push_back(object);
        continue;
      }
      // The two smaller classes get fixed health whatever the file says; the 128 class and the
      // hqList entries keep the file's value.
      if (c == 1) object.health = 50.0f;
      if (c == 2) object.health = 10.0f;
      lists[c]->push_back(object);
    }
  }

  log << "  Reading regions...\n";
  for (int r = 0; r < kRegions; ++r) regions[r] = GetRegion(data + blocks.regions + r * kRegionBytes);

  log << "  Reading minimap...\n";
  UploadMinimap(data + blocks.minimap);

  log << "\ndone!\n\n";
  return true;
}
