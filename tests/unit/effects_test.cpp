// Effects, particles, smoke puffs, screen shake and weather, run headless with fixed frame times.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameRandom.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "world/EffectManager.h"

namespace {

// Runs the global effectManager at fixed frame times: a test builds a GameWorld, adds effects,
// particles, smoke or weather through Fx(), and calls SimFrame until the expected change is due.
// With fixed times, lifetimes can be checked as counts of frames. The manager is shared, so checks
// that add things repeatedly call Clear or build a new world in between. Random values are pinned
// with SeedGame, either by repeating the draws by hand or by searching for a seed that gives the
// wanted ones.
CEffectManager& Fx() { return effectManager; }

// The first seed whose first draws pass the test (a draw is cheap: a search of a few thousand seeds).
template <typename Test>
unsigned int FindSeed(Test test) {
  // Testing a seed uses up draws, so a caller has to call SeedGame with the result again before
  // adding its particle. If no seed fits, the failure is recorded and the test goes on with seed
  // 1.
  for (unsigned int seed = 1; seed < 5000000; ++seed) {
    SeedGame(seed);
    if (test()) return seed;
  }
  ADD_FAILURE() << "no seed found";
  return 1;
}

bool Finite(CVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

TEST(Effects, EachKindTakesItsStripSizeCellsAndSound) {
  GameWorld world("effects-kinds");
  struct Kind {
    int strip;
    float size;
    int frames;
    int sound;  // -1: silent
  };
  const Kind kinds[] = {{0, 16, 16, -1},           {1, 64, 32, sndExplosion}, {2, 24, 16, sndSplatter},
                        {1, 24, 32, sndExplosionMini}, {3, 40, 16, sndWave},  {1, 128, 32, sndExplosion},
                        {3, 20, 16, sndWave},      {4, 60, 16, sndFlak},      {5, 16, 16, sndBurn},
                        {6, 26, 16, -1},           {7, 96, 32, sndBurn}};
  for (int kind = 0; kind < 11; ++kind) {
    SCOPED_TRACE(kind);
    const Kind& k = kinds[kind];
    Fx().Clear();
    world.sounds.Clear();
    // Added once with sound and once without, so a kind that has a sound must have played it
    // exactly once. Kind 5 adds 100 to the shake timer each time, which makes the 200 checked
    // below.
    Fx().AddEffect(kind, CVector2(10, 20), 45.0f, true);
    Fx().AddEffect(kind, CVector2(10, 20), 45.0f, false);
    ASSERT_EQ(Fx().effects.size(), 2u);
    const CEffect& e = Fx().effects[0];
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.strip, k.strip);
    EXPECT_EQ(e.size, k.size);
    EXPECT_EQ(e.frames, k.frames);
    EXPECT_EQ(e.frameWidth, 1.0f / float(k.frames));
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.frameTimer, 0.0f);
    EXPECT_EQ(e.angle, 45.0f);
    EXPECT_TRUE(e.pos == CVector2(10, 20));
    EXPECT_EQ(world.sounds.Played(), k.sound < 0 ? std::vector<int>{} : std::vector<int>{k.sound});
    EXPECT_EQ(Fx().shakeTimer, kind == 5 ? 200.0f : 0.0f) << "a large explosion shakes, silent or not";
  }
}

TEST(Effects, AnEffectShowsEveryCellInTurnThenEnds) {
  for (const float ms : {10.0f, 16.0f, 30.0f, 33.3f, 40.0f, 250.0f}) {
    for (const int kind : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << ms << " ms");
      GameWorld world("effects-life");
      Fx().AddEffect(kind, CVector2(), 0.0f, false);
      const int cells = Fx().effects[0].frames;
      std::vector<int> updatesPerCell(size_t(cells), 0);
      int updates = 0;
      while (!Fx().effects.empty() && updates < 10000) {
        // The cell is read before the frame runs, because SimFrame may step it on or remove the
        // effect altogether.
        const int frame = Fx().effects[0].frame;
        ASSERT_GE(frame, 0);
        ASSERT_LT(frame, cells);
        ++updatesPerCell[size_t(frame)];
        SimFrame(ms);
        ++updates;
      }
      EXPECT_TRUE(Fx().effects.empty());
      // The first n - 1 updates of a cell gather time and the last one steps on. At 10 ms, 30 is
      // not yet more than 30, so four must gather and n is at least 5. At 33.3 ms one is enough,
      // so n is exactly 2.
      for (int c = 0; c < cells; ++c) {
        // Shown until more than 30 ms have gathered, plus the frame that steps on.
        EXPECT_GT(float(updatesPerCell[size_t(c)] - 1) * ms, 30.0f) << "cell " << c;
        if (ms > 30.0f) {
          EXPECT_EQ(updatesPerCell[size_t(c)], 2) << "cell " << c;
        }
      }
      EXPECT_GE(float(updates) * ms, float(cells) * 30.0f);
    }
  }
}

TEST(Effects, AnimatedParticlesShowTheirCellsAndFallingOnesFade) {
  GameWorld world("effects-particles", 3);
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    Fx().Clear();
    Fx().AddParticle(kind, CVector2(500, 500));
    const int cells = kind == 0 ? 8 : 16;
    EXPECT_EQ(Fx().particles[0].frames, cells);
    EXPECT_EQ(Fx().particles[0].frameWidth, 1.0f / float(cells));
    EXPECT_EQ(Fx().particles[0].size, kind == 0 ? 10.0f : 22.0f);
    const CVector2 v = Fx().particles[0].velocity;
    EXPECT_NEAR(std::hypot(v.x, v.y), kind == 0 ? 0.1 : 0.2, 1e-6);
    std::vector<int> updatesPerCell(size_t(cells), 0);
    int updates = 0;
    while (!Fx().particles.empty() && updates < 1000) {
      ASSERT_LT(Fx().particles[0].frame, cells);
      ++updatesPerCell[size_t(Fx().particles[0].frame)];
      SimFrame(10.0f);
      ++updates;
    }
    EXPECT_TRUE(Fx().particles.empty());
    for (int c = 0; c < cells; ++c) EXPECT_EQ(updatesPerCell[size_t(c)], 7) << "60 ms shown, then the step";
    // 8 cells of 7 updates make 56 frames for kind 0, and 16 cells make 112 for kind 1.
    EXPECT_EQ(updates, cells * 7);
  }

  // Kind 2: a fading spark that falls faster and faster and lays yellow puffs behind it.
  Fx().Clear();
  Fx().AddParticle(2, CVector2(500, 500));
  // A copy, because the particle in the list changes with the frames and is gone at the end.
  const CParticle first = Fx().particles[0];
  EXPECT_EQ(first.frames, 1);
  EXPECT_EQ(first.alpha, 1.0f);
  EXPECT_GE(first.size, 5.0f);
  EXPECT_LE(first.size, 14.9f);
  EXPECT_LE(first.velocity.y, 0.0f) << "starts upwards or level";
  int updates = 0, puffs = 0;
  float lastVy = first.velocity.y;
  while (!Fx().particles.empty() && updates < 1000) {
    // The position from before the frame is kept because a puff is laid where the spark was, not
    // where it has moved to.
    const CVector2 before = Fx().particles[0].pos;
    const size_t smokeBefore = Fx().smoke.size();
    SimFrame(10.0f);
    ++updates;
    if (Fx().smoke.size() > smokeBefore) {
      ++puffs;
      const CSmoke& s = Fx().smoke.back();
      EXPECT_TRUE(s.pos == before);
      EXPECT_TRUE(s.color[0] == 1.0f && s.color[1] == 1.0f && s.color[2] == 0.1f);
      EXPECT_EQ(s.size, 8.0f);
      EXPECT_EQ(s.fade, 5.0f);
    }
    // The last frame removes the spark, so there may be nothing left to read. Otherwise its
    // downward speed has grown by 0.02 in 10 ms, the same step in every frame.
    if (!Fx().particles.empty()) {
      EXPECT_NEAR(Fx().particles[0].velocity.y - lastVy, 0.02f, 1e-6);
      lastVy = Fx().particles[0].velocity.y;
    }
  }
  EXPECT_GE(updates, 100);
  EXPECT_LE(updates, 101) << "1000 ms of fading";
  // Puffs come in frames 2, 5, 8 and so on. With 100 updates the last is in frame 98, and 101 / 3
  // = 33; with 101 updates one more falls in frame 101, and 102 / 3 = 34.
  EXPECT_EQ(puffs, (updates + 1) / 3) << "a puff in frame 2, then every third 10-ms frame";
}

TEST(Effects, ParticlesDrawTheirRandomNumbersInOrder) {
  GameWorld world("effects-draws");
  SeedGame(42);
  // Each draw has its own statement, which fixes the order. Kind 0 takes x and y; kind 2 takes x,
  // y, speed and size. Its y lies between -99 and 0, so a spark cannot start downwards.
  const int x0 = GameRand() % 100 - 50;
  const int y0 = GameRand() % 100 - 50;
  const int x2 = GameRand() % 90 - 45;
  const int y2 = -(GameRand() % 100);
  const int speed = GameRand() % 700 + 50;
  const int size = GameRand() % 100 + 50;
  // The seventh draw. If the two particles used more or fewer than six, the generator would stand
  // elsewhere and the comparison below would show it.
  const int next = GameRand();
  SeedGame(42);
  Fx().AddParticle(0, CVector2());
  Fx().AddParticle(2, CVector2());
  EXPECT_EQ(GameRand(), next) << "two draws for kind 0, four for kind 2";
  CVector2 v0{float(x0), float(y0)};
  v0.Normalize();
  EXPECT_TRUE(Fx().particles[0].velocity == v0 * 0.1f);
  CVector2 v2{float(x2), float(y2)};
  v2.Normalize();
  EXPECT_NEAR(Fx().particles[1].velocity.x, v2.x * float(speed) * 0.001f, 1e-7);
  EXPECT_NEAR(Fx().particles[1].velocity.y, v2.y * float(speed) * 0.001f, 1e-7);
  EXPECT_EQ(Fx().particles[1].size, float(size) * 0.1f);
}

TEST(Effects, ParticlesWithoutADirectionStayFinite) {
  GameWorld world("effects-nodirection");
  // Seeds whose draws give kind 0 the components (0, 0), and kind 2 the direction (0, 0).
  const unsigned int still = FindSeed([] {
    // 50 - 50 makes both components 0. Such a vector has no length to divide by, so plain
    // normalizing would give values that are not finite. In the second search 45 - 45 and -0 do
    // the same for kind 2.
    const int x = GameRand() % 100;
    const int y = GameRand() % 100;
    return x == 50 && y == 50;
  });
  const unsigned int drop = FindSeed([] {
    const int x = GameRand() % 90;
    const int y = GameRand() % 100;
    return x == 45 && y == 0;
  });
  SeedGame(still);
  Fx().AddParticle(0, CVector2(300, 300));
  SeedGame(drop);
  Fx().AddParticle(2, CVector2(300, 300));
  ASSERT_EQ(Fx().particles.size(), 2u);
  EXPECT_TRUE(Fx().particles[0].velocity == CVector2());
  EXPECT_TRUE(Fx().particles[1].velocity == CVector2());
  // 200 ms is well within both lifetimes, about 560 ms for kind 0 and 1000 ms for kind 2, so both
  // particles must still be there.
  for (int i = 0; i < 20; ++i) SimFrame(10.0f);
  ASSERT_EQ(Fx().particles.size(), 2u);
  EXPECT_TRUE(Fx().particles[0].pos == CVector2(300, 300));
  EXPECT_TRUE(Finite(Fx().particles[1].pos));
  EXPECT_EQ(Fx().particles[1].pos.x, 300.0f);
  EXPECT_GT(Fx().particles[1].pos.y, 300.0f) << "it still falls";
  for (const CSmoke& s : Fx().smoke) EXPECT_TRUE(Finite(s.pos));
}

TEST(Effects, SmokePuffFadesWithoutMovingOrGrowing) {
  GameWorld world("effects-smoke");
  Fx().AddSmoke(100, 200, 0.5f, 0.25f, 1.0f, 12.0f, 2.0f, 0.9f);
  int updates = 0;
  while (!Fx().smoke.empty() && updates < 1000) {
    // The reference is used up before SimFrame, which may remove the puff it refers to.
    const CSmoke& s = Fx().smoke[0];
    EXPECT_TRUE(s.pos == CVector2(100, 200));
    EXPECT_EQ(s.size, 12.0f);
    SimFrame(10.0f);
    ++updates;
  }
  EXPECT_GE(updates, 45);
  EXPECT_LE(updates, 46) << "alpha 0.9 at 2 per second: 450 ms";
}

TEST(Effects, LargeExplosionsShakeTheViewAndAddUp) {
  for (const int explosions : {1, 2}) {
    SCOPED_TRACE(explosions);
    GameWorld world("effects-shake");
    // Each explosion adds 100 to the timer, and 10 ms take 1 off. Two need 200 frames, so the 400
    // below also cover a stretch after the shaking has ended.
    for (int i = 0; i < explosions; ++i) Fx().AddEffect(5, CVector2(), 0.0f, false);
    int shaking = 0, moved = 0;
    for (int i = 0; i < 400; ++i) {
      SimFrame(10.0f);
      const CVector2 o = Fx().shakeOffset;
      EXPECT_EQ(o.x, std::trunc(o.x));
      EXPECT_EQ(o.y, std::trunc(o.y));
      EXPECT_LE(std::fabs(o.x), 2.0f);
      EXPECT_LE(std::fabs(o.y), 2.0f);
      // Read after the frame, so the 100th frame already finds the timer at 0 and one explosion
      // counts 99 shaking frames, two count 199.
      if (Fx().shakeTimer > 0.0f) ++shaking;
      else EXPECT_TRUE(o == CVector2()) << "still once the timer has run out";
      moved += !(o == CVector2());
    }
    EXPECT_EQ(shaking, 100 * explosions - 1) << "1000 ms per explosion, 10 ms per frame";
    EXPECT_GT(moved, 0);
  }

  GameWorld world("effects-shake-clear");
  Fx().AddEffect(5, CVector2(), 0.0f, false);
  for (int i = 0; i < 10; ++i) SimFrame(10.0f);
  Fx().AddParticle(1, CVector2());
  Fx().AddSmoke(0, 0, 1, 1, 1, 4, 1, 1);
  // Weather and drift are set to values other than their defaults, so the checks after Clear can
  // tell kept from reset.
  Fx().weather = Weather::Fog;
  Fx().drift = CVector2(0.5f, 0.25f);
  Fx().Clear();
  EXPECT_TRUE(Fx().effects.empty() && Fx().particles.empty() && Fx().smoke.empty());
  EXPECT_TRUE(Fx().shakeOffset == CVector2());
  EXPECT_EQ(Fx().shakeTimer, 0.0f);
  EXPECT_EQ(Fx().weather, Weather::Fog);
  EXPECT_TRUE(Fx().drift == CVector2(0.5f, 0.25f));
  // One more frame, to show that no remaining shake time moves the view again after Clear.
  SimFrame(10.0f);
  EXPECT_TRUE(Fx().shakeOffset == CVector2());
}

TEST(Effects, WeatherLayersDriftAndWrapOnce) {
  struct Case {
    int weather;
    CVector2 start;
    float ms;
    CVector2 drift;
  };
  // Rain moves by 0.0005 and 0.009 per ms. From y 0.5, 100 ms add 0.9 and 1.4 wraps to 0.4; from
  // 0.95, 1000 ms add 9 and a single subtraction leaves 8.95. Fog shows the wrap in x: 0.9 + 0.3 =
  // 1.2 becomes 0.2. Night and no weather leave the drift as it was.
  const Case cases[] = {
      {Weather::Rain, CVector2(), 100.0f, CVector2(0.05f, 0.9f)},
      {Weather::Rain, CVector2(0.0f, 0.5f), 100.0f, CVector2(0.05f, 0.4f)},
      {Weather::Rain, CVector2(0.0f, 0.95f), 1000.0f, CVector2(0.5f, 8.95f)},  // one subtraction only
      {Weather::Snow, CVector2(), 1000.0f, CVector2(0.1f, 0.3f)},
      {Weather::Fog, CVector2(0.9f, 0.0f), 1000.0f, CVector2(0.2f, 0.1f)},
      {Weather::Night, CVector2(0.3f, 0.3f), 1000.0f, CVector2(0.3f, 0.3f)},
      {Weather::None, CVector2(), 1000.0f, CVector2()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weather " << c.weather << " from " << c.start.x << ", " << c.start.y);
    GameWorld world("effects-weather");
    Fx().weather = c.weather;
    Fx().drift = c.start;
    SimFrame(c.ms);
    EXPECT_NEAR(Fx().drift.x, c.drift.x, 1e-5);
    EXPECT_NEAR(Fx().drift.y, c.drift.y, 1e-5);
  }
}

TEST(Effects, OnlyRainPlaysItsLoopUntilStopped) {
  GameWorld world("effects-rain");
  for (const int weather : {Weather::Rain, Weather::Snow, Weather::Fog, Weather::Night, Weather::None}) {
    SCOPED_TRACE(weather);
    world.sounds.Clear();
    Fx().weather = weather;
    Fx().StartWeatherSound();
    for (int i = 0; i < 10; ++i) SimFrame(16.0f);
    Fx().StopWeatherSound();
    if (weather == Weather::Rain) {
      // One start and one stop: the ten frames in between must not start the loop again. For the
      // other kinds even the stop call leaves no event.
      ASSERT_EQ(world.sounds.Events().size(), 2u);
      EXPECT_TRUE(world.sounds.Events()[0].play);
      EXPECT_EQ(world.sounds.Events()[0].index, sndRain);
      EXPECT_FALSE(world.sounds.Events()[1].play);
      EXPECT_EQ(world.sounds.Events()[1].index, sndRain);
    } else {
      EXPECT_TRUE(world.sounds.Events().empty());
    }
  }
}
