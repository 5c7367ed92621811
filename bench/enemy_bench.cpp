// World update per frame with 100, 1000 and 10000 enemies on a map read through the game's map
// reader: the cost of one frame should grow about tenfold with every tenfold step of enemies.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DaxCore.h"
#include "DaxMath.h"
#include "DaxPackMan.h"
#include "GameRandom.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "TileCells.h"
#include "app/GameApp.h"
#include "app/GameInit.h"
#include "hud/Hud.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/TurretManager.h"

namespace {

const float kFrameMs = 16.0f;
const int kWarmUpFrames = 200;
const int kTimedFrames = 200;
const int kRuns = 3;

void Region(int index, float x1, float y1, float x2, float y2, int l0, int l1 = -1) {
  g_regions[index] = {CVector2(x1, y1), CVector2(x2, y2), {l0, l1, -1, -1}};
}

// A mission map: three spawn regions at the edges, paths that branch and join toward two HQs near
// the bottom, a river across the middle, props and barrels beside the paths.
bool WriteBenchMap(const char* file) {
  NewMapDocument();
  for (int column = 0; column < 32; ++column) {
    SetMapTile(unsigned(15 * 32 + column), 128);
    SetMapTile(unsigned(16 * 32 + column), 128);
  }
  for (int i = 0; i < 40; ++i) SetMapTile(unsigned(27 * 32 + 4 + i % 24), 112);
  g_objects128 = {NewMapObject(0, CVector2(1024, 1700), 100), NewMapObject(0, CVector2(600, 1750), 100),
                  NewMapObject(4, CVector2(300, 600), 100)};
  g_objects64 = {NewMapObject(9, CVector2(700, 300), 50), NewMapObject(10, CVector2(1600, 1200), 50)};
  for (int i = 0; i < 24; ++i) {
    const uint32_t type = i % 6 == 0 ? 5 : 3 + uint32_t(i % 3) * 2;  // barrels among props 3, 5, 7
    g_objects32.push_back(NewMapObject(type, CVector2(float(300 + 60 * i), float(500 + 45 * (i % 20))), 10));
  }
  Region(0, 64, 64, 192, 192, 1);
  Region(1, 400, 300, 520, 420, 2, 12);
  Region(2, 500, 800, 620, 920, 3);
  Region(3, 800, 1200, 920, 1320, 4);
  Region(4, 950, 1450, 1100, 1600, 5);
  Region(5, 900, 1800, 1150, 1950, -1);
  Region(10, 1850, 64, 1980, 192, 11);
  Region(11, 1500, 400, 1620, 520, 12);
  Region(12, 1300, 900, 1420, 1020, 3, 22);
  Region(20, 64, 1000, 192, 1100, 21);
  Region(21, 400, 1100, 520, 1220, 22);
  Region(22, 600, 1450, 720, 1570, 5);
  const std::vector<unsigned char> bytes = MapFileBytes();
  std::FILE* out = std::fopen(file, "wb");
  if (!out) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && ok;
}

using Clock = std::chrono::steady_clock;

// Microseconds spent in the world frame's steps: enemies, shots, effects, and all the others.
struct StepTimes {
  double enemies = 0, shots = 0, effects = 0, others = 0;
  double Total() const { return enemies + shots + effects + others; }
};

double Since(Clock::time_point& mark) {
  const Clock::time_point now = Clock::now();
  const double us = std::chrono::duration<double, std::micro>(now - mark).count();
  mark = now;
  return us;
}

// One world frame in the mission screen's order, each step timed.
void WorldFrame(float ms, StepTimes& t) {
  Clock::time_point mark = Clock::now();
  campaign.Update(ms);
  spawnList.Update(ms);
  hud.Update(ms);
  t.others += Since(mark);
  enemyManager.Update(ms);
  t.enemies += Since(mark);
  turretManager.Update(ms);
  t.others += Since(mark);
  bulletManager.Update(ms);
  t.shots += Since(mark);
  effectManager.Update(ms);
  t.effects += Since(mark);
  strikeManager.Update(ms);
  t.others += Since(mark);
}

// The mission at its start with n enemies spread over the spawn regions, every type in turn; without
// shielders type 13 gives way to type 12 (each shielder's pulse reaches every enemy, a product the
// rules ask for, so shielders in proportion to the enemies cost the square of their number).
bool StartMission(int n, bool shielders) {
  enemyManager.Clear();
  bulletManager.Clear();
  effectManager.Clear();
  spawnList.Reset();
  campaign.mission.Reset();
  campaign.gameType = GameType::Rescue;  // civilians killed never end the run
  if (!campaign.tileMap.LoadMap("bench.map", nullptr)) return false;
  for (CMapObject& hq : objectManager.hqList) hq.health = 1e9f;  // the HQs outlast the run
  CMapObject fake = NewMapObject(15, CVector2(1400, 1500), 50);
  objectManager.hqList.push_back(fake);
  for (int i = 0; i < 20; ++i)
    bulletManager.AddShot(CVector2(float(450 + 40 * i), float(700 + 30 * i)), CVector2(), CVector2(8, 8), 0,
                          9 + i % 2, CVector2(), 0, i % 2 ? 60.0f : 25.0f, 1);
  GameSeedRandom(1);
  CDaxMath::ResetRandom();
  const int spawnRegions[] = {0, 10, 20};
  for (int i = 0; i < n; ++i) {
    const uint32_t type = uint32_t(i % 24) == 13 && !shielders ? 12 : uint32_t(i % 24);
    enemyManager.AddEnemy(type, 0, 0, spawnRegions[i % 3]);
  }
  return true;
}

struct Measurement {
  StepTimes perFrame;  // microseconds per frame
  size_t enemiesBefore;
  size_t enemiesAfter;
  size_t shots;
  size_t puffs;
};

// The run with the fastest whole frame.
Measurement Measure(int n, bool shielders) {
  Measurement best{};
  for (int run = 0; run < kRuns; ++run) {
    if (!StartMission(n, shielders)) {
      std::fprintf(stderr, "the bench map could not be read\n");
      std::exit(1);
    }
    StepTimes warmUp;
    for (int i = 0; i < kWarmUpFrames; ++i) WorldFrame(kFrameMs, warmUp);
    const size_t before = enemyManager.enemies.size();
    StepTimes t;
    for (int i = 0; i < kTimedFrames; ++i) WorldFrame(kFrameMs, t);
    t.enemies /= kTimedFrames;
    t.shots /= kTimedFrames;
    t.effects /= kTimedFrames;
    t.others /= kTimedFrames;
    if (run == 0 || t.Total() < best.perFrame.Total())
      best = {t, before, enemyManager.enemies.size(), bulletManager.shots.size(), effectManager.smoke.size()};
  }
  return best;
}

void PrintRatio(double now, double previous) {
  if (previous > 0.0) {
    std::printf(" (x%5.1f)", now / previous);
  } else {
    std::printf("         ");
  }
}

}  // namespace

int main() {
  char dir[] = "/tmp/bk3-enemy-bench-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  engine.engineLog.Init("logEngine.txt");
  engine.gameLog.Init("logGame.txt");
  g_core = &engine;
  engine.packMan = new CDaxPackMan();
  engine.packMan->Init();
  AllocateTerrainArrays();
  if (!WriteBenchMap("bench.map")) return 1;

  std::printf("world frame of %.0f ms, best of %d runs of %d frames after %d frames of warm-up;\n", double(kFrameMs),
              kRuns, kTimedFrames, kWarmUpFrames);
  std::printf("us per frame, in brackets the ratio to the step with a tenth of the enemies\n");
  for (bool shielders : {true, false}) {
    std::printf("\n%s\n", shielders ? "every type in turn:" : "every type in turn, without shielders:");
    std::printf("%8s %13s %8s %8s %18s %18s %18s %18s\n", "enemies", "live", "shots", "puffs", "whole frame",
                "enemy update", "shot update", "effect update");
    StepTimes previous;
    for (int n : {100, 1000, 10000}) {
      const Measurement m = Measure(n, shielders);
      std::printf("%8d %6zu..%-6zu %8zu %8zu", n, m.enemiesBefore, m.enemiesAfter, m.shots, m.puffs);
      const StepTimes& t = m.perFrame;
      std::printf(" %9.1f", t.Total());
      PrintRatio(t.Total(), previous.Total());
      std::printf(" %9.1f", t.enemies);
      PrintRatio(t.enemies, previous.enemies);
      std::printf(" %9.1f", t.shots);
      PrintRatio(t.shots, previous.shots);
      std::printf(" %9.1f", t.effects);
      PrintRatio(t.effects, previous.effects);
      std::printf("\n");
      previous = t;
    }
  }

  FreeTerrainArrays();
  engine.packMan->UnInit();
  delete engine.packMan;
  engine.packMan = nullptr;
  std::system((std::string("rm -rf '") + dir + "'").c_str());
  return 0;
}
