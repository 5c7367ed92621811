// bk3review: drives the real game through scripted chains of screens and writes a PNG of each
// screen they reach into the output folder (build/review/ under scripts/test), for a person to look at.
// Each chain runs in a process of its own, on a fresh run folder.
//
// To add a screen: append a step to a chain below (or a new chain): drive with the FrameDriver API,
// then shot("NN-name") saves the last frame as NN-name.png.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <GL/gl.h>

#include "ByteOrder.h"
#include "ContentReview.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "FrameDriver.h"
#include "GameScreenScene.h"
#include "ShopScene.h"
#include "MenusCampaign.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "TileCells.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/GameScreen.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/Credits.h"
#include "screens/HowToPlay.h"
#include "screens/Options.h"
#include "screens/ScreenStates.h"
#include "DaxInput.h"
#include "app/GameInit.h"
#include "screens/GameScreen.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"

namespace {

typedef std::function<void(const std::string&)> Shot;

struct ReviewChain {
  const char* name;
  // False when the chain could not reach its screens.
  bool (*run)(FrameDriver& driver, const Shot& shot, const Shot& shotStartUp);
};

// Start-up: the loading bar half way, then the main menu.
bool StartUpChain(FrameDriver& d, const Shot& shot, const Shot& shotStartUp) {
  if (!d.StartUp()) return false;
  shotStartUp("00-loading-bar");
  d.MoveMouse(600, 500);
  d.RunFrames(30, 16.0f);
  shot("01-main-menu");
  return true;
}

// The battlefield under the HUD until the game screen draws it: grass, free concrete under each HQ,
// the strike icons; then the HUD itself.
void DrawHudScene() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor3f(1, 1, 1);
  engine.texMan->Bind(unsigned(texTiles));
  for (int ty = 0; ty < 12; ++ty) {
    for (int tx = 0; tx < 16; ++tx) {
      bool plate = false;
      for (const CMapObject& o : objectManager.hqList)
        plate = plate || (int(o.pos.x + scrollOffset.x) / 64 == tx && int(o.pos.y + scrollOffset.y) / 64 == ty);
      const int cell = plate ? 112 : 160;  // free concrete, grass
      const float s0 = (cell % 16) / 16.0f, t0 = 1.0f - (cell / 16) / 16.0f, step = 1 / 16.0f;
      glBegin(GL_QUADS);
      glTexCoord2f(s0, t0);
      glVertex2f(tx * 64.0f, ty * 64.0f);
      glTexCoord2f(s0 + step, t0);
      glVertex2f(tx * 64.0f + 64, ty * 64.0f);
      glTexCoord2f(s0 + step, t0 - step);
      glVertex2f(tx * 64.0f + 64, ty * 64.0f + 64);
      glTexCoord2f(s0, t0 - step);
      glVertex2f(tx * 64.0f, ty * 64.0f + 64);
      glEnd();
    }
  }
  for (int i = 0; i < 4; ++i) hud.DrawImage(160.0f + 50 * i, 10, unsigned(texShopIcnAir[i]), 30, 30);
  hud.Draw();
}

CMapObject ReviewHq(uint32_t type, float x, float y, float health) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  return o;
}

// The HUD of the three layouts over a plain battlefield: the campaign's bar with a radio message,
// Rescue's full bar over its score, Survival's score alone with a German message fading in.
bool HudChain(FrameDriver& d, const Shot& shot, const Shot&) {
  if (!d.StartUp()) return false;
  scrollOffset = CVector2(0, 0);
  gameConfig.english = 1;
  campaign.mission.intactHQs = 2;
  campaign.mission.civiliansKilled = 1;
  const int32_t stock[4] = {3, 0, 1, 2};
  for (int i = 0; i < 4; ++i) campaign.tileMap.strikeStock[i] = stock[i];
  objectManager.hqList = {ReviewHq(0, 352, 352, 100), ReviewHq(0, 608, 416, 50), ReviewHq(15, 800, 224, 25)};

  campaign.gameType = GameType::Campaign;
  campaign.mission.progress = 62;
  hud.AddMessage(200, 560, 0, 300, 1, "Command here.\256Hold the bridge until the convoy\256is through!");
  hud.Update(1000.0f);
  d.DrawFrame(DrawHudScene);
  shot("13-hud-campaign");

  hud.ClearMessages();
  campaign.gameType = GameType::Rescue;
  campaign.mission.progress = 150;  // drawn full
  campaign.score = 4210.7f;
  d.DrawFrame(DrawHudScene);
  shot("13-hud-rescue");

  campaign.gameType = GameType::Survival;
  campaign.score = 18345;
  gameConfig.english = 0;
  hud.AddMessage(200, 560, 100, 300, 3, "Sie kommen von allen Seiten!\256Haltet die Stellung, bis Verst\344rkung kommt!");
  hud.Update(750.0f);  // half way into its fade-in
  d.DrawFrame(DrawHudScene);
  shot("13-hud-survival");
  hud.ClearMessages();
  objectManager.hqList.clear();
  return true;
}

void FillTiles(int c0, int r0, int c1, int r1, unsigned int type) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) SetMapTile(unsigned(r * 32 + c), type);
}

CMapObject ReviewObject(uint32_t type, float x, float y, float health) {
  return NewMapObject(type, CVector2(x, y), health);
}

// A small base by a lake, made and saved with the editor's own code.
void WriteReviewMap(const char* path) {
  NewMapDocument();
  FillTiles(9, 0, 15, 4, 128);
  FillTiles(11, 5, 14, 6, 128);
  FillTiles(0, 9, 4, 11, 224);
  FillTiles(12, 9, 15, 11, 176);
  CompileMap();
  FillTiles(2, 2, 6, 5, 112);
  SetMapTile(2 * 32 + 2, 96);
  SetMapTile(5 * 32 + 6, 96);
  SetMapTile(4 * 32 + 3, 17);
  SetMapTile(3 * 32 + 6, 1);
  FillTiles(7, 8, 8, 8, 80);
  g_objects128 = {ReviewObject(0, 288, 224, 100), ReviewObject(0, 608, 600, 100), ReviewObject(5, 96, 448, 100),
                  ReviewObject(6, 800, 450, 100)};
  g_objects64 = {ReviewObject(0, 850, 620, 60), ReviewObject(1, 900, 680, 60), ReviewObject(9, 500, 420, 60),
                 ReviewObject(7, 160, 80, 60)};
  g_objects32 = {ReviewObject(5, 420, 200, 20), ReviewObject(5, 440, 220, 20), ReviewObject(6, 400, 300, 20),
                 ReviewObject(6, 432, 300, 20), ReviewObject(3, 230, 360, 20), ReviewObject(0, 760, 700, 20),
                 ReviewObject(9, 370, 130, 20), ReviewObject(13, 300, 520, 20)};
  WriteMapFile(path);
}

// The mission screen of the real game on a map made with the editor's code: objects, wrecks and
// decoys, an explosion with its debris and smoke, and each weather layer.
bool WorldBaseChain(FrameDriver& d, const Shot& shot, const Shot&) {
  if (!d.StartUp()) return false;
  ResetGame();
  WriteReviewMap("review.map");
  if (!campaign.tileMap.LoadMap("review.map", nullptr)) return false;
  campaign.mission.intactHQs = 2;
  objectManager.hqList.push_back(ReviewObject(15, 480, 544, 100));  // a Fake HQ on its decoy ground
  objectManager.SetTile(1, 1, 1);                                   // the second HQ damaged
  objectManager.DamageProps(CVector2(416, 300), 0, 10);             // two sandbag pieces wrecked
  // What the shop's Start does, with the view on the map's top-left corner.
  campaign.SaveCheckpoint();
  effectManager.Clear();
  screenState = ScreenState::Game;
  d.MoveMouse(512, 374);
  scrollOffset = CVector2(0, 0);
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseGame);
  engine.input->RegisterFunctionKey(OnKeyGame);
  d.RunFrames(3, 16.0f);
  shot("60-world-map");

  objectManager.DamageProps(CVector2(430, 210), 0, 25);  // both barrels go up
  effectManager.AddEffect(5, CVector2(608, 600), 0, false);
  effectManager.AddEffect(7, CVector2(700, 250), 0, false);
  effectManager.AddEffect(4, CVector2(200, 600), 0, false);
  for (int i = 0; i < 6; ++i) effectManager.AddParticle(2, CVector2(608, 600));
  for (int i = 0; i < 12; ++i) effectManager.AddSmoke(560.0f + 8 * i, 640.0f - 3 * i, 0.4f, 0.4f, 0.4f, 14, 0.5f, 0.6f);
  d.RunFrames(10, 16.0f);
  shot("61-world-explosion");
  effectManager.Clear();

  const struct {
    int weather;
    const char* name;
  } skies[] = {{Weather::Rain, "62-world-rain"}, {Weather::Snow, "63-world-snow"}, {Weather::Fog, "64-world-fog"},
               {Weather::Night, "65-world-night"}};
  for (const auto& sky : skies) {
    effectManager.weather = sky.weather;
    d.RunFrames(20, 16.0f);
    shot(sky.name);
  }
  effectManager.weather = Weather::None;
  return true;
}

// Every enemy type on the review map in the mission screen, walking, turned or attacking, two of them
// under a shield dome, among flying shots, a beam, a flame and both mines.
bool EnemiesChain(FrameDriver& d, const Shot& shot, const Shot&) {
  if (!d.StartUp()) return false;
  ResetGame();
  WriteReviewMap("review.map");
  if (!campaign.tileMap.LoadMap("review.map", nullptr)) return false;
  for (int type = 0; type < 24; ++type) {
    const int column = type % 6, row = type / 6;
    enemyManager.AddEnemy(uint32_t(type), 90 + 165 * column, 100 + 150 * row, -1);
    CEnemy& e = enemyManager.enemies.back();
    e.heading = float(45 * type);
    e.frame = e.frameWidth < 0.2f ? 3 : 1;
  }
  enemyManager.enemies[7].shield = 100;  // a tank under a shielder's pulse; the spider has its own
  campaign.mission.intactHQs = 2;
  const CVector2 hq = objectManager.hqList[0].pos;
  const struct {
    int32_t type;
    float x, y, w, l;
  } shots[] = {{0, 150, 600, 2, 8}, {2, 250, 650, 16, 16}, {3, 700, 80, 6, 14}, {4, 520, 330, 2, 16},
               {5, 820, 350, 6, 12}, {7, 950, 200, 6, 92}, {11, 380, 700, 6, 14}};
  for (const auto& s : shots)
    bulletManager.AddShot(CVector2(s.x, s.y), hq, CVector2(s.w, s.l), 0.01f, s.type, CVector2(), 0, 1, 1);
  bulletManager.AddShot(CVector2(720, 520), CVector2(900, 700), CVector2(18, 30), 0.01f, 12, CVector2(), 0, 1, 1);
  bulletManager.shots.back().frame = 12;
  bulletManager.AddBeam(enemyManager.enemies[23].pos.x, enemyManager.enemies[23].pos.y, hq.x, hq.y, 4, 0, 0);
  bulletManager.AddShot(CVector2(300, 700), CVector2(), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
  bulletManager.AddShot(CVector2(340, 700), CVector2(), CVector2(9, 9), 0, 10, CVector2(), 0, 60, 1);
  effectManager.Clear();

  campaign.SaveCheckpoint();
  screenState = ScreenState::Game;
  scrollOffset = CVector2();
  d.MoveMouse(1000, 740);
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseGame);
  engine.input->RegisterFunctionKey(OnKeyGame);
  d.RunFrames(1, 1.0f);
  shot("70-world-enemies");
  return true;
}

// The screens of the main menu's other items and the challenge results: a Rescue result with a
// typed name and Send online under the mouse, then without a connection and with a rank; the
// options in English with the Back button hovered, and in German; the credits roll; the help
// image at its top and at its end.
bool OnlineScreensChain(FrameDriver& d, const Shot& shot, const Shot&) {
  if (!d.StartUp()) return false;
  gameConfig.english = 1;
  campaign.gameType = GameType::Rescue;
  challengeIndex = 0;
  campaign.score = 4210.7f;
  campaign.MissionOver();
  if (screenState != ScreenState::ChallengeResults) return false;
  for (char c : std::string("sgt0rock")) d.Key(static_cast<unsigned char>(c));
  d.MoveMouse(850, 650);
  d.RunFrames(3, 16.0f);
  shot("17-challenge-results");
  onlineResult = -2;
  d.RunFrames(1, 16.0f);
  shot("17-challenge-results-no-connection");
  onlineResult = 3;
  d.MoveMouse(800, 710);
  d.RunFrames(2, 16.0f);
  shot("17-challenge-results-rank");

  FadeToScreen(ScreenState::MainMenu, ScreenState::Options, OnMouseOptions, nullptr);
  d.MoveMouse(400, 600);
  if (!d.RunUntil([] { return screenState == ScreenState::Options; }, 200, 16.0f)) return false;
  d.MoveMouse(850, 720);
  d.RunFrames(12, 16.0f);
  shot("22-options");
  d.MoveMouse(560, 412);
  d.RunFrames(1, 16.0f);
  d.Click(560, 412);
  d.MoveMouse(780, 295);
  d.RunFrames(2, 16.0f);
  shot("22-options-german");
  gameConfig.english = 1;

  screenState = ScreenState::Credits;
  engine.input->UnRegisterAll();
  creditsY = 40.0f;
  d.MoveMouse(512, 400);
  d.RunFrames(1, 16.0f);
  shot("02-credits");
  creditsY = -1000.0f;
  d.RunFrames(1, 16.0f);
  shot("02-credits-end");

  screenState = ScreenState::HowToPlay;
  d.RunFrames(1, 16.0f);
  shot("03-how-to-play");
  helpScroll = 1280.0f;
  gameConfig.english = 0;
  d.RunFrames(1, 16.0f);
  shot("03-how-to-play-end-german");
  return true;
}

// The shop of a loaded mission: an affordable and a too dear turret under the mouse, then the map view
// with turrets, a mine and a Fake HQ bought there, while placing and while only looking.
bool ShopChain(FrameDriver& d, const Shot& shot, const Shot&) {
  using namespace shopscene;
  if (!EnterShop(d)) return false;
  d.MoveMouse(150, 330);
  d.RunFrames(20, 16.0f);
  shot("80-shop");
  d.MoveMouse(110, 560);
  d.RunFrames(20, 16.0f);
  shot("81-shop-too-dear");

  ClickAt(d, 77, 302);  // machine guns
  ClickTile(d, kConcrete);
  ClickTile(d, kConcrete + 33);
  d.MoveMouse(ScreenX(kConcrete + 2), ScreenY(kConcrete + 2));
  d.RunFrames(20, 16.0f);
  shot("82-shopmap-place-turret");
  ClickAt(d, 800, 650);
  ClickAt(d, 802, 432);  // a big mine
  ClickTile(d, kGrassTile);
  ClickAt(d, 800, 650);
  ClickAt(d, 882, 432);  // a Fake HQ
  ClickTile(d, kDecoyTile);
  ClickAt(d, 800, 650);
  ClickAt(d, 850, 660);  // Show map
  d.MoveMouse(600, 500);
  d.RunFrames(20, 16.0f);
  shot("83-shopmap-view");
  return screenState == ScreenState::ShopMap;
}
// The menus, the three selections, the operation map, a story and the mission results in one
// language, on the test campaign: hovered items, done marks, best scores and a self-made pack.
// A step of the menus chain that did not reach its screen.
bool MenusFailed(int line) {
  std::fprintf(stderr, "bk3review: menus chain stopped at line %d (screen state %d)\n", line, screenState);
  return false;
}

bool MenusChain(FrameDriver& d, const Shot& shot, bool english) {
  const std::string l = english ? "-eng" : "-deu";
  d.WriteData("BK3Config.cfg", MenusConfigBytes(english));
  d.WriteData("VeteranDone.bk3", std::string("\0\1\0\0\0\0\1\0", 8));
  std::string scores;
  for (uint32_t v : {1520u, 0u, 33815u, 120u, 5000u, 7u}) AppendLE(scores, v, 4);
  d.WriteData("ChallengeHS.bk3", scores);
  if (!WriteMenusMainCampaign(d) || !WriteMenusSelfmadePack(d, "MyOwnWar.dp3")) return MenusFailed(__LINE__);
  d.WriteData(english ? "MyCampagnes/CampMain_eng.dpX.sav" : "MyCampagnes/CampMain_deu.dpX.sav", "\2");
  if (!d.StartUp()) return MenusFailed(__LINE__);

  MenusPoint(d, 512, 384);
  d.RunFrames(30, 16.0f);
  shot("01-main-menu" + l);
  MenusClick(d, 512, 384);
  MenusSettle(d);
  MenusPoint(d, 512, 457);
  d.RunFrames(10, 16.0f);
  if (screenState != ScreenState::ModeMenu) return MenusFailed(__LINE__);
  shot("16-mode-menu" + l);

  const struct {
    int itemY, hoverX, hoverY;
    int32_t state;
    const char* name;
  } selections[] = {{457, 600, 300, ScreenState::VeteranSelect, "18-veteran-select"},
                    {530, 518, 470, ScreenState::ChallengeSelect, "20-challenge-select"},
                    {603, 575, 440, ScreenState::SelfmadeSelect, "19-selfmade-select"}};
  for (const auto& s : selections) {
    MenusClick(d, 512, s.itemY);
    MenusSettle(d);
    MenusPoint(d, s.hoverX, s.hoverY);
    d.RunFrames(5, 16.0f);
    if (screenState != s.state) return MenusFailed(__LINE__);
    shot(s.name + l);
    MenusHoldEscape(d);
    MenusSettle(d);
  }

  MenusClick(d, 512, 384);  // the main campaign
  MenusSettle(d);
  MenusPoint(d, kMenusEntryPoints[2][0], kMenusEntryPoints[2][1]);
  d.RunFrames(10, 16.0f);
  if (screenState != ScreenState::OperationMap) return MenusFailed(__LINE__);
  shot("04-operation-map" + l);

  MenusClick(d, kMenusEntryPoints[0][0], kMenusEntryPoints[0][1]);  // the intro story, played again
  MenusPoint(d, 1000, 740);
  d.RunFrames(120, 16.0f);
  if (screenState != ScreenState::Story) return MenusFailed(__LINE__);
  shot("05-story" + l);
  MenusHoldEscape(d);
  MenusSettle(d);

  // The first mission of the bridge, started from the shop with a turret and won.
  MenusClick(d, kMenusEntryPoints[1][0], kMenusEntryPoints[1][1]);
  MenusSettle(d);
  if (!MenusStartMission(d, true) || !MenusWinMission(d, ScreenState::MissionResults)) return MenusFailed(__LINE__);
  MenusPoint(d, 600, 616);
  d.RunFrames(5, 16.0f);
  shot("14-results-next" + l);
  campaign.mission.ended = 1;
  campaign.endReason = MissionEndReason::LastHqLost;
  MenusPoint(d, 300, 616);
  d.RunFrames(5, 16.0f);
  shot("14-results-lost" + l);
  campaign.mission.ended = 0;
  MenusClick(d, 600, 616);  // next mission
  if (!MenusStartMission(d, false) || !MenusWinMission(d, ScreenState::MissionResults)) return MenusFailed(__LINE__);
  MenusPoint(d, 500, 716);
  d.RunFrames(5, 16.0f);
  if (screenState != ScreenState::MissionResults) return MenusFailed(__LINE__);
  shot("14-results-last" + l);
  return true;
}

// The operation map and the first story of the game's own campaign, in English, then the map in German.
bool MenusContentChain(FrameDriver& d, const Shot& shot, const Shot&) {
  d.WriteData("BK3Config.cfg", MenusConfigBytes(true));
  d.WriteData("MyCampagnes/CampMain_eng.dpX.sav", "\4");
  d.WriteData("MyCampagnes/CampMain_deu.dpX.sav", "\4");
  if (!d.StartUp()) return MenusFailed(__LINE__);
  MenusClick(d, 512, 384);
  MenusSettle(d);
  MenusClick(d, 512, 384);
  MenusSettle(d);
  if (screenState != ScreenState::OperationMap || campaign.entries.size() < 5) return MenusFailed(__LINE__);
  const CCampaignEntry& open = campaign.entries[4];
  MenusPoint(d, int(open.x), int(open.y));
  d.RunFrames(10, 16.0f);
  shot("04-operation-map-content-eng");
  const CCampaignEntry& first = campaign.entries[0];
  MenusClick(d, int(first.x), int(first.y));
  MenusPoint(d, 1000, 740);
  d.RunFrames(60, 100.0f);
  if (screenState != ScreenState::Story) return MenusFailed(__LINE__);
  shot("05-story-content-eng");
  MenusHoldEscape(d);
  MenusSettle(d);
  MenusHoldEscape(d);  // to the main menu
  MenusSettle(d);
  gameConfig.english = 0;
  MenusClick(d, 512, 384);
  MenusSettle(d);
  MenusClick(d, 512, 384);
  MenusSettle(d);
  if (screenState != ScreenState::OperationMap) return MenusFailed(__LINE__);
  MenusPoint(d, int(campaign.entries[2].x), int(campaign.entries[2].y));
  d.RunFrames(10, 16.0f);
  shot("04-operation-map-content-deu");
  return true;
}

bool MenusEnglishChain(FrameDriver& d, const Shot& shot, const Shot&) { return MenusChain(d, shot, true); }
bool MenusGermanChain(FrameDriver& d, const Shot& shot, const Shot&) { return MenusChain(d, shot, false); }

// A mission of the test operation: the turrets at work under the HUD, each strike, the quit
// dialog, and the red end fade of a lost mission.
bool GameScreenChain(FrameDriver& d, const Shot& shot, const Shot&) {
  if (!d.StartUp()) return false;
  gameConfig.english = 1;
  WriteSceneOperation("SPAWN 1 0 50 40 8\nSPAWN 6 0 200 80 4\nSPAWN 7 0 400 120 3\n",
                      "MSG 0 200 560 100 400 Here they come.\256Hold the road!\n");
  if (!StartSceneMission(d, {{6, 9, 15}, {7, 11, 20}, {9, 13, 15}, {3, 15, 20}, {8, 17, 15}, {10, 19, 20}}))
    return false;
  for (int32_t& stock : campaign.tileMap.strikeStock) stock = 2;
  d.MoveMouse(560, 360);
  if (!d.RunUntil([] { return enemyManager.enemies.size() >= 5; }, 2000, 25.0f)) return false;
  d.RunFrames(20, 25.0f);
  shot("40-game-turrets");

  d.Key('3');
  d.RunFrames(6, 25.0f);
  shot("41-game-firewall");
  d.Key('2');
  d.MoveMouse(700, 380);
  d.RunFrames(1, 25.0f);
  d.Key('1');
  d.RunFrames(70, 25.0f);
  shot("42-game-napalm-acid");
  d.Key('4');
  d.RunFrames(10, 25.0f);
  shot("43-game-shield");

  d.Key(27);
  d.MoveMouse(580, 355);
  d.RunFrames(2, 25.0f);
  shot("44-game-quit-dialog");
  d.Click(580, 355);
  d.RunFrames(1, 25.0f);

  // Once the shield is down the HQ falls: the view turns red while the battle goes on.
  d.RunFrames(160, 25.0f);
  campaign.mission.DamageBuildingAt(objectManager.hqList[0].pos, 1000);
  d.RunFrames(35, 25.0f);
  shot("45-game-lost-fade");
  return true;
}

// The main campaign's operation map, its prologue and the first mission of every operation.
bool ContentCampaignChain(FrameDriver& d, const Shot& shot, const Shot&) { return ContentCampaignPictures(d, shot, 90); }

// The German campaign: its operation map, a briefing and a radio message.
bool ContentGermanChain(FrameDriver& d, const Shot& shot, const Shot&) { return ContentGermanPictures(d, shot, 108); }

// Every map of the campaign packs seen whole with its regions and links.
bool ContentMapsChain(FrameDriver& d, const Shot& shot, const Shot&) {
  return d.StartUp() && ContentMapPictures(d, shot, 120);
}

const ReviewChain kChains[] = {
    {"startup", StartUpChain},
    {"hud", HudChain},
    {"worldbase", WorldBaseChain},
    {"gamescreen", GameScreenChain},
    {"enemies", EnemiesChain},
    {"online", OnlineScreensChain},
    {"shop", ShopChain},
    {"content-maps", ContentMapsChain},
    {"content-campaign", ContentCampaignChain},
    {"content-german", ContentGermanChain},
    {"menus-eng", MenusEnglishChain},
    {"menus-deu", MenusGermanChain},
    {"menus-content", MenusContentChain},
};

int RunChain(const ReviewChain& chain, const std::string& out) {
  FrameDriver driver(std::string("review-") + chain.name);
  bool saved = true;
  const Shot shot = [&](const std::string& name) {
    saved = driver.Screenshot(out + "/" + name + ".png") && saved;
  };
  // The start-up frame whose bar is nearest to half way.
  const Shot shotStartUp = [&](const std::string& name) {
    const auto& frames = driver.StartUpFrames();
    saved = !frames.empty() && frames[frames.size() / 2].SavePng(out + "/" + name + ".png") && saved;
  };
  const bool reached = chain.run(driver, shot, shotStartUp);
  driver.ShutDown();
  if (!reached) std::fprintf(stderr, "bk3review: chain '%s' did not reach its screens\n", chain.name);
  return reached && saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = BuildDir() + "/review";
  const char* only = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0) only = argv[++i];
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  mkdir(out.c_str(), 0755);
  int failures = 0;
  for (const ReviewChain& chain : kChains) {
    if (only && std::strcmp(only, chain.name) != 0) continue;
    const pid_t child = fork();
    if (child == 0) _exit(RunChain(chain, out));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  std::printf("bk3review: pictures in %s, %d chain(s) failed\n", out.c_str(), failures);
  return failures ? 1 : 0;
}
