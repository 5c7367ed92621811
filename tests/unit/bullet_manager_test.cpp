// Shots, beams and mines: flight, impacts on the right side, flames, flak, mines and the checkpoint copy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameVector.h"
#include "enemy_fixtures.h"
#include "world/EffectManager.h"

namespace {

// Runs the global bulletManager against placed enemies, buildings and props, and reads the result
// from the shared lists: shots and mines left, health lost, effects and smoke started. A test
// first makes an EnemyWorld, then places its targets, adds shots, beams or mines, and steps time
// in milliseconds with RunShots or Update. An owner of 1 marks the player's side and 0 the
// enemy's. Because the managers are global, tests that loop over cases clear the ones they use at
// the start of each round.
void AddPlayerShot(CVector2 from, CVector2 to, int32_t type, float speed, float damage, float extra = 0,
                   CVector2 spread = CVector2(), uint8_t owner = 1) {
  bulletManager.AddShot(from, to, CVector2(2, 8), speed, type, spread, extra, damage, owner);
}

void RunShots(int frames, float ms) {
  for (int i = 0; i < frames; ++i) bulletManager.Update(ms);
}

}  // namespace

TEST(BulletMgr, ShotFliesAlongAimPlusSpreadToItsFixedImpact) {
  EnemyWorld world("bullet-flight");
  AddPlayerShot(CVector2(100, 100), CVector2(100, 400), 0, 1.0f, 5, -10, CVector2(0.05f, 0));
  ASSERT_EQ(bulletManager.shots.size(), 1u);
  const CBullet& b = bulletManager.shots[0];
  // The unit aim (0, 1) plus the spread (0.05, 0), so its length is a little over 1 and the shot
  // flies slightly faster than its speed.
  ExpectNear(b.dir, 0.05f, 1.0f, 0);  // not normalised again
  EXPECT_EQ(b.heading, GetAngle(CVector2(0.05f, 1.0f)));
  // The aim point is 300 away and the extra of -10 shortens the flight to 290.
  EXPECT_EQ(b.remaining, 290.0f);
  // The impact lies 290 along the unit direction, near (114.5, 389.6), so the spread turns the
  // path without making it longer.
  CVector2 unit(0.05f, 1.0f);
  unit.Normalize();
  ExpectNear(b.impact, 100 + unit.x * 290, 100 + unit.y * 290, 1e-3f);
  // Copied, because the reference into the shot list does not outlive the shot.
  const CVector2 impact = b.impact;

  // It flies |dir| x speed a ms and strikes the first frame its remaining distance drops below 0.
  PlaceEnemy(1, impact.x, impact.y, 50);
  // Each frame covers about 10.0125, and 290 / 10.0125 is 28.96, cut to 28. After 28 frames about
  // 9.65 remain, and the 29th frame takes that below zero.
  const int frames = int(290 / (std::sqrt(1.0025f) * 10));
  RunShots(frames, 10);
  ASSERT_EQ(bulletManager.shots.size(), 1u);
  EXPECT_EQ(enemyManager.enemies[0].health, 50.0f);
  RunShots(1, 10);
  EXPECT_TRUE(bulletManager.shots.empty());
  EXPECT_EQ(enemyManager.enemies[0].health, 45.0f);
}

TEST(BulletMgr, NegativeFlightEndsInTheFirstUpdateBehindItsStart) {
  EnemyWorld world("bullet-negative");
  PlaceEnemy(1, 100, 95, 50);  // 5 behind the start
  // 5 to the aim point with an extra of -10 leaves a flight of -5, which puts the impact behind
  // the start, at y 95.
  AddPlayerShot(CVector2(100, 100), CVector2(100, 105), 1, 0.5f, 7, -10);
  ExpectNear(bulletManager.shots[0].impact, 100, 95, 1e-4f);
  // The remaining distance is already negative, so even one millisecond ends the flight.
  RunShots(1, 1);
  EXPECT_TRUE(bulletManager.shots.empty());
  EXPECT_EQ(enemyManager.enemies[0].health, 43.0f);
}

TEST(BulletMgr, ShotsWithoutADirectionAreNotCreatedButMinesAre) {
  EnemyWorld world("bullet-zero");
  const float inf = std::numeric_limits<float>::infinity();
  AddPlayerShot(CVector2(300, 300), CVector2(300, 300), 0, 1, 5);    // cursor on the turret
  AddPlayerShot(CVector2(0, 0), CVector2(inf, 10), 3, 1, 5);         // no number
  AddPlayerShot(CVector2(NAN, 0), CVector2(10, 10), 3, 1, 5);
  AddPlayerShot(CVector2(0, 0), CVector2(0, 1), 0, 1, 5, 0, CVector2(0, -1));  // spread cancels the aim
  // A beam whose two ends coincide has no direction either.
  bulletManager.AddBeam(50, 50, 50, 50, 4, 220, 1);
  EXPECT_TRUE(bulletManager.shots.empty());

  // A mine laid at the map origin (its aim point) lies there like any other.
  bulletManager.AddShot(CVector2(0, 0), CVector2(0, 0), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
  bulletManager.AddShot(CVector2(700, 300), CVector2(0, 0), CVector2(9, 9), 0, 10, CVector2(), 0, 60, 1);
  ASSERT_EQ(bulletManager.mines.size(), 2u);
  for (const CBullet& m : bulletManager.mines) {
    // Dividing by an aim of length zero would give values that are not numbers, and these would
    // spoil every later distance test with the mine.
    EXPECT_TRUE(Finite(m.pos));
    EXPECT_TRUE(Finite(m.dir));
    EXPECT_TRUE(Finite(m.impact));
    EXPECT_TRUE(std::isfinite(m.heading));
  }
  RunShots(5, 10);
  EXPECT_EQ(bulletManager.mines.size(), 2u) << "mines never move or end by themselves";
  ExpectNear(bulletManager.mines[1].pos, 700, 300, 0);
}

TEST(BulletMgr, ImpactsHurtOnlyTheOtherSide) {
  EnemyWorld world("bullet-sides");
  PlaceEnemy(7, 500, 500, 100);
  AddPlayerShot(CVector2(500, 300), CVector2(500, 500), 5, 1, 10, 0, CVector2(), 0);  // an enemy rocket
  bulletManager.AddBeam(500, 100, 500, 500, 4, 18, 0);                               // an enemy beam
  // 300 ms at speed 1 covers more than the 200 to the target, so the enemy rocket has certainly
  // landed by the check.
  RunShots(30, 10);
  EXPECT_EQ(enemyManager.enemies[0].health, 100.0f);
  AddPlayerShot(CVector2(500, 300), CVector2(500, 500), 5, 1, 10);
  RunShots(30, 10);
  // Only the player's rocket counts: 100 - 10.
  EXPECT_EQ(enemyManager.enemies[0].health, 90.0f);
}

TEST(BulletMgr, FlakHitsOnlyAircraftWithinForty) {
  EnemyWorld world("bullet-flak");
  PlaceEnemy(7, 1000, 1000, 100);   // tank under the burst
  PlaceEnemy(15, 1030, 1000, 100);  // plane in reach (16 + 40)
  PlaceEnemy(22, 1100, 1000, 100);  // heli out of reach
  AddHq(1000, 1000, 100);
  AddProp(1010, 1000, 6, 10);
  AddPlayerShot(CVector2(1000, 600), CVector2(1000, 1000), 11, 2, 20);
  // The 400 units at speed 2 take 200 ms, well within these 300.
  RunShots(30, 10);
  EXPECT_TRUE(bulletManager.shots.empty());
  EXPECT_EQ(objectManager.hqList[0].health, 100.0f) << "no buildings";
  EXPECT_EQ(objectManager.props32[0].health, 10.0f) << "no props";
  EXPECT_EQ(enemyManager.enemies[0].health, 100.0f);
  // The plane is 30 from the burst, inside 56, and loses the full 20. The tank at the centre and
  // the helicopter at 100 keep their health.
  EXPECT_EQ(enemyManager.enemies[1].health, 80.0f);
  EXPECT_EQ(enemyManager.enemies[2].health, 100.0f);
}

TEST(BulletMgr, FlameBurnsThirtyOneTicksThenEnds) {
  EnemyWorld world("bullet-flame");
  PlaceEnemy(1, 1000, 1000, 1000);
  AddPlayerShot(CVector2(1000, 1000), CVector2(1000, 1300), 12, 0.0f, 2);  // a flame that stays put
  int frames = 0;
  // The limit turns a flame that does not end into a failed comparison instead of an endless loop.
  while (!bulletManager.shots.empty() && frames < 1000) {
    bulletManager.Update(5);  // a step every third update: 5, 10 > 8
    ++frames;
  }
  // 32 steps of three updates each: 31 that burn and a last one that removes the flame. The burns
  // take 31 x 2 x 1.2 = 74.4 health.
  EXPECT_EQ(frames, 32 * 3);
  EXPECT_NEAR(enemyManager.enemies[0].health, 1000 - 31 * 2 * 1.2f, 1e-2f) << "fire damage, 31 times";
}

TEST(BulletMgr, BeamHitsOnlyAtItsEndAndFadesIn200Ms) {
  EnemyWorld world("bullet-beam");
  PlaceEnemy(1, 500, 300, 100);  // under the beam's middle
  PlaceEnemy(1, 500, 500, 100);  // at its end
  AddProp(500, 310, 6, 100);     // under the middle too
  AddProp(520, 500, 6, 100);     // 20 from the end: within 3 + 26
  bulletManager.AddBeam(500, 100, 500, 500, 4, 30, 1);
  // No update has run yet: a beam does its damage at the moment it is added.
  EXPECT_EQ(enemyManager.enemies[0].health, 100.0f);
  EXPECT_EQ(enemyManager.enemies[1].health, 70.0f);
  EXPECT_EQ(objectManager.props32[0].health, 100.0f);
  // The prop loses 60, twice the beam's damage of 30.
  EXPECT_EQ(objectManager.props32[1].health, 40.0f);
  // A beam that ends where no enemy stands still shows its effect.
  effectManager.Clear();
  bulletManager.AddBeam(900, 100, 900, 500, 4, 30, 1);
  ASSERT_EQ(effectManager.effects.size(), 1u);
  EXPECT_EQ(effectManager.effects[0].kind, 4);
  // Drops the second beam so that the size checks below follow the first one alone.
  bulletManager.shots.pop_back();
  RunShots(19, 10);
  EXPECT_EQ(bulletManager.shots.size(), 1u);
  // For a beam, speed is the share of its life still left: after 190 of 200 ms that is 10 / 200 =
  // 0.05.
  EXPECT_NEAR(bulletManager.shots[0].speed, 0.05f, 1e-5f);
  RunShots(2, 10);
  EXPECT_TRUE(bulletManager.shots.empty());
}

TEST(BulletMgr, MinesGoOffUnderGroundUnitsAndLowFliers) {
  // The reach is 20 for type 9 and 35 for type 10, and the limit itself is outside. Enemy types
  // 14, 15, 17 and 18 do not set a mine off even at 5, while 16 and 22 do.
  struct MineCase {
    int32_t mineType;
    int32_t enemyType;
    float distance;
    bool explodes;
  };
  const MineCase cases[] = {
      {9, 1, 19.9f, true},   {9, 1, 20.0f, false},  {9, 15, 5, false},  {9, 14, 5, false},
      {9, 17, 5, false},     {9, 18, 5, false},     {9, 16, 19, true},  {9, 22, 19, true},
      {10, 7, 34.9f, true},  {10, 7, 35.0f, false},
  };
  EnemyWorld world("bullet-mines");
  for (const MineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mineType << " " << c.enemyType << " " << c.distance);
    enemyManager.Clear();
    bulletManager.Clear();
    const float damage = c.mineType == 9 ? 25.0f : 60.0f;
    bulletManager.AddShot(CVector2(800, 800), CVector2(), CVector2(8, 8), 0, c.mineType, CVector2(), 0, damage, 1);
    PlaceEnemy(c.enemyType, 800 + c.distance, 800, 200);
    bulletManager.Update(10);
    // A mine that goes off is used up; one that does not stays in the list.
    EXPECT_EQ(bulletManager.mines.empty(), c.explodes);
    EXPECT_EQ(enemyManager.enemies[0].health, c.explodes ? 200 - damage : 200);
  }
}

TEST(BulletMgr, TwoMinesUnderOneEnemyBothGoOffUnlessTheFirstKillsIt) {
  EnemyWorld world("bullet-two-mines");
  for (float health : {120.0f, 20.0f}) {
    SCOPED_TRACE(health);
    enemyManager.Clear();
    bulletManager.Clear();
    // Both mines lie 5 from the first enemy, well within reach.
    for (float x : {795.0f, 805.0f})
      bulletManager.AddShot(CVector2(x, 800), CVector2(), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
    PlaceEnemy(7, 800, 800, health);
    PlaceEnemy(7, 1500, 1500, 100);  // the list is not empty after the kill
    bulletManager.Update(10);
    if (health > 50) {
      EXPECT_TRUE(bulletManager.mines.empty());
      // Both mines count in the same update: 120 - 25 - 25.
      EXPECT_EQ(enemyManager.enemies[0].health, 70.0f);
    } else {
      // The first 25 kills the enemy with 20 health, so the second mine finds nothing in reach and
      // stays. The distant enemy is the one left in the list.
      EXPECT_EQ(bulletManager.mines.size(), 1u);
      EXPECT_EQ(enemyManager.enemies.size(), 1u);
      EXPECT_EQ(campaign.mission.kills, 1u);
    }
  }
}

TEST(BulletMgr, ClearKeepsTheSavedMinesForARetry) {
  EnemyWorld world("bullet-saved-mines");
  bulletManager.AddShot(CVector2(100, 100), CVector2(), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
  bulletManager.AddShot(CVector2(200, 100), CVector2(), CVector2(9, 9), 0, 10, CVector2(), 0, 60, 1);
  AddPlayerShot(CVector2(0, 0), CVector2(100, 0), 0, 1, 1);
  // The copy is taken while both mines still lie there, before the enemy sets off the first.
  bulletManager.SaveMines();
  PlaceEnemy(1, 100, 100, 100);
  bulletManager.Update(1);
  EXPECT_EQ(bulletManager.mines.size(), 1u);
  // Empties the live lists but not the saved copy, which the restore below depends on.
  bulletManager.Clear();
  EXPECT_TRUE(bulletManager.shots.empty());
  EXPECT_TRUE(bulletManager.mines.empty());
  bulletManager.RestoreMines();
  ASSERT_EQ(bulletManager.mines.size(), 2u);
  // The mine that went off is back too, and the order and damage are as saved.
  EXPECT_EQ(bulletManager.mines[0].type, 9);
  EXPECT_EQ(bulletManager.mines[1].damage, 60.0f);
}

TEST(BulletMgr, TrailingShotsPuffFromTheirSecondUpdateOn) {
  EnemyWorld world("bullet-trails");
  for (int32_t type : {0, 1, 2, 3, 4, 5, 7, 8}) {
    SCOPED_TRACE(type);
    bulletManager.Clear();
    effectManager.Clear();
    AddPlayerShot(CVector2(100, 100), CVector2(100, 2000), type, 0.1f, 1);
    bulletManager.Update(10);
    EXPECT_TRUE(effectManager.smoke.empty());
    for (int i = 0; i < 5; ++i) bulletManager.Update(10);
    const bool trails = type == 2 || type == 3 || type == 5 || type == 7 || type == 8;
    // Six updates have run, and the puffs come at the second, fourth and sixth.
    ASSERT_EQ(effectManager.smoke.size(), trails ? 3u : 0u) << "a puff every second update";
    // At speed 0.1 a 10 ms update moves the shot by 1, so the first puff, after two updates, lies
    // at y 102.
    if (trails) ExpectNear(effectManager.smoke[0].pos, 100, 102, 1e-4f);
  }
}

TEST(BulletMgr, ImpactEffectsSplashOnWaterAndOffTheMapShowTheOrdinaryOne) {
  EnemyWorld world("bullet-splash");
  campaign.tileMap.type[CTileMap::TileIndexAt(500, 500)] = TileWater;
  // Column 2050 / 64 = 32 in row 1 gives 1 x 32 + 32 = 64, a tile on the far side of the map, one
  // row down.
  campaign.tileMap.type[64] = TileWater;  // the tile an unchecked look-up of (2050, 100) would read
  // On water, types 0, 1 and 4 change to effect 9 while the others keep their own. The same three
  // off the map must show effect 0, as type 0 does on land.
  struct ImpactCase {
    int32_t type;
    CVector2 at;
    int32_t effect;
  };
  const ImpactCase cases[] = {
      {0, {500, 500}, 9}, {1, {500, 500}, 9}, {4, {500, 500}, 9}, {0, {700, 500}, 0}, {5, {500, 500}, 1},
      {2, {500, 500}, 4}, {3, {500, 500}, 1}, {7, {500, 500}, 10}, {8, {500, 500}, 1}, {11, {500, 500}, 7},
      {0, {2050, 100}, 0}, {4, {-30, 100}, 0}, {1, {100, 2100}, 0},
  };
  for (const ImpactCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " at " << c.at.x << ", " << c.at.y);
    effectManager.Clear();
    // The shot starts 50 above its target and needs about five of the ten frames. effectManager is
    // not updated, so the effect is still at its start when checked.
    AddPlayerShot(CVector2(c.at.x, c.at.y - 50), c.at, c.type, 1, 1);
    RunShots(10, 10);
    EXPECT_TRUE(bulletManager.shots.empty());
    ASSERT_EQ(effectManager.effects.size(), 1u);
    EXPECT_EQ(effectManager.effects[0].kind, c.effect);
    ExpectNear(effectManager.effects[0].pos, c.at.x, c.at.y, 1e-3f);
  }
}
