// The shop's scene for the frame-driver tests and the screen review: a mission loaded from disk on a
// small map made with the editor's code, and the shop faded in as the selection screens leave it.
#pragma once

#include <fstream>

#include "DaxInput.h"
#include "FrameDriver.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "TileCells.h"
#include "app/GameInit.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/Campaign.h"

namespace shopscene {

// Tiles of the map: a 4 x 3 patch of free concrete, grass west of it, a decoy tile east of it.
inline int Tile(int column, int row) { return row * 32 + column; }
const int kConcrete = 16 * 32 + 14;  // top-left of the patch (columns 14..17, rows 16..18)
const int kGrassTile = 16 * 32 + 12;
const int kDecoyTile = 17 * 32 + 19;

inline void WriteMission() {
  NewMapDocument();
  for (int r = 16; r <= 18; ++r)
    for (int c = 14; c <= 17; ++c) SetMapTile(unsigned(Tile(c, r)), 112);
  SetMapTile(unsigned(kDecoyTile), 80);
  SetMapTile(unsigned(Tile(13, 18)), 17);  // a damaged slab for the repair kit
  g_objects128 = {NewMapObject(0, CVector2(1344, 1056), 100)};
  g_objects32 = {NewMapObject(6, CVector2(800, 1250), 20)};
  WriteMapFile("shop.map");
  std::ofstream("Shop.op", std::ios::binary)
      << "NUM_MISSIONS 1\nSTART_MISSION 0\nTILES shop.map\nTITLE Hold the depot\nDESC1 Build a line of "
         "turrets on the concrete.\nDESC2 The HQ must not fall.\nCASHA 100\nCASHB 50\nDISABLE_TUR 11\n";
}

// Started, the mission loaded, and the shop reached through a fade; the view where a Start leaves it.
inline bool EnterShop(FrameDriver& d) {
  if (!d.StartUp()) return false;
  WriteMission();
  ResetGame();
  campaign.gameType = GameType::Campaign;
  if (!campaign.mission.LoadOperation(0, "Shop.op", nullptr)) return false;
  scrollOffset = CVector2(-512, -768);
  FadeToScreen(ScreenState::MainMenu, ScreenState::Shop, OnMouseShop, nullptr);
  d.MoveMouse(500, 560);
  return d.RunUntil([] { return screenState == ScreenState::Shop; }, 200, 16.0f);
}

// The screen idiom: one pass reads the mouse, the next handles the click.
inline void ClickAt(FrameDriver& d, int x, int y, int button = 1) {
  d.MoveMouse(x, y);
  d.RunFrames(1, 16.0f);
  d.Click(x, y, button);
  d.RunFrames(1, 16.0f);
}

// A map tile's centre in screen pixels under the current view.
inline int ScreenX(int tile) { return int(CTileMap::TileCenter(tile).x + scrollOffset.x); }
inline int ScreenY(int tile) { return int(CTileMap::TileCenter(tile).y + scrollOffset.y); }
inline void ClickTile(FrameDriver& d, int tile) { ClickAt(d, ScreenX(tile), ScreenY(tile)); }

}  // namespace shopscene
