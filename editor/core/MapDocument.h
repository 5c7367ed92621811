// The editor's one map and its editing state: global objects shared by every editor command.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxCore.h"
#include "DaxVector.h"
#include "MapCompile.h"
#include "MapRecords.h"

enum EditMode { kModePlacement = 0, kModeSelection = 1, kModeRegion = 2, kModeLink = 3 };
enum PickCategory { kPickTile = 0, kPickObject128 = 1, kPickObject64 = 2, kPickObject32 = 3 };

const int kMapSide = 32;
const int kMapTiles = kMapSide * kMapSide;
const int kTileSize = 64;
const int kMapRegions = 128;
const int kMapPathSize = 128;
const uint32_t kNewMapTileType = 160;

// The editor's engine core.
extern CDaxCore g_engine;

// The document.
extern CMapTile g_tiles[kMapTiles];
extern std::vector<CMapObject> g_objects128;
extern std::vector<CMapObject> g_objects64;
extern std::vector<CMapObject> g_objects32;
extern CRegion g_regions[kMapRegions];
extern char g_mapPath[kMapPathSize];  // path of the last loaded map

// Editing and view state.
extern EditMode g_mode;
extern PickCategory g_pickCategory;
extern uint32_t g_pickTile;
extern uint32_t g_pickObject[3];  // classes 128, 64, 32
extern CVector2 g_scroll;
extern bool g_zoom;
extern bool g_showGrid;
extern bool g_showRegions;
extern bool g_showObjects;
extern bool g_showLinks;
extern int32_t g_linkPick;
extern CVector2 g_regionDragStart;
extern int g_tilesTexture;
extern int g_objects128Texture;
extern int g_objects64Texture;
extern int g_objects32Texture;

// The cell corners of the tile at an index (row * 32 + column).
void TileCorners(int index, CVector2* topLeft, CVector2* bottomRight);
// Frees a slot as start-up and loading do: all four links become -2, the corners stay.
void FreeRegionSlot(CRegion* region);
// The new map of start-up: every tile type 160 unrotated, no objects, every region slot free.
void NewMapDocument();
