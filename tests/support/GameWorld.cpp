// Headless, deterministic runs of the game world.
#include "GameWorld.h"

#include <algorithm>
#include <cstring>

#include "BuildConfig.h"
#include "DaxInput.h"
#include "DaxMath.h"
#include "DaxPackMan.h"
#include "GameRandom.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "screens/VeteranSelect.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {
// One list serves every recorder, because the observer is a plain function with no object to write
// to. A new recorder empties it, and destroying a recorder stops the recording for all.
std::vector<SoundEvent> g_sounds;

void RecordSound(bool play, int index) { g_sounds.push_back({play, index}); }
}  // namespace

SoundRecorder::SoundRecorder() {
  g_sounds.clear();
  SetSoundObserver(RecordSound);
}

SoundRecorder::~SoundRecorder() { SetSoundObserver(nullptr); }

const std::vector<SoundEvent>& SoundRecorder::Events() const { return g_sounds; }

std::vector<int> SoundRecorder::Played() const {
  std::vector<int> played;
  for (const SoundEvent& e : g_sounds)
    if (e.play) played.push_back(e.index);
  return played;
}

int SoundRecorder::PlayCount(int index) const {
  return int(std::count_if(g_sounds.begin(), g_sounds.end(),
                           [index](const SoundEvent& e) { return e.play && e.index == index; }));
}

void SoundRecorder::Clear() { g_sounds.clear(); }

void SeedGame(unsigned int seed) {
  GameSeedRandom(seed);
  CDaxMath::ResetRandom();
}

// Finds the position by search. After five draws, next holds numbers 5, 6 and 7 of the seed's
// sequence, which the replica matches at k = 5. Three in a row make a chance match unlikely. The
// search reseeds the generator and leaves it max + 3 numbers past the seed, so call SeedGame again
// before relying on further draws.
int DrawsSinceSeed(unsigned int seed, int max) {
  const int next[3] = {GameRand(), GameRand(), GameRand()};
  GameSeedRandom(seed);
  std::vector<int> replica;
  // Three extra numbers let k = max still read replica[k + 2].
  for (int i = 0; i < max + 3; ++i) replica.push_back(GameRand());
  for (int k = 0; k <= max; ++k)
    if (replica[size_t(k)] == next[0] && replica[size_t(k + 1)] == next[1] && replica[size_t(k + 2)] == next[2])
      return k;
  return -1;
}

void AssignDistinctSampleIndices() {
  // The order here is the numbering: moving an entry changes the indices that tests expect from
  // SoundRecorder.
  int32_t* effects[] = {&sndButton,  &sndCannon, &sndEnergy,  &sndExplosion, &sndExplosionMini, &sndSplatter,
                        &sndWave,    &sndShieldOn, &sndShieldOff, &sndButtonOver, &sndBuy, &sndNoCash,
                        &sndBurn,    &sndFlak,   &sndCivillian, &sndFireRing, &sndMessage, &sndRain};
  int32_t next = 0;
  for (int32_t* s : effects) *s = next++;
  for (int32_t& track : musicTracks) track = next++;
}

void ResetWorldGlobals() {
  // The old tree is freed before the assignment overwrites its state.
  quadTree.Free();
  quadTree = CQuadTree();
  quadTreeLastNode = 0;
  waterPhase = 0.0f;
  waterShift = 0.0f;

  campaign = CCampaign();
  campaign.mission.Reset();
  campaign.tileMap.Reset();
  campaign.story.Reset();
  spawnList = CSpawnList();
  enemyManager = CEnemyManager();
  turretManager = CTurretManager();
  bulletManager = CBulletManager();
  effectManager = CEffectManager();
  strikeManager = CStrikeManager();
  objectManager = CObjectManager();
  hud.messages.clear();

  // Existing arrays are replaced by new ones; when there are none, none are made, so the reset
  // also works without terrain.
  if (terrainVertices) {
    FreeTerrainArrays();
    AllocateTerrainArrays();
  }

  // The defaults come first, since they would otherwise undo the language setting below.
  SetDefaultConfig();
  gameConfig.english = 0;
  std::memset(veteranDone, 0, sizeof veteranDone);
  std::memset(challengeHighscores, 0, sizeof challengeHighscores);
  veteranIndex = 0;
  challengeIndex = 0;
  selectedTurretType = selectedTurretPrice = selectedObjectType = selectedObjectPrice = 0;
  // The twelfth byte is the terminating zero after the blanks.
  std::memcpy(playerName, "           ", 12);
  playerNameLength = 0;
  onlineResult = 0;

  screenState = ScreenState::Game;
  fadeFrom = fadeTo = 0;
  fadeTimer = 0.0f;
  quitRequested = false;
  abnormalEnd = false;
  mouseScreen = CVector2();
  mouseMap = CVector2();
  scrollOffset = CVector2(-512.0f, -768.0f);
}

// The mouse position is converted once, before any update, so a scroll made during the frame
// reaches mouseMap only in the next one. With a scroll offset of -512, screen x 100 becomes map x
// 612.
void SimFrame(float ms) {
  mouseMap = CVector2(mouseScreen.x - scrollOffset.x, mouseScreen.y - scrollOffset.y);
  campaign.Update(ms);
  spawnList.Update(ms);
  hud.Update(ms);
  enemyManager.Update(ms);
  turretManager.Update(ms);
  bulletManager.Update(ms);
  effectManager.Update(ms);
  strikeManager.Update(ms);
}

// The scratch directory is entered before this body runs, so the relative log names land there,
// and the recorder is already listening.
GameWorld::GameWorld(const std::string& name, unsigned int seed) : dir(name) {
  engine.engineLog.Init("logEngine.txt");
  engine.gameLog.Init("logGame.txt");
  g_core = &engine;
  engine.crypter.SetPassword(BK3_PACK_PHRASE);
  engine.packMan = new CDaxPackMan();
  engine.packMan->Init();
  engine.input = new CDaxInput();
  engine.input->Init();
  AllocateTerrainArrays();
  ResetWorldGlobals();
  AssignDistinctSampleIndices();
  // Seeding comes last, so numbers drawn during the set-up don't shift the test's sequence.
  SeedGame(seed);
}

GameWorld::~GameWorld() {
  // The reset allocates the terrain arrays anew, so they are freed after it.
  ResetWorldGlobals();
  FreeTerrainArrays();
  engine.packMan->UnInit();
  delete engine.packMan;
  engine.packMan = nullptr;
  delete engine.input;
  engine.input = nullptr;
}

std::string GameWorld::GameLog() const { return ReadFileBytes(dir.Path("logGame.txt")); }
