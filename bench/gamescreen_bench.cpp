// A busy mission frame of the real game under the X server (DISPLAY): at least 300 enemies, 40
// turrets, their shots and effects, strikes and rain. Times the world update and the whole frame
// (update and draw, finished by the GPU), then a reference that draws the same polygons as one
// frame of the game with one texture bound, and prints the ratio of the game's frame to it.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DaxTexMan.h"
#include "FrameDriver.h"
#include "GameScreenScene.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/GameScreen.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/TurretManager.h"

namespace {

using Clock = std::chrono::steady_clock;

const float kFrameMs = 16.0f;
const int kWarmUpFrames = 120;
const int kRounds = 7;
const int kRoundFrames = 12;
const size_t kEnemies = 320;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

// Every enemy type but the civilian, spread along the road and over the view, made unkillable so
// the count holds; the HQ outlasts them all.
void Crowd() {
  static const int kTypes[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18};
  for (size_t i = 0; enemyManager.enemies.size() < kEnemies; ++i) {
    const int type = kTypes[i % (sizeof kTypes / sizeof kTypes[0])];
    if (i % 3 == 0)
      enemyManager.AddEnemy(uint32_t(type), 0, 0, 0);
    else
      enemyManager.AddEnemy(uint32_t(type), int32_t(560 + (i * 37) % 960), int32_t(800 + (i * 53) % 700), -1);
  }
  for (CEnemy& e : enemyManager.enemies) e.health = 1e9f;
  for (CMapObject& hq : objectManager.hqList) hq.health = 1e9f;
}

// Keeps the scene busy: the crowd topped up, a napalm shower and an acid strike always in the air.
void KeepBusy() {
  if (enemyManager.enemies.size() < kEnemies) Crowd();
  bool napalm = false, acid = false;
  for (const CStrike& s : strikeManager.strikes) {
    napalm = napalm || s.type == 1;
    acid = acid || s.type == 0;
  }
  if (!napalm) strikeManager.AddStrike(1, -scrollOffset.x - 150, -scrollOffset.y);
  if (!acid) strikeManager.AddStrike(0, 1100, 1150);
  campaign.mission.ended = 0;
  campaign.mission.progress = 0;
}

// The world steps of the game screen's frame, without drawing.
void WorldUpdate(float ms) {
  campaign.Update(ms);
  spawnList.Update(ms);
  hud.Update(ms);
  enemyManager.Update(ms);
  turretManager.Update(ms);
  bulletManager.Update(ms);
  effectManager.Update(ms);
  strikeManager.Update(ms);
}

struct Polygon {
  int first, count;
};

// The polygons one game frame draws, as window positions and texture coordinates.
struct Geometry {
  std::vector<float> xyst;
  std::vector<Polygon> polygons;
};

Geometry CaptureFrame() {
  std::vector<GLfloat> buffer(1 << 24);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  ScreenGame(0.0f);
  const GLint used = glRenderMode(GL_RENDER);
  Geometry g;
  for (GLint i = 0; i < used;) {
    const GLint token = GLint(buffer[size_t(i++)]);
    if (token == GL_POLYGON_TOKEN) {
      const GLint n = GLint(buffer[size_t(i++)]);
      g.polygons.push_back({int(g.xyst.size() / 4), n});
      for (GLint v = 0; v < n; ++v, i += 11) {
        const GLfloat* p = &buffer[size_t(i)];
        g.xyst.insert(g.xyst.end(), {p[0], 768.0f - p[1], p[7], p[8]});
      }
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      i += 11;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 22;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      i += 1;
    }
  }
  return g;
}

// The same polygons in one go: one texture, blending on, no state change between them. With split,
// each polygon gets a matrix change of its own, as every sprite of the game does (translate, rotate),
// which makes each its own draw for the driver.
void DrawReference(const Geometry& g, bool split) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 0.8f);
  engine.texMan->Bind(unsigned(texTiles));
  for (const Polygon& p : g.polygons) {
    if (split) {
      glPushMatrix();
      glTranslatef(0.0f, 0.0f, 0.0f);
    }
    glBegin(GL_POLYGON);
    for (int v = 0; v < p.count; ++v) {
      const float* q = &g.xyst[size_t(4 * (p.first + v))];
      glTexCoord2f(q[2], q[3]);
      glVertex2f(q[0], q[1]);
    }
    glEnd();
    if (split) glPopMatrix();
  }
}

// Milliseconds per frame of n frames of task, finished by the GPU.
template <typename Task>
double MsPerFrame(int n, Task task) {
  glFinish();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < n; ++i) task();
  glFinish();
  return Ms(start) / n;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Mesa's software rasterizer on one thread: its time then hardly depends on the machine's other
  // work, which moves a threaded run's ratios far more than any change of the game would.
  setenv("LP_NUM_THREADS", "1", 0);
  FrameDriver d("bench-gamescreen");
  if (!d.StartUp()) {
    std::fprintf(stderr, "gamescreen_bench: the game did not start (is DISPLAY set?)\n");
    return 1;
  }
  WriteSceneOperation("", "SKY 1\n");
  std::vector<PlacedTurret> turrets;
  for (int i = 0; i < 40; ++i) turrets.push_back({i % 13 == 12 ? 9 : i % 10, 8 + i % 20, i < 20 ? 15 : 20});
  if (!StartSceneMission(d, turrets)) {
    std::fprintf(stderr, "gamescreen_bench: the scene could not be loaded\n");
    return 1;
  }
  campaign.gameType = GameType::Rescue;  // no civilian rule, no end
  gameConfig.animatedWater = 1;
  d.MoveMouse(600, 380);
  d.RunFrames(1, kFrameMs);
  strikeManager.AddStrike(2, 0, 0);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    KeepBusy();
    d.RunFrames(1, kFrameMs);
  }
  d.Screenshot(d.RunPath("bench-frame.png"));

  KeepBusy();
  const size_t enemies = enemyManager.enemies.size(), shots = bulletManager.shots.size();
  const size_t effects = effectManager.effects.size() + effectManager.particles.size() + effectManager.smoke.size();
  const Geometry g = CaptureFrame();

  // Rounds of game frames, world updates and reference frames in turn, so that a change in the
  // machine's load between them touches all three alike; the ratio is taken within each round.
  std::vector<double> frames, updates, references, splits, ratios;
  for (int round = 0; round < kRounds; ++round) {
    frames.push_back(MsPerFrame(kRoundFrames, [] {
      KeepBusy();
      ScreenGame(kFrameMs);
    }));
    updates.push_back(MsPerFrame(kRoundFrames, [] {
      KeepBusy();
      WorldUpdate(kFrameMs);
    }));
    references.push_back(MsPerFrame(kRoundFrames, [&g] { DrawReference(g, false); }));
    splits.push_back(MsPerFrame(kRoundFrames, [&g] { DrawReference(g, true); }));
    ratios.push_back(frames.back() / references.back());
  }
  const double frame = Median(frames), update = Median(updates), reference = Median(references);
  const double split = Median(splits);

  // What binding the texture that is bound already costs, through the texture manager.
  const int kBinds = 200000;
  engine.texMan->Bind(unsigned(texTiles));
  const Clock::time_point bindStart = Clock::now();
  for (int i = 0; i < kBinds; ++i) engine.texMan->Bind(unsigned(texTiles));
  const double rebindNs = Ms(bindStart) * 1e6 / kBinds;

  std::printf("busy mission frame of %.0f ms game time; medians of %d rounds of %d frames, finished by glFinish:\n",
              double(kFrameMs), kRounds, kRoundFrames);
  std::printf("  %zu enemies, %zu turrets, %zu shots, %zu effects/particles/puffs, %zu strikes, rain\n", enemies,
              turretManager.turrets.size(), shots, effects, strikeManager.strikes.size());
  std::printf("  world update            %8.3f ms per frame\n", update);
  std::printf("  whole frame (update+draw) %6.3f ms per frame (draw about %.3f ms)\n", frame, frame - update);
  std::printf("  reference: the frame's %zu polygons, one texture, no state changes: %.3f ms\n", g.polygons.size(),
              reference);
  std::printf("  the same polygons, each its own draw: %.3f ms\n", split);
  std::printf("  ratio game frame / reference: %.2f (median of the rounds' ratios; aim: at most 1.5)\n",
              Median(ratios));
  std::printf("  binding the bound texture again: %.0f ns; one per polygon would be %.3f ms, %.2f%% of the frame\n",
              rebindNs, rebindNs * 1e-6 * double(g.polygons.size()),
              100.0 * rebindNs * 1e-6 * double(g.polygons.size()) / frame);
  std::printf("  (LP_NUM_THREADS=%s)\n", getenv("LP_NUM_THREADS"));
  d.ShutDown();
  return 0;
}
