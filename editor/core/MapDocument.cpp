// The editor's global document and state with their initial values.
#include "MapDocument.h"

// Defines the document and view state that the editor's commands share, and builds the blank map
// in it. The static initialiser at the end calls NewMapDocument, which works because globals in
// one source file are initialised in order of definition, so it has to stay below them.
CDaxCore g_engine;

CMapTile g_tiles[kMapTiles];
std::vector<CMapObject> g_objects128;
std::vector<CMapObject> g_objects64;
std::vector<CMapObject> g_objects32;
CRegion g_regions[kMapRegions];
char g_mapPath[kMapPathSize];

EditMode g_mode = kModePlacement;
PickCategory g_pickCategory = kPickTile;
uint32_t g_pickTile = 0;
uint32_t g_pickObject[3] = {0, 0, 0};
CVector2 g_scroll;
bool g_zoom = false;
bool g_showGrid = true;
bool g_showRegions = true;
bool g_showObjects = true;
bool g_showLinks = true;
int32_t g_linkPick = -1;
CVector2 g_regionDragStart;
int g_tilesTexture = 0;
int g_objects128Texture = 0;
int g_objects64Texture = 0;
int g_objects32Texture = 0;

// Index 33 is column 1, row 1, so its corners are (64, 64) and (128, 128).
void TileCorners(int index, CVector2* topLeft, CVector2* bottomRight) {
  const float x = float((index % kMapSide) * kTileSize);
  const float y = float((index / kMapSide) * kTileSize);
  *topLeft = CVector2(x, y);
  *bottomRight = CVector2(x + kTileSize, y + kTileSize);
}

// CheckLinks in MapFile.cpp tests only the first link for kRegionFree.
void FreeRegionSlot(CRegion* region) {
  for (int32_t& link : region->links) link = kRegionFree;
}

void NewMapDocument() {
  for (int i = 0; i < kMapTiles; ++i) {
    g_tiles[i].type = kNewMapTileType;
    UnrotatedTileTex(kNewMapTileType, g_tiles[i].tex);
    TileCorners(i, &g_tiles[i].topLeft, &g_tiles[i].bottomRight);
  }
  // Clearing the lists here makes the function usable on a filled document too.
  g_objects128.clear();
  g_objects64.clear();
  g_objects32.clear();
  for (CRegion& region : g_regions) FreeRegionSlot(&region);
}

namespace {
// The document holds the new map from the program's start; start-up sets it again.
const bool s_newMapAtStart = (NewMapDocument(), true);
}  // namespace
