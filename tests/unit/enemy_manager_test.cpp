// Enemy creation, the region and target searches, and area damage.
#include <gtest/gtest.h>

#include <vector>

#include "DaxMath.h"
#include "GameRandom.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "enemy_fixtures.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

namespace {

// The attack range draw of a type: rand() % mod + base, or base alone when mod is 0.
struct RangeDraw {
  int type;
  // A mod of 0 also means that no random number is drawn, which the first test checks.
  int mod;
  int base;
};

// Type 2, for example, gets 180 to 279. The values of types 16 and 22 are compared with squared
// distances: 80000 stands for about 283 units.
const RangeDraw kRangeDraws[] = {
    {0, 0, 60},     {1, 0, 60},     {2, 100, 180},  {3, 0, 60},     {4, 50, 350},   {5, 0, 60},
    {6, 40, 220},   {7, 20, 250},   {8, 60, 300},   {9, 30, 240},   {10, 20, 460},  {11, 0, 60},
    {12, 20, 350},  {13, 20, 360},  {14, 0, 320},   {15, 20, 220},  {16, 0, 800},   {17, 20, 260},
    {18, 20, 300},  {19, 80, 190},  {20, 60, 540},  {21, 80, 470},  {22, 0, 80000}, {23, 20, 250},
};

// The shuffle of the four link slots, drawn as GetRandomLinkedRegion draws it.
std::vector<int> ReplicaShuffle() {
  std::vector<int> order = {0, 1, 2, 3};
  for (int n = 0; n < 3; ++n) {
    // Both numbers are drawn in each round, even when they are equal and the swap changes nothing,
    // so a shuffle costs exactly six draws. Their order must stay a, then b, or the replica no
    // longer follows the same sequence.
    const int a = GameRand() % 4;
    const int b = GameRand() % 4;
    std::swap(order[size_t(a)], order[size_t(b)]);
  }
  return order;
}

}  // namespace

TEST(EnemyMgr, PointSpawnWithoutTargetsDrawsOnlyTheRandomAttackRanges) {
  EnemyWorld world("enemy-ranges");
  for (const RangeDraw& d : kRangeDraws) {
    SCOPED_TRACE(d.type);
    for (unsigned seed : {7u, 12345u}) {
      SeedGame(seed);
      // The same seed is played twice: first by hand, to learn the range and the number that
      // follows it, then by the real spawn. If the spawn drew one number more or less, the next
      // value would differ.
      const int expected = d.mod ? GameRand() % d.mod + d.base : d.base;
      const int next = GameRand();
      SeedGame(seed);
      enemyManager.Clear();
      const CEnemy& e = SpawnAt(uint32_t(d.type), 500, 600);
      EXPECT_EQ(e.attackRange, float(expected));
      EXPECT_EQ(GameRand(), next) << "one draw for a random range, none otherwise";
      // No region and no object: it stands, with no direction and nothing undefined.
      EXPECT_EQ(e.state, EnemyState::PathEnd);
      EXPECT_EQ(e.objIdx, -1);
      ExpectNear(e.pos, 500, 600, 0);
      ExpectNear(e.target, 500, 600, 0);
      EXPECT_EQ(e.heading, 0.0f);
      ExpectNear(e.dir, 0, 0, 0);
      // This is the distance that stands for no object found, the same one FindNearestTarget
      // returns for an empty list.
      EXPECT_EQ(e.distToTarget, 100000.0f);
      EXPECT_EQ(e.shield, d.type == 9 ? 100.0f : 0.0f);
    }
  }
  // The loop's last enemy is still in the list. SpawnAt needs it, because it returns the last
  // element even when nothing was added, and the size of 1 shows that type 24 was refused.
  SpawnAt(24, 1, 1);
  EXPECT_EQ(enemyManager.enemies.size(), 1u) << "no type 24";
}

TEST(EnemyMgr, LinkedRegionIsTheFirstUsableSlotOfTheShuffle) {
  EnemyWorld world("enemy-links");
  // Both -1 and -2 are unusable, which leaves slots 0 and 2. With the order 1, 2, 0, 3 slot 1 is
  // skipped and slot 2 gives 5. Regions 3 and 5 are free slots in this world, yet they are
  // returned: only the link value counts.
  SetRegion(0, 0, 0, 10, 10, 3, -1, 5, -2);
  SetRegion(1, 0, 0, 10, 10, -1, -2, -1, -1);
  for (unsigned seed = 1; seed < 40; ++seed) {
    SeedGame(seed);
    const std::vector<int> order = ReplicaShuffle();
    // The number after the shuffle is kept to show that choosing among the shuffled slots draws
    // nothing more.
    const int next = GameRand();
    const int links[4] = {3, -1, 5, -2};
    int expected = -1;
    for (int slot : order)
      if (links[slot] >= 0) {
        expected = links[slot];
        break;
      }
    SeedGame(seed);
    EXPECT_EQ(GetRandomLinkedRegion(0), expected);
    EXPECT_EQ(GameRand(), next);
  }
  SeedGame(3);
  ReplicaShuffle();
  const int next = GameRand();
  SeedGame(3);
  EXPECT_EQ(GetRandomLinkedRegion(1), -1);
  EXPECT_EQ(GameRand(), next) << "six draws also when no link is usable";
  // An index of -1 or 128 gives the same answer as a region without usable links, so callers need
  // to handle only one result.
  EXPECT_EQ(GetRandomLinkedRegion(-1), -1);
  EXPECT_EQ(GetRandomLinkedRegion(128), -1);
}

TEST(EnemyMgr, RegionSpawnStartsInsideItsRegionHeadingForALinkedOne) {
  EnemyWorld world("enemy-region-spawn");
  // Only slot 1 is usable, so the walk region is 1 whatever the shuffle gives.
  SetRegion(0, 100, 100, 200, 180, -1, 1, -1, -2);
  SetRegion(1, 600, 500, 700, 640, -1, -1, -1, -1);
  CDaxMath replica;
  // CDaxMath has its own random sequence, shared by its objects. The replica draws the start and
  // then the goal, in the order the spawn uses; the second reset lets the real spawn draw the same
  // two points.
  CDaxMath::ResetRandom();
  const CVector2 start = replica.RandomPointInQuad(CVector2(100, 100), CVector2(200, 180));
  const CVector2 goal = replica.RandomPointInQuad(CVector2(600, 500), CVector2(700, 640));
  CDaxMath::ResetRandom();

  const CEnemy& e = [&]() -> CEnemy& {
    // With a region given, the coordinates are not used: 9999 does not show up in the position.
    enemyManager.AddEnemy(6, 9999, 9999, 0);
    return enemyManager.enemies.back();
  }();
  EXPECT_EQ(e.pos, start);
  EXPECT_EQ(e.target, goal);
  // The region stored is the destination, not the spawn region 0.
  EXPECT_EQ(e.region, 1);
  EXPECT_EQ(e.state, EnemyState::FollowPath);
  // It faces (sin h, -cos h) and moves toward its target.
  const CVector2 v = AngleToVector(e.heading);
  const CVector2 facing(v.x, -v.y);
  CVector2 toGoal = goal - start;
  toGoal.Normalize();
  // The heading and dir are stored separately, so both are checked against the way to the goal.
  // The facing passes through an angle and back and gets the wider tolerance.
  ExpectNear(facing, toGoal.x, toGoal.y, 1e-5f);
  ExpectNear(e.dir, toGoal.x, toGoal.y, 1e-6f);
}

TEST(EnemyMgr, WithoutAWalkRegionTheEnemyApproachesTheNearestIntactObject) {
  EnemyWorld world("enemy-approach-spawn");
  SetRegion(0, 100, 100, 200, 200, -1, -2, -1, -1);  // a spawn region without usable links
  AddHq(150, 400, 100, 0, 1);                         // nearest, but destroyed
  AddHq(150, 900);
  AddHq(1500, 1500);
  enemyManager.AddEnemy(1, 0, 0, 0);
  const CEnemy& e = enemyManager.enemies.back();
  EXPECT_EQ(e.region, -1);
  EXPECT_EQ(e.state, EnemyState::Approach);
  // The ruin at index 0 is skipped, and from the spawn square the HQ at (150, 900) is much nearer
  // than the one at (1500, 1500).
  EXPECT_EQ(e.objIdx, 1);
  ExpectNear(e.target, 150, 900, 0);
  EXPECT_FLOAT_EQ(e.distToTarget, GetDistance(e.pos, CVector2(150, 900)));
}

TEST(EnemyMgr, PointSpawnWalksToTheRegionWithTheNearestTopLeftCorner) {
  EnemyWorld world("enemy-point-spawn");
  // Region 3 reaches to within 198 units of the spawn point, but its top-left corner is about 2744
  // away. The corner at (1500, 1500) is about 764 away and wins.
  SetRegion(3, 100, 100, 1900, 1900);   // its centre is nearer, its corner is not
  SetRegion(9, 1500, 1500, 1600, 1600);
  SetRegion(12, 1500, 1500, 1700, 1700);  // same corner as region 9: the earlier wins
  // An intact object is present, yet the enemy starts on a path: a walk region goes before a
  // direct approach.
  AddHq(1000, 1000);
  const CEnemy& e = SpawnAt(7, 2040, 2040);
  EXPECT_EQ(e.region, 9);
  EXPECT_EQ(e.state, EnemyState::FollowPath);
  // Region 12 contains the whole of region 9, so the target is tested against the smaller square.
  EXPECT_TRUE(engine.math.ColTest_PointQuad(e.target, CVector2(1500, 1500), CVector2(1600, 1600)));
  FreeAllRegions();
  EXPECT_EQ(FindNearestRegion(CVector2(5, 5)), -1);
}

TEST(EnemyMgr, NearestTargetAndShelterSearches) {
  EnemyWorld world("enemy-searches");
  EXPECT_EQ(FindNearestTarget(CVector2(0, 0)).index, -1);
  EXPECT_EQ(FindNearestTarget(CVector2(0, 0)).distance, 100000.0f);
  AddHq(100, 0, 100, 15);    // Fake HQ, nearest
  AddHq(0, 300, 100, 0, 1);  // destroyed
  AddHq(0, 400);
  AddHq(400, 0);  // as near as the one before: the earlier wins
  // A Fake HQ counts as a target though it is no shelter, so the two searches give different
  // answers on the same list.
  const CNearestTarget t = FindNearestTarget(CVector2(0, 0));
  EXPECT_EQ(t.index, 0);
  EXPECT_EQ(t.distance, 100.0f);
  const CNearestTarget s = FindNearestShelter(CVector2(0, 0));
  EXPECT_EQ(s.index, 2);
  EXPECT_EQ(s.distance, 400.0f);
  // Now no entry is left that could shelter anyone: types 15 and 14 do not qualify, and the other
  // two are destroyed.
  objectManager.hqList[3].type = 14;
  objectManager.hqList[2].destroyed = 1;
  EXPECT_EQ(FindNearestShelter(CVector2(0, 0)).index, -1);

  EXPECT_EQ(GetDistance(CVector2(1, 2), CVector2(4, 6)), 5.0f);
  // The limits themselves are outside: a coordinate has to be greater than 40 and less than 2008.
  EXPECT_TRUE(IsInsideMap(CVector2(40.5f, 2007.5f)));
  EXPECT_FALSE(IsInsideMap(CVector2(40, 100)));
  EXPECT_FALSE(IsInsideMap(CVector2(100, 2008)));
}

TEST(EnemyMgr, AircraftChooseTheirObjectFromTheWholeList) {
  EnemyWorld world("enemy-aircraft-objects");
  AddHq(1000, 200, 100, 0, 1);  // destroyed
  AddHq(1000, 1000);
  AddHq(1600, 1800);
  const size_t count = objectManager.hqList.size();
  // Find seeds that make the heli draw the destroyed object, and others.
  for (unsigned seed = 1; seed < 30; ++seed) {
    SeedGame(seed);
    // The plane draws its range first and its object second. The heli's range is fixed, so its
    // object is already the first draw after seeding. The replicas must keep these orders.
    const int planeRange = GameRand() % 20 + 220;
    const size_t planeObject = size_t(GameRand()) % count;
    SeedGame(seed);
    enemyManager.Clear();
    const CEnemy& plane = SpawnAt(15, 200, 200);
    EXPECT_EQ(plane.attackRange, float(planeRange));
    // The draw covers destroyed objects too, and the plane keeps a ruin if it drew one.
    ASSERT_EQ(plane.objIdx, int(planeObject));
    const CVector2 o = objectManager.hqList[planeObject].pos;
    ExpectNear(plane.target, (200 + o.x) / 2, (200 + o.y) / 2, 1e-3f);

    SeedGame(seed);
    const size_t heliObject = size_t(GameRand()) % count;
    SeedGame(seed);
    const CEnemy& heli = SpawnAt(22, 200, 200);
    // A heli that drew the ruin takes the nearest intact object instead.
    EXPECT_EQ(heli.objIdx, heliObject == 0 ? 1 : int(heliObject));
    EXPECT_EQ(heli.target, objectManager.hqList[size_t(heli.objIdx)].pos);
    CVector2 toObject = heli.target - heli.pos;
    toObject.Normalize();
    EXPECT_EQ(heli.dir, toObject);
    EXPECT_EQ(heli.heading, GetAngle(toObject) + 180.0f);
  }
}

TEST(EnemyMgr, AircraftWithAnEmptyListCircleWhereTheyAppear) {
  EnemyWorld world("enemy-aircraft-no-objects");
  SetRegion(0, 500, 500, 600, 600, 1);
  SetRegion(1, 1500, 500, 1600, 600);
  for (uint32_t type : {15u, 16u, 17u, 18u, 22u}) {
    enemyManager.AddEnemy(type, 0, 0, 0);
    const CEnemy& e = enemyManager.enemies.back();
    EXPECT_EQ(e.objIdx, -1) << type;
    // Without an object the aircraft circles its own position instead of a midpoint.
    EXPECT_EQ(e.target, e.pos) << type;
    // The two regions cover the same 100 units of y and lie at least 900 apart in x, so the x part
    // of the direction is at least about 0.99.
    EXPECT_GT(e.dir.x, 0.9f) << type << ": still headed for its walk region";
  }
}

// One enemy of a type in reach of a hit, and what the hit leaves of it.
struct DamageCase {
  const char* what;
  int32_t type;
  float health;
  float shield;
  int32_t kind;
  float damage;
  bool airOnly;
  float healthAfter;  // NAN: the enemy died
};

TEST(EnemyMgr, AreaDamageByTypeGroupKindAndAirOnly) {
  // Kind 1 scales the damage by type. From the healths below, type 4 takes it double (5 costs 10),
  // type 14 in full, type 13 half, type 7 a fifth, type 8 a tenth and type 15 nothing. Any shield
  // left stops the whole hit, however large. An enemy dies only below 0, so a health of exactly 0
  // survives.
  const DamageCase cases[] = {
      {"ordinary hit", 7, 120, 0, 0, 10, false, 110},
      {"exactly 0 lives", 1, 10, 0, 0, 10, false, 0},
      {"shield protects", 7, 120, 5, 0, 500, false, 120},
      {"fire kills a civilian", 0, 5, 0, 1, 10, false, NAN},
      {"fire on a tank", 7, 120, 0, 1, 10, false, 118},
      {"fire on a plane", 15, 45, 0, 1, 10, false, 45},
      {"fire on a drone", 14, 10, 0, 1, 5, false, 5},
      {"fire on soldiers with rockets", 4, 15, 0, 1, 5, false, 5},
      {"fire on a heavy tank", 8, 300, 0, 1, 10, false, 299},
      {"fire on the shielder", 13, 90, 0, 1, 10, false, 85},
      {"air only spares a tank", 7, 120, 0, 0, 50, true, 120},
      {"air only spares a battleship", 20, 980, 0, 0, 50, true, 980},
      {"air only hurts a drone", 14, 10, 0, 0, 4, true, 6},
      {"air only hurts a plane", 15, 45, 0, 0, 5, true, 40},
      {"air only hurts a heli", 22, 120, 0, 0, 20, true, 100},
  };
  EnemyWorld world("enemy-damage");
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    enemyManager.Clear();
    CEnemy& e = PlaceEnemy(c.type, 300, 300, c.health);
    e.shield = c.shield;
    // The centre is 5 units from the enemy, well within reach, so only type, kind, shield and
    // airOnly decide the result.
    enemyManager.DamageArea(c.kind, CVector2(305, 300), 10, c.damage, c.airOnly);
    // NAN is equal to nothing, itself included, so the marker for a death has to be found with
    // isnan.
    if (std::isnan(c.healthAfter)) {
      EXPECT_TRUE(enemyManager.enemies.empty());
    } else {
      ASSERT_EQ(enemyManager.enemies.size(), 1u);
      EXPECT_FLOAT_EQ(enemyManager.enemies[0].health, c.healthAfter);
    }
  }
}

TEST(EnemyMgr, AreaDamageReachAndRandomDraws) {
  EnemyWorld world("enemy-damage-reach");
  // Hit radius 0.8 x 20 = 16, plus the damage radius 10: exactly 26 away misses.
  PlaceEnemy(1, 100, 100, 5);
  enemyManager.DamageArea(0, CVector2(126, 100), 10, 50, false);
  ASSERT_EQ(enemyManager.enemies.size(), 1u);
  // The distance must be smaller than the reach: 25.99 hits where 26 did not.
  enemyManager.DamageArea(0, CVector2(125.99f, 100), 10, 50, false);
  EXPECT_TRUE(enemyManager.enemies.empty());
  EXPECT_EQ(campaign.mission.kills, 1u);

  // Soldiers never spark; a shielded vehicle is skipped whole; a fire hit on a vehicle still draws.
  SeedGame(5);
  const int first = GameRand();
  const int second = GameRand();
  SeedGame(5);
  PlaceEnemy(3, 500, 500, 100);
  PlaceEnemy(7, 500, 500, 100).shield = 1;
  enemyManager.DamageArea(0, CVector2(500, 500), 10, 1, false);
  // Getting the first number of the seed shows that the hit drew nothing, neither for the soldier
  // nor for the shielded vehicle.
  EXPECT_EQ(GameRand(), first);
  SeedGame(5);
  enemyManager.enemies[1].shield = 0;
  enemyManager.DamageArea(1, CVector2(500, 500), 10, 1, false);
  // Without its shield the vehicle uses up exactly one number, so the second one comes next.
  EXPECT_EQ(GameRand(), second);
}

TEST(EnemyMgr, AreaDamageErasesTheDeadAndGoesOnWithTheNext) {
  EnemyWorld world("enemy-damage-erase");
  const float healths[] = {1, 1, 500, 1, 500};
  const float xs[] = {100, 102, 900, 98, 101};
  // The types alternate between 1 and 3. The reach is 16 + 20 = 36, so only the enemy at 900 is
  // out of it. Enemies 0 and 1 die one after the other: erasing 0 moves 1 into its place, and a
  // loop that stepped on would miss it.
  for (int i = 0; i < 5; ++i) PlaceEnemy(1 + i % 2 * 2, xs[i], 100, healths[i]);
  enemyManager.enemies[2].type = 7;
  enemyManager.DamageArea(0, CVector2(100, 100), 20, 10, false);
  ASSERT_EQ(enemyManager.enemies.size(), 2u);
  EXPECT_EQ(enemyManager.enemies[0].pos.x, 900);
  EXPECT_EQ(enemyManager.enemies[1].pos.x, 101);
  EXPECT_EQ(enemyManager.enemies[1].health, 490);
  EXPECT_EQ(campaign.mission.kills, 3u);
  EXPECT_EQ(campaign.mission.civiliansKilled, 0u);
}

TEST(EnemyMgr, TheSixthCivilianKilledEndsTheMissionOutsideRescue) {
  for (uint32_t gameType : {uint32_t(GameType::Campaign), uint32_t(GameType::Rescue)}) {
    SCOPED_TRACE(gameType);
    EnemyWorld world("enemy-civilians");
    campaign.gameType = gameType;
    // A reason other than CiviliansKilled is set beforehand, so the test can tell whether the hit
    // wrote a new one.
    campaign.endReason = MissionEndReason::PlayerQuit;
    for (int i = 0; i < 6; ++i) {
      // A civilian and a soldier die in the same hit, so each round raises both counters by one
      // and a mix-up would show.
      PlaceEnemy(0, 100, 100, 1);
      PlaceEnemy(2, 100, 100, 1);
      enemyManager.DamageArea(0, CVector2(100, 100), 5, 5, false);
      EXPECT_EQ(campaign.mission.civiliansKilled, uint32_t(i + 1));
      EXPECT_EQ(campaign.mission.kills, uint32_t(i + 1));
      // Five dead civilians are tolerated and the sixth, at i == 5, ends the mission. In Rescue
      // the count goes on without ending it.
      const bool ends = i == 5 && gameType != GameType::Rescue;
      EXPECT_EQ(campaign.mission.ended, ends ? 1 : 0) << i;
      EXPECT_EQ(campaign.endReason, ends ? MissionEndReason::CiviliansKilled : MissionEndReason::PlayerQuit);
    }
  }
}

TEST(EnemyMgr, DeathsLeaveTheEffectsAndDebrisOfTheirGroup) {
  struct DeathCase {
    int32_t type;
    int32_t kind;
    std::vector<int32_t> effects;  // 2 and 8 lie turned like the body: heading + 180
    size_t debris, sparks;
  };
  // The order within effects matters, since they are compared by index. For the soldiers here, a
  // death by kind 1 leaves effect 8 where kind 0 leaves 2.
  const DeathCase cases[] = {
      {1, 0, {2}, 0, 0},    {0, 1, {8}, 0, 0},    {4, 1, {3, 8}, 0, 0}, {5, 0, {1, 2}, 0, 0},
      {7, 0, {1}, 4, 3},    {13, 0, {1}, 4, 3},   {8, 0, {5}, 5, 4},    {21, 1, {5}, 5, 4},
      {14, 0, {4, 3}, 2, 1}, {22, 0, {1}, 4, 3},
  };
  EnemyWorld world("enemy-deaths");
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.type);
    effectManager.Clear();
    // A health of 0.1 against a damage of 1000 kills even the types on which kind 1 is weak.
    // Heading 30 makes the turned effects lie at 210.
    PlaceEnemy(c.type, 400, 400, 0.1f).heading = 30;
    enemyManager.DamageArea(c.kind, CVector2(400, 400), 10, 1000, false);
    ASSERT_TRUE(enemyManager.enemies.empty());
    ASSERT_EQ(effectManager.effects.size(), c.effects.size());
    for (size_t i = 0; i < c.effects.size(); ++i) {
      const CEffect& e = effectManager.effects[i];
      EXPECT_EQ(e.kind, c.effects[i]);
      EXPECT_EQ(e.angle, e.kind == 2 || e.kind == 8 ? 210.0f : 0.0f);
      ExpectNear(e.pos, 400, 400, 0);
    }
    size_t debris = 0, sparks = 0;
    // The conditional picks one of the two counters and the += 1 applies to it: kind 0 is debris,
    // the rest count as sparks.
    for (const CParticle& p : effectManager.particles) (p.kind == 0 ? debris : sparks) += 1;
    EXPECT_EQ(debris, c.debris);
    EXPECT_EQ(sparks, c.sparks);
    if (c.sparks) {
      EXPECT_EQ(effectManager.particles.back().kind, 1) << "debris first";
    }
  }
}
