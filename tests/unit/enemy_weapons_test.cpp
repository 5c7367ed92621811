// Enemy weapons: the shots of each type against a replica of the random draws, pulses, beams, waves.
#include <gtest/gtest.h>

#include <vector>

#include "GameRandom.h"
#include "GameVector.h"
#include "app/GameAssets.h"
#include "enemy_fixtures.h"
#include "world/EffectManager.h"
#include "world/SpawnList.h"

namespace {

// One shot a type fires, as the weapon should add it.
struct ExpectedShot {
  float startX, startY;  // relative to the enemy at (1000, 1000) with heading 90 (facing +x)
  bool atObject;         // aimed at the object at (1000, 1500), else at the target (1300, 1000)
  int32_t shotType;
  // The width and length are half sizes, compared with halfWidth and halfLength. The spread and
  // extra are not results but the bounds handed to RandomVector and RandomFloat, so the replay can
  // make the same draws as the weapon.
  float width, length, speed, spread, extra, damage;
};

// The order of the shots matters twice: shot i is compared with entry i, and the random draws are
// replayed in that order too.
struct WeaponCase {
  int32_t type;
  std::vector<ExpectedShot> shots;
};

}  // namespace

TEST(EnemyWeapons, ShotsLeaveFromTheirMuzzlesInOrderWithExtraRangeDrawnBeforeSpread) {
  // At heading 90 the side vector is (0, 1) and the forward vector (1, 0).
  const WeaponCase cases[] = {
      {2, {{0, 0, false, 4, 2, 16, 2.4f, 0.05f, 4, 1.2f}}},
      {8,
       {{0, 0, false, 4, 2, 20, 2.2f, 0.05f, 4, 2},
        {0, 20, false, 5, 6, 12, 0.5f, 0.05f, 4, 10},
        {0, -20, false, 5, 6, 12, 0.5f, 0.05f, 4, 10}}},
      {12, {{0, 0, false, 5, 2, 20, 0.4f, 0.08f, 50, 5}}},
      {14, {{0, 0, true, 2, 16, 16, 1.6f, 0.01f, 4, 8}}},
      {15, {{0, -20, true, 4, 4, 12, 2.5f, 0.05f, 4, 0.5f}, {0, 20, true, 4, 4, 12, 2.5f, 0.05f, 4, 0.5f}}},
      {17, {{20, 0, true, 5, 6, 13, 0.8f, 0.05f, 4, 10}}},
      {20, {{0, 0, false, 4, 6, 22, 1.3f, 0.08f, 12, 8}}},
      {22, {{0, -15, true, 5, 6, 15, 0.8f, 0.05f, 4, 3}, {0, 15, true, 5, 6, 15, 0.8f, 0.05f, 4, 3}}},
  };
  // The HQ becomes object 0, which Fire gets as its object index. It stands off to the side of the
  // target, so a shot aimed at the wrong one of the two gets a clearly wrong direction.
  EnemyWorld world("weapons-shots");
  AddHq(1000, 1500);
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(c.type);
    bulletManager.Clear();
    SeedGame(21);
    std::vector<float> extras;
    std::vector<CVector2> spreads;
    // The replay takes the extra range first and the spread second for each shot. Both come from
    // one random stream, so swapping the two lines would change the values of both.
    for (const ExpectedShot& s : c.shots) {
      extras.push_back(RandomFloat(s.extra));
      spreads.push_back(RandomVector(s.spread));
    }
    // One more draw marks where the stream stands after the replay. If Fire drew more or fewer
    // numbers than the replay, its own next draw would not match this one.
    const int next = GameRand();
    SeedGame(21);
    enemyManager.Fire(CVector2(1000, 1000), CVector2(1300, 1000), 90, 0, c.type);
    EXPECT_EQ(GameRand(), next);
    ASSERT_EQ(bulletManager.shots.size(), c.shots.size());
    for (size_t i = 0; i < c.shots.size(); ++i) {
      const ExpectedShot& s = c.shots[i];
      const CBullet& b = bulletManager.shots[i];
      const CVector2 start(1000 + s.startX, 1000 + s.startY);
      const CVector2 aim = s.atObject ? CVector2(1000, 1500) : CVector2(1300, 1000);
      ExpectNear(b.pos, start.x, start.y, 1e-3f);
      EXPECT_EQ(b.type, s.shotType);
      EXPECT_EQ(b.owner, 0);
      EXPECT_EQ(b.halfWidth, s.width);
      EXPECT_EQ(b.halfLength, s.length);
      EXPECT_EQ(b.speed, s.speed);
      EXPECT_EQ(b.damage, s.damage);
      // The spread is added after normalizing, so the direction is not exactly of length 1. For
      // the second shot of type 8 the muzzle is (1000, 1020) and the offset to the target (300,
      // -20), which gives about (0.998, -0.067) before the spread.
      CVector2 unit = aim - b.pos;
      unit.Normalize();
      ExpectNear(b.dir, unit.x + spreads[i].x, unit.y + spreads[i].y, 1e-6f);
      // The range counts from the muzzle, not from the enemy's centre. Type 17 starts at (1020,
      // 1000) and aims at (1000, 1500), so it gets about 500.4 plus its extra draw.
      EXPECT_NEAR(b.remaining, GetDistance(aim, b.pos) + extras[i], 1e-3f);
    }
  }
}

TEST(EnemyWeapons, TypesWithoutAWeaponAndObjectWeaponsWithoutAnObjectDoNothing) {
  EnemyWorld world("weapons-none");
  AddHq(1000, 1500);
  for (int32_t type : {0, 24, -1, 14, 15, 17, 18, 22}) {
    SCOPED_TRACE(type);
    // Comparing the next draw shows that a refused attack leaves the random stream where it was. A
    // draw made before the check on the type or the object would show here even though no shot
    // appears.
    SeedGame(4);
    const int next = GameRand();
    SeedGame(4);
    // There is one HQ, so index 1 is just past the end. Types 0 and -1 get the valid index 0, so
    // for them it is the type alone that stops the attack.
    const int32_t objIdx = type >= 14 ? 1 : 0;  // the aircraft get an index past the list
    enemyManager.Fire(CVector2(1000, 1000), CVector2(1300, 1000), 0, objIdx, type);
    EXPECT_EQ(GameRand(), next);
    EXPECT_TRUE(bulletManager.shots.empty());
    EXPECT_TRUE(spawnList.entries.empty());
  }
  EXPECT_TRUE(world.sounds.Events().empty());
}

TEST(EnemyWeapons, ShieldPulseCoversEveryoneNearButCiviliansAndShielders) {
  EnemyWorld world("weapons-pulse");
  struct Near {
    int32_t type;
    float x, y, shield, expected;
  };
  const Near enemies[] = {
      {15, 1100, 1100, 0, 100},   // aircraft too
      {9, 1000, 1240, 30, 100},   // exactly 100 whatever it was
      {7, 1244, 1000, 150, 100},  // 244 away: squared 59536 < 60000
      {7, 1245, 1000, 0, 0},      // 245 away: squared 60025
      {0, 1010, 1000, 0, 0},      // civilians are left alone
      {13, 1020, 1000, 0, 0},     // so are other shielders
  };
  // Enemies are placed in table order, so index i means the same enemy in both lists when the
  // shields are compared.
  for (const Near& n : enemies) PlaceEnemy(n.type, n.x, n.y).shield = n.shield;
  // The object index is -1 and the target a default vector: the pulse needs neither, just the
  // position it starts from.
  enemyManager.Fire(CVector2(1000, 1000), CVector2(), 0, -1, 13);
  for (size_t i = 0; i < std::size(enemies); ++i) EXPECT_EQ(enemyManager.enemies[i].shield, enemies[i].expected) << i;
}

TEST(EnemyWeapons, StankBeamsAndTheTruckOrdersItsWave) {
  EnemyWorld world("weapons-beam-wave");
  enemyManager.Fire(CVector2(100, 200), CVector2(400, 600), 0, 0, 23);
  ASSERT_FALSE(world.sounds.Played().empty());
  EXPECT_EQ(world.sounds.Played()[0], sndEnergy) << "before the beam's own effect";
  EXPECT_EQ(world.sounds.PlayCount(sndEnergy), 1);
  ASSERT_EQ(bulletManager.shots.size(), 1u);
  const CBullet& beam = bulletManager.shots[0];
  EXPECT_EQ(beam.isBeam, 1);
  EXPECT_EQ(beam.owner, 0);
  EXPECT_EQ(beam.type, 6);
  EXPECT_EQ(beam.halfWidth, 4.0f);
  EXPECT_EQ(beam.damage, 18.0f);
  ExpectNear(beam.pos, 100, 200, 0);
  // For a beam dir holds the end point itself, not a direction of length 1 as for the other shots.
  ExpectNear(beam.dir, 400, 600, 0);

  // Nine soldiers around the truck, each point drawn y first.
  SeedGame(8);
  std::vector<CVector2> points;
  for (int i = 0; i < 9; ++i) {
    // The two draws are separate statements because C++ leaves the order open in which the
    // arguments of one constructor call are evaluated.
    const float r2 = RandomFloat(50);
    const float r1 = RandomFloat(50);
    points.push_back(CVector2(700 + r1, 800 + r2));
  }
  SeedGame(8);
  enemyManager.Fire(CVector2(700, 800), CVector2(), 0, 0, 10);
  // The wave is nine entries of one soldier each, not one entry with a count of nine, so each
  // soldier can have a point of its own.
  ASSERT_EQ(spawnList.entries.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const CSpawnEntry& s = spawnList.entries[i];
    EXPECT_EQ(s.x, points[i].x);
    EXPECT_EQ(s.y, points[i].y);
    EXPECT_EQ(s.start, 0.0f);
    EXPECT_EQ(s.interval, 1.0f);
    EXPECT_EQ(s.timer, 0.0f);
    EXPECT_EQ(s.spawned, 0u);
    EXPECT_EQ(s.count, 1u);
    EXPECT_EQ(s.region, -1);
    EXPECT_EQ(s.counted, 0);
    EXPECT_EQ(s.state, 0u);
  }
}

TEST(EnemyWeapons, CloseRangeAndSuicideAttacksStrikeTheObjectTheyAttack) {
  struct StrikeCase {
    int32_t type;
    int32_t objIdx;
    float healthAfter;
    int32_t effect;  // -1: none
    size_t particles;
  };
  const StrikeCase cases[] = {
      {1, 0, 99, -1, 1}, {3, 0, 98.4f, -1, 1}, {5, 0, 85, 1, 7}, {11, 0, 55, 5, 7}, {16, 0, 75, 1, 7},
      // An index past the list hurts nothing, but the suicide units still blow up.
      {5, 2, 100, 1, 7}, {1, -1, 100, -1, 1},
  };
  EnemyWorld world("weapons-strikes");
  AddHq(1000, 1000, 100);
  AddHq(1500, 1500, 100);
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.type);
    // Effects and particles would add up from case to case, and so would the damage. Clearing them
    // and restoring the health lets each row describe a single strike.
    effectManager.Clear();
    objectManager.hqList[0].health = 100;
    // The target is a default vector, so the strike has to find its victim through objIdx.
    enemyManager.Fire(CVector2(1000, 1060), CVector2(), 0, c.objIdx, c.type);
    EXPECT_NEAR(objectManager.hqList[0].health, c.healthAfter, 1e-4f);
    // The second HQ shows that a strike stays with the object it was given and does not spill over
    // to the rest of the list.
    EXPECT_EQ(objectManager.hqList[1].health, 100.0f);
    ASSERT_EQ(effectManager.effects.size(), c.effect == -1 ? 0u : 1u);
    if (c.effect != -1) {
      EXPECT_EQ(effectManager.effects[0].kind, c.effect);
      // The explosion belongs where the attacker stands, 60 from the HQ's centre, and not on the
      // HQ.
      ExpectNear(effectManager.effects[0].pos, 1000, 1060, 0);
    }
    EXPECT_EQ(effectManager.particles.size(), c.particles);
  }
}
