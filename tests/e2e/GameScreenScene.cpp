// Mission scenes for the end-to-end runs and the screen review.
#include "GameScreenScene.h"

#include <cstdio>

#include "BuildConfig.h"
#include "FrameDriver.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "PackWriter.h"
#include "app/GameApp.h"
#include "app/GameInit.h"
#include "screens/Shop.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/TileMap.h"
#include "world/TurretManager.h"

namespace {

// Clears every link before setting the first, so the region leads to next alone; passing kNoLink
// makes it the end of the road.
void Region(int slot, float x1, float y1, float x2, float y2, int next) {
  CRegion& r = g_regions[slot];
  r.topLeft = CVector2(x1, y1);
  r.bottomRight = CVector2(x2, y2);
  for (int32_t& link : r.links) link = kNoLink;
  r.links[0] = next;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

}  // namespace

// Builds the map in the editor's global document and then serialises it, so any map held there
// before is lost. NewMapDocument has to come first, as the tiles, objects and regions are laid
// over its fresh state.
std::string SceneMapBytes(float hqHealth) {
  NewMapDocument();
  // Tiles are numbered row by row, 32 to a row: row 12, column 12 is tile 396.
  for (int row = 12; row <= 14; ++row)
    for (int col = 12; col <= 18; ++col) SetTileCell(&g_tiles[row * 32 + col], TileWater);
  for (int col = 8; col <= 24; ++col) {
    SetTileCell(&g_tiles[15 * 32 + col], TileFreeConcrete);
    SetTileCell(&g_tiles[20 * 32 + col], TileFreeConcrete);
  }
  CMapObject hq{};
  hq.type = 0;
  hq.pos = CVector2(1400, 1150);
  hq.health = hqHealth;
  hq.texTopLeft = CVector2(0.0f, 1.0f);
  hq.texBottomRight = CVector2(0.25f, 0.75f);
  g_objects128 = {hq};
  Region(0, 520, 1100, 600, 1200, 1);
  Region(1, 900, 1100, 980, 1200, 2);
  Region(2, 1180, 1100, 1240, 1200, kNoLink);
  const std::vector<unsigned char> bytes = MapFileBytes();
  return std::string(bytes.begin(), bytes.end());
}

void WriteSceneOperation(const std::string& waves, const std::string& extra, float hqHealth) {
  // The extra lines stand before the waves, and both fall inside the block of mission 0.
  const std::string op = "NUM_MISSIONS 1\nSTART_MISSION 0\nTILES scene.map\nTITLE Scene\nCASHA 1000\nCASHB 250\n" +
                         extra + waves;
  WriteFile("scene.op.src", op);
  WriteFile("scene.map.src", SceneMapBytes(hqHealth));
  std::string error;
  WritePack("GsScene.dp3", {{"scene.op", "scene.op.src"}, {"scene.map", "scene.map.src"}}, BK3_PACK_PHRASE, &error);
}

// The reset comes before the load and the turrets, which it would otherwise undo.
bool StartSceneMission(FrameDriver& d, const std::vector<PlacedTurret>& turrets) {
  ResetGame();
  campaign.gameType = GameType::Campaign;
  if (!campaign.mission.LoadOperation(0, "scene.op", "GsScene.dp3")) return false;
  for (const PlacedTurret& t : turrets) {
    // Row 15, column 10 becomes tile 490, on the upper strip of concrete in the scene map.
    const int tile = t.row * 32 + t.column;
    turretManager.AddTurret(t.type, tile);
    campaign.tileMap.SetTile(unsigned(tile), TileTurret);
  }
  // Into the shop as the selection screens leave it, and its Start button clicked.
  FadeToScreen(ScreenState::MainMenu, ScreenState::Shop, OnMouseShop, nullptr);
  // The pointer already rests on Start while the shop fades in, which may take up to 200 passes of
  // 16 ms.
  d.MoveMouse(812, 610);
  if (!d.RunUntil([] { return screenState == ScreenState::Shop; }, 200, 16.0f)) return false;
  d.RunFrames(1, 16.0f);
  d.Click(812, 610);
  d.RunFrames(1, 16.0f);
  // The click was only queued; the pass just run handled it, so the mission must have started by
  // now.
  if (screenState != ScreenState::Game) return false;
  d.MoveMouse(512, 374);  // where Start put the mouse, for the next pass to read
  return true;
}
