// Loading everything at start-up behind the loading bar, the world resets and the teardown.
#include "app/GameInit.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "DaxAudio.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "core/GameRecords.h"
#include "fsound.h"
#include "hud/Hud.h"
#include "screens/ChallengeResults.h"
#include "screens/MainMenu.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

// Loads the game's assets, starts its managers and clears the world between games and missions.
// InitGame loads the two bar images first, then works through the terrain arrays, textures,
// sounds, managers and shaders, with DrawLoadingBar showing progress between steps. Helpers return
// false on a fatal failure and leave the reason in initGameFailure, which GameStartUp reports;
// sounds and shaders may fail without stopping the start. ResetGame empties the world,
// ResetMission keeps part of it, and UnInitGame must run while the engine is still up.
CVector2* terrainVertices = nullptr;
CVector2* tileTexCoords = nullptr;
CVector2* detailTexCoords = nullptr;
std::string initGameFailure;

namespace {

const char kGraphics[] = "data/Graphics.dp3";
const int kCorners = 4096;

// One image of the graphics pack into its global; false (with the failure noted) when it fails.
bool AddImage(const char* file, int32_t& slot) {
  // The slot is written even on failure, so it then holds -1. Callers stop at the first false,
  // which keeps the first failure's text in initGameFailure.
  slot = engine.texMan->Add(file, false, kGraphics);
  if (slot != -1) return true;
  initGameFailure = std::string("cannot load ") + file + " from " + kGraphics;
  return false;
}

// A numbered family: format filled with first, first + 1, ... into slots[0..count-1].
bool AddImages(const char* format, int first, int32_t* slots, int count) {
  for (int i = 0; i < count; ++i) {
    char file[64];
    // The zeros in the formats are literal, not padding: first 1 and i 0 give ShopIcn001.bmp,
    // while i 12 gives ShopIcn0013.bmp.
    std::snprintf(file, sizeof file, format, first + i);
    if (!AddImage(file, slots[i])) return false;
  }
  return true;
}

struct NamedImage {
  const char* file;
  int32_t* slot;
};

// The groups of single images, each followed by the loading bar at its value.
struct ImageGroup {
  float bar;
  // Unused entries are zero-initialised, and their null file marks the end of the list. A group
  // with more than eight images needs a larger array.
  NamedImage images[8];
};

// The order here is both the load order and the order of the bar values, so a new group belongs
// where its value keeps the bar moving forward.
const ImageGroup kGroupsBeforeFont[] = {
    {0.05f, {{"Tiles.dds", &texTiles}}},
    {0.10f, {{"Water1.bmp", &texWater1}, {"Water2.bmp", &texWater2}, {"WaterImage.jpg", &texWaterImage}}},
    {0.15f,
     {{"CrossHair001.tga", &texCrossHair001},
      {"CrossHair002.tga", &texCrossHair002},
      {"Minimap.jpg", &texMinimap},
      {"Detail.jpg", &texDetail},
      {"BG_Veteran.jpg", &texBGVeteran},
      {"BG_Veteran_bump.jpg", &texBGVeteranBump},
      {"BG_Challenges.jpg", &texBGChallenges},
      {"BG_Challenges_bump.jpg", &texBGChallengesBump}}},
    {0.20f,
     {{"TurretShopBG.jpg", &texTurretShopBG},
      {"TurretShopBG_bump.jpg", &texTurretShopBGBump},
      {"flag_deu.dds", &texFlagDeu},
      {"flag_eng.dds", &texFlagEng},
      {"MisDone.tga", &texMisDone}}},
    {0.25f, {{"MenuMainBG.jpg", &texMenuMainBG}, {"MenuMainTitle.dds", &texMenuMainTitle}, {"MenuMainBG_bump.jpg", &texMenuMainBGBump}}},
    {0.35f, {{"GenericBG.jpg", &texGenericBG}, {"GenericBG_bump.jpg", &texGenericBGBump}, {"MinimapFrame.dds", &texMinimapFrame}}},
    {0.40f,
     {{"WorldBG.jpg", &texWorldBG},
      {"WorldBG_bump.jpg", &texWorldBGBump},
      {"HowTo_eng.jpg", &texHowToEng},
      {"HowTo_ger.jpg", &texHowToGer},
      {"GlowBox.tga", &texGlowBox}}},
};

bool AddGroup(const ImageGroup& group) {
  for (const NamedImage& image : group.images) {
    // Ends a partly filled group early; the 0.15 group fills all eight entries and ends with the
    // array instead.
    if (!image.file) break;
    if (!AddImage(image.file, *image.slot)) return false;
  }
  DrawLoadingBar(group.bar);
  return true;
}

bool LoadTextures() {
  engine.gameLog << "\nLoading textures...";
  for (const ImageGroup& group : kGroupsBeforeFont)
    if (!AddGroup(group)) return false;

  // Loaded outside the table because this image shares the 0.50 step with the font. The font
  // loaders do not go through AddImage, so their failures set initGameFailure here.
  if (!AddImage("Results.dds", texResults)) return false;
  CDaxText& font = engine.video->text;
  if (!font.LoadFontFile("Font01.tga", kGraphics)) {
    initGameFailure = std::string("cannot load the font Font01.tga from ") + kGraphics;
    return false;
  }
  if (!font.LoadFontWidthFile("data/Fontwidth_std.fwf", nullptr)) {
    initGameFailure = "cannot load the font widths data/Fontwidth_std.fwf";
    return false;
  }
  DrawLoadingBar(0.50f);

  if (!AddImage("MapPoint.tga", texMapPoint) || !AddImage("ShopIcnSell.bmp", texShopIcnSell)) return false;
  DrawLoadingBar(0.55f);
  if (!AddImages("ShopIcn00%d.bmp", 1, texShopIcn, 13) || !AddImages("VetPrev00%d.dds", 0, texVetPrev, 8) ||
      !AddImages("ChaPrev00%d.dds", 0, texChaPrev, 6))
    return false;
  DrawLoadingBar(0.60f);
  if (!AddImages("ShopIcnAir00%d.bmp", 1, texShopIcnAir, 4) || !AddImages("ShopIcnObj00%d.bmp", 1, texShopIcnObj, 4))
    return false;
  DrawLoadingBar(0.65f);
  return true;
}

// Music and effects: their results are not tested (a missing sound keeps -1 and stays silent).
void LoadSounds() {
  engine.gameLog << "done!\n" << "Loading music...";
  const char* const music = "data/Music.dp3";
  // Each result is stored under its music number, not in load order: the title song loads first
  // but lands in entry 5. PlayMusic relies on this indexing.
  musicTracks[MusicTitleSong] = engine.audio->LoadSoundfile2D("TitleSong.mp3", true, music);
  musicTracks[MusicStory] = engine.audio->LoadSoundfile2D("Story.mp3", true, music);
  musicTracks[MusicGame01] = engine.audio->LoadSoundfile2D("Game01.mp3", true, music);
  musicTracks[MusicGame02] = engine.audio->LoadSoundfile2D("Game02.mp3", true, music);
  musicTracks[MusicGame03] = engine.audio->LoadSoundfile2D("Game03.mp3", true, music);
  musicTracks[MusicGame04] = engine.audio->LoadSoundfile2D("Game04.mp3", true, music);
  engine.gameLog << "done!\n";
  DrawLoadingBar(0.7f);

  engine.gameLog << "Loading soundFX...";
  const struct {
    const char* file;
    int32_t* index;
  } effects[] = {
      {"Button.wav", &sndButton},     {"Cannon.wav", &sndCannon},       {"Energy.wav", &sndEnergy},
      {"Explosion.wav", &sndExplosion}, {"ExplosionMini.wav", &sndExplosionMini}, {"Splatter.wav", &sndSplatter},
      {"Wave.wav", &sndWave},         {"ShieldOn.wav", &sndShieldOn},   {"ShieldOff.wav", &sndShieldOff},
      {"ButtonOver.wav", &sndButtonOver}, {"Buy.wav", &sndBuy},         {"NoCash.wav", &sndNoCash},
      {"Burn.wav", &sndBurn},         {"Flak.wav", &sndFlak},           {"Civillian.wav", &sndCivillian},
      {"FireRing.wav", &sndFireRing}, {"Message.wav", &sndMessage},     {"Rain.wav", &sndRain},
  };
  // The address comparison passes true for the rain alone, the one effect that loops; the others
  // play once.
  for (const auto& effect : effects)
    *effect.index = engine.audio->LoadSoundfile2D(effect.file, effect.index == &sndRain, "data/SoundFX.dp3");
  engine.gameLog << "done!\n";
  DrawLoadingBar(0.75f);
}

bool StartManager(bool started, const char* name) {
  if (!started) initGameFailure = std::string("the ") + name + " manager could not start";
  return started;
}

// Starts the managers one after another and stops at the first fatal failure. The log names each
// manager before it starts, so the last name written shows where a failed start stopped.
bool InitManagers() {
  CDaxLog& log = engine.gameLog;
  log << "Loading game managers... (bullet), ";
  bulletManager.Init();  // not fatal: a missing shot image only leaves that shot unseen
  log << "(quadtree), ";
  // 2048 is the side of the terrain built in AllocateTerrainArrays: 32 tiles of 64 units.
  if (!StartManager(quadTree.Init(2048.0f, 64.0f), "quadtree")) return false;
  log << "(enemy), ";
  if (!StartManager(enemyManager.Init(), "enemy")) return false;
  log << "(effect), ";
  if (!StartManager(effectManager.Init(), "effect")) return false;
  log << "(turret), ";
  if (!StartManager(turretManager.Init(), "turret")) return false;
  log << "(object), ";
  if (!StartManager(objectManager.Init(), "object")) return false;
  log << "(strike) done!\n";
  return StartManager(strikeManager.Init(), "strike");
}

}  // namespace

bool AllocateTerrainArrays() {
  // Releases earlier arrays first, so a second call does not leak them.
  FreeTerrainArrays();
  terrainVertices = new (std::nothrow) CVector2[kCorners]();
  tileTexCoords = new (std::nothrow) CVector2[kCorners]();
  detailTexCoords = new (std::nothrow) CVector2[kCorners]();
  // The nothrow form of new returns null when memory runs out. Any arrays that did succeed are
  // released, so the three pointers are either all set or all null.
  if (!terrainVertices || !tileTexCoords || !detailTexCoords) {
    FreeTerrainArrays();
    return false;
  }
  // Tiles are numbered row by row, 32 to a row. Tile 33 has c = 1 and r = 1, owns entries 132 to
  // 135 and spans (64, 64) to (128, 128); tile 1023 ends at (2048, 2048) with entry 4095.
  for (int t = 0; t < 1024; ++t) {
    const float c = float(t % 32);
    const float r = float(t / 32);
    CVector2* v = terrainVertices + 4 * t;
    v[0] = CVector2(64 * c, 64 * r);
    v[1] = CVector2(64 * c, 64 * r + 64);
    v[2] = CVector2(64 * c + 64, 64 * r + 64);
    v[3] = CVector2(64 * c + 64, 64 * r);
    // One unit of detail texture stretches over ten tiles, so neighbouring tiles continue the same
    // image: tile 33 runs from 0.1 to 0.2 on both axes. The tile coordinates stay zero here.
    CVector2* d = detailTexCoords + 4 * t;
    d[0] = CVector2(0.1f * c, 0.1f * r);
    d[1] = CVector2(0.1f * c, 0.1f * (r + 1));
    d[2] = CVector2(0.1f * (c + 1), 0.1f * (r + 1));
    d[3] = CVector2(0.1f * (c + 1), 0.1f * r);
  }
  return true;
}

void FreeTerrainArrays() {
  delete[] terrainVertices;
  delete[] tileTexCoords;
  delete[] detailTexCoords;
  // Null pointers make a repeated call harmless, since delete[] ignores null.
  terrainVertices = tileTexCoords = detailTexCoords = nullptr;
}

void DrawLoadingBar(float p) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The bar is 512 wide from x = 256 to 768. At p = 0.25 the split is 384: the full image covers
  // 256 to 384 with its first quarter, the empty one covers the rest with the other three
  // quarters.
  const float split = 256.0f + 512.0f * p;

  engine.texMan->Bind(unsigned(texLoader1));
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(256.0f, 448.0f);
  glTexCoord2f(p, 0.0f);
  glVertex2f(split, 448.0f);
  glTexCoord2f(p, 1.0f);
  glVertex2f(split, 320.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(256.0f, 320.0f);
  glEnd();

  engine.texMan->Bind(unsigned(texLoader0));
  glBegin(GL_QUADS);
  glTexCoord2f(p, 0.0f);
  glVertex2f(split, 448.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(768.0f, 448.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(768.0f, 320.0f);
  glTexCoord2f(p, 1.0f);
  glVertex2f(split, 320.0f);
  glEnd();

  SwapGameBuffers();
}

bool InitGame() {
  initGameFailure.clear();
  CDaxLog& log = engine.gameLog;
  log << "\nLoading loader textures...";
  // These two come before everything else because DrawLoadingBar binds both.
  if (!AddImage("Loader0.jpg", texLoader0) || !AddImage("Loader1.jpg", texLoader1)) return false;
  DrawLoadingBar(0.0f);

  FSOUND_SetSFXMasterVolume(SfxMasterVolume(gameConfig.volume));

  waterPhase = 0.0f;
  waterShift = 0.0f;
  // Screen x 0 to 1024 then shows map x 512 to 1536, the middle of the 2048-wide terrain.
  scrollOffset = CVector2(-512.0f, -768.0f);
  mouseMap = CVector2(0.0f, 0.0f);
  onlineResult = 0;
  LoadRecords();

  if (!AllocateTerrainArrays()) {
    initGameFailure = "no memory for the terrain";
    return false;
  }

  if (!LoadTextures()) return false;
  LoadSounds();

  // The main menu is the first screen after start-up, so its mouse handler is registered here.
  engine.input->RegisterFunctionMouse(OnMouseMainMenu);
  if (!InitManagers()) return false;

  // Plays directly instead of through PlayMusic, as no other track has been started yet.
  PlaySample(musicTracks[MusicTitleSong]);

  log << "\nInitializing CG...";
  // Missing shader support is not fatal: useCg is cleared for the rest of the run and the plain
  // menu background is bound instead.
  if (!InitCg()) {
    log << "(WARNING: could not init!)...";
    gameConfig.useCg = 0;
    engine.texMan->Bind(unsigned(texMenuMainBG));
  } else {
    SetCgTextures(texMenuMainBG, texMenuMainBGBump);
  }
  log << "done!\n\n";

  DrawLoadingBar(1.0f);
  return true;
}

void UnInitGame() {
  FreeTerrainArrays();
  quadTree.Free();
  ShutdownCg();
  campaign.ResetStory();
}

// Unlike ResetMission, this also clears the turrets, the tile map, the count of lost headquarters
// and all map objects, so a map must be loaded again before play.
void ResetGame() {
  effectManager.StopWeatherSound();
  campaign.score = 0.0f;
  campaign.hqsLost = 0;
  onlineResult = 0;
  enemyManager.Clear();
  bulletManager.Clear();
  turretManager.Clear();
  spawnList.Reset();
  campaign.tileMap.Reset();
  campaign.mission.Reset();
  effectManager.Clear();
  strikeManager.Clear();
  hud.ClearMessages();
  campaign.story.Reset();
  objectManager.Clear();
}

// Leaves the turrets, the tile map and hqsLost as they are, so those carry over into the next
// mission. A new piece of world state needs a decision whether it belongs here, in ResetGame or in
// both.
void ResetMission() {
  effectManager.StopWeatherSound();
  campaign.score = 0.0f;
  onlineResult = 0;
  enemyManager.Clear();
  strikeManager.Clear();
  bulletManager.Clear();
  spawnList.Reset();
  effectManager.Clear();
  campaign.mission.Reset();
  hud.ClearMessages();
  campaign.story.Reset();
  // Takes out only the destroyed fake headquarters; a full Clear would also remove the objects
  // that the next mission still uses.
  objectManager.RemoveDestroyedFakeHQs();
}
