// Turrets: placing, target choice, aiming, reloading and firing of the three control modes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameRandom.h"
#include "GameVector.h"
#include "GameWorld.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/EnemyManager.h"
#include "world/TurretManager.h"

namespace {

// Builds small battles in the global managers and checks how turretManager reacts. The usual path
// is to create a GameWorld, fill enemyManager.enemies and mouseMap, place turrets, then step
// turretManager.Update by a time and read back timer, heading, target and shots. Firing is also
// measured by how many numbers it takes from the shared game generator, so a test seeds just
// before the step it measures; any extra draw in between would spoil the count. Enemy and Shielded
// return plain values, so a case can alter its copy before storing it.
CEnemy Enemy(int type, float x, float y, int state = EnemyState::FollowPath) {
  CEnemy e{};
  e.type = type;
  e.pos = CVector2(x, y);
  e.state = state;
  e.health = 10;
  return e;
}

// A shield above 0 takes an enemy out of FindBestTarget's choice, while FindNearestEnemy still
// returns it, so this helper separates the two searches.
CEnemy Shielded(CEnemy e) {
  e.shield = 100;
  return e;
}

// A turret of a type at the centre of a tile, ready to fire at once unless told otherwise.
CTurret& Place(int type, int tile, float reloadTimer = -1.0f) {
  // AddTurret draws a random first timer. Place overwrites it, so the tests start from a known
  // value; the default of -1 is already below zero and lets a turret fire on its first Update. The
  // returned reference is to the newest element, so use it before the list is changed again.
  turretManager.AddTurret(type, tile);
  CTurret& t = turretManager.turrets.back();
  t.reloadTimer = reloadTimer;
  return t;
}

// Numbers one firing of a type takes from the game generator (extra range, then the spread's x and y).
const int kDrawsPerFiring[10] = {3, 6, 3, 3, 2, 2, 3, 6, 24, 3};

}  // namespace

TEST(TurretMgr, PlacedTurretTakesItsTypeValuesAndAFirstTimerBelowItsBound) {
  struct Row {
    int type;
    float halfSize, reload;
    int bound;
  };
  // Types 2, 8, 10, 11 and 12 draw their first timer below 100 whatever their reload: type 2
  // reloads in 1200 but starts at 99 or less. For the other types the bound equals the reload.
  const Row rows[] = {{0, 40, 160, 160},  {1, 40, 80, 80},    {2, 40, 1200, 100}, {3, 30, 1100, 1100},
                      {4, 45, 650, 650},  {5, 40, 50, 50},    {6, 40, 240, 240},  {7, 40, 100, 100},
                      {8, 40, 1000, 100}, {9, 40, 70, 70},    {10, 40, 1400, 100}, {11, 40, 1700, 100},
                      {12, 40, 1900, 100}};
  GameWorld world("turret-add", 7);
  // Measured from the turret at (96, 96), the civilian at (100, 100) is about 5.7 away and the
  // enemy at (90, 90) about 8.5. The civilian would win on distance alone, so the expected index 2
  // proves that it is skipped.
  enemyManager.enemies = {Enemy(0, 100, 100), Enemy(3, 500, 500), Enemy(3, 90, 90)};
  for (const Row& r : rows) {
    // The same seed is set twice: first to work out the timer by hand, then to rewind the
    // generator so that AddTurret draws that same number.
    SeedGame(1000 + unsigned(r.type));
    const int expectedTimer = GameRand() % r.bound;
    SeedGame(1000 + unsigned(r.type));
    turretManager.AddTurret(r.type, 33);
    const CTurret& t = turretManager.turrets.back();
    SCOPED_TRACE(r.type);
    EXPECT_EQ(DrawsSinceSeed(1000 + unsigned(r.type)), 1);
    EXPECT_EQ(t.reloadTimer, float(expectedTimer));
    EXPECT_EQ(t.halfSize, r.halfSize);
    EXPECT_EQ(t.reload, r.reload);
    EXPECT_EQ(t.heading, 45.0f);
    EXPECT_EQ(t.tile, 33);
    EXPECT_EQ(t.firing, 0);
    EXPECT_EQ(t.frame, 0u);
    // Tile 33 is column 1, row 1 of a map 32 tiles wide; with tiles 64 units wide its centre is 64
    // + 32 = 96 on both axes.
    EXPECT_EQ(t.pos.x, 96.0f);
    EXPECT_EQ(t.pos.y, 96.0f);
    EXPECT_EQ(t.target, 2);  // the nearest enemy that is not a civilian
  }
  // All 13 turrets stand on tile 33, so AddTurret itself does not refuse a tile that is taken.
  ASSERT_EQ(turretManager.turrets.size(), 13u);
  turretManager.Clear();
  EXPECT_TRUE(turretManager.turrets.empty());
}

TEST(TurretMgr, NearestEnemySkipsCiviliansKeepsTheEarlierOfEqualDistancesAndReachesBelow10000) {
  struct Case {
    const char* what;
    std::vector<CEnemy> enemies;
    int expected;
  };
  // The three enemies at equal distance are all 30 away, so index 0 wins only if a later enemy
  // must be strictly nearer; accepting ties would give 2. The limit is strict as well: 9999 is
  // found, 10000 gives -1.
  const Case cases[] = {
      {"empty list", {}, -1},
      {"only civilians", {Enemy(0, 10, 0), Enemy(0, 20, 0)}, -1},
      {"civilian nearer", {Enemy(0, 1, 0), Enemy(5, 50, 0)}, 1},
      {"equal distance keeps the earlier", {Enemy(4, 0, 30), Enemy(4, 30, 0), Enemy(4, -30, 0)}, 0},
      {"nearest of several", {Enemy(4, 300, 0), Enemy(4, 0, 200), Enemy(4, 250, 0)}, 1},
      {"10000 away is never chosen", {Enemy(4, 10000, 0)}, -1},
      {"just under 10000", {Enemy(4, 9999, 0)}, 0},
      {"shielded ones count", {Enemy(4, 100, 0), Shielded(Enemy(4, 10, 0))}, 1},
  };
  GameWorld world("turret-nearest");
  for (const Case& c : cases) {
    enemyManager.enemies = c.enemies;
    EXPECT_EQ(turretManager.FindNearestEnemy(CVector2(0, 0)), c.expected) << c.what;
  }
}

TEST(TurretMgr, BestTargetRanksAttackersShieldersNearAndWeakAndNeverShieldedOrCivilians) {
  // Sets the fields that decide the ranking. The positions stay at (0, 0) in every case, so a
  // result can only come from distToTarget, health, shield, state or type.
  auto with = [](CEnemy e, float dist, float health, float shield = 0) {
    e.distToTarget = dist;
    e.health = health;
    e.shield = shield;
    return e;
  };
  struct Case {
    const char* what;
    std::vector<CEnemy> enemies;
    int expected;
  };
  // Less distance and less health both raise the rank, but attacking or being type 13 outweighs
  // 3000 against 10 in distance. In the last case, distance and health subtracted one for one give
  // -99990 - 10 = -100000, which is not above the floor, so even a sole candidate is refused.
  const Case cases[] = {
      {"empty list", {}, -1},
      {"sole shielded enemy", {with(Enemy(4, 0, 0), 10, 10, 0.5f)}, -1},
      {"civilian", {with(Enemy(0, 0, 0), 0, 1)}, -1},
      {"nearer to its object", {with(Enemy(4, 0, 0), 500, 10), with(Enemy(4, 0, 0), 100, 10)}, 1},
      {"weaker", {with(Enemy(4, 0, 0), 100, 5), with(Enemy(4, 0, 0), 100, 50)}, 0},
      {"attacking beats near", {with(Enemy(4, 0, 0), 10, 10), with(Enemy(4, 0, 0, EnemyState::Attack), 3000, 10)}, 1},
      {"shielder beats near", {with(Enemy(4, 0, 0), 10, 10), with(Enemy(13, 0, 0), 3000, 10)}, 1},
      {"equal scores keep the earlier", {with(Enemy(4, 0, 0), 100, 10), with(Enemy(5, 0, 0), 100, 10)}, 0},
      {"shield exactly 0 is a candidate", {with(Enemy(4, 0, 0), 100, 10, 0)}, 0},
      {"score not above -100000", {with(Enemy(4, 0, 0), 99990, 10)}, -1},
  };
  GameWorld world("turret-best");
  for (const Case& c : cases) {
    enemyManager.enemies = c.enemies;
    EXPECT_EQ(turretManager.FindBestTarget(), c.expected) << c.what;
  }
}

TEST(TurretMgr, ManualTurretsFireBelowZeroOncePerFrameAndDropTheOvershoot) {
  GameWorld world("turret-manual", 3);
  mouseMap = CVector2(600, 300);
  CTurret& t = Place(0, 33, 5.0f);
  const unsigned seed = 11;
  SeedGame(seed);
  turretManager.Update(10);  // 5 - 10 < 0: fires, the timer restarts from the full reload
  EXPECT_EQ(t.reloadTimer, 160.0f);
  EXPECT_EQ(t.firing, 1);
  EXPECT_NEAR(t.heading, GetAngle(CVector2(600 - 96, 300 - 96)), 1e-4);
  // 16 steps of 10 bring 160 to exactly 0 without a second shot, so the count stays at the 3 draws
  // of the first. The next step reaches -10 and fires.
  for (int i = 0; i < 16; ++i) turretManager.Update(10);
  EXPECT_EQ(t.reloadTimer, 0.0f);  // 0 is not below 0
  EXPECT_EQ(DrawsSinceSeed(seed), 3);
  SeedGame(seed);
  turretManager.Update(10);
  EXPECT_EQ(DrawsSinceSeed(seed), 3);

  // A frame far longer than the reload still fires once.
  SeedGame(seed);
  // 5000 is more than 31 reloads of 160, yet only one shot's 3 numbers are drawn and the timer
  // restarts at the full 160 instead of carrying the remainder over.
  turretManager.Update(5000);
  EXPECT_EQ(t.reloadTimer, 160.0f);
  EXPECT_EQ(DrawsSinceSeed(seed), 3);
}

TEST(TurretMgr, EveryFiringTypeDrawsItsShotsNumbersWithOrWithoutEnemies) {
  GameWorld world("turret-draws", 3);
  mouseMap = CVector2(1000, 900);
  for (int type = 0; type < 10; ++type) {
    // Only one turret may stand at a time, or the earlier types would add their own draws to the
    // count.
    turretManager.Clear();
    enemyManager.enemies = {Enemy(6, 700, 700)};
    Place(type, 40);
    const unsigned seed = 50 + unsigned(type);
    SeedGame(seed);
    turretManager.Update(10);
    // A shot with extra range takes 3 numbers and one without takes 2: type 8 fires eight shots
    // for 24, type 4 a single one for 2.
    EXPECT_EQ(DrawsSinceSeed(seed), kDrawsPerFiring[type]) << "type " << type;
  }
  // Without enemies the manual types still fire; the automatic ones do nothing.
  enemyManager.enemies.clear();
  for (int type = 0; type < 10; ++type) {
    turretManager.Clear();
    CTurret& t = Place(type, 40, 30.0f);
    const unsigned seed = 80 + unsigned(type);
    SeedGame(seed);
    // From 30 the four steps give 20, 10, 0 and -10, so a manual turret fires on the last one and
    // then shows its full reload. An automatic one keeps 30, because its timer does not run
    // without a target.
    for (int i = 0; i < 4; ++i) turretManager.Update(10);
    const bool manual = type <= 5;
    EXPECT_EQ(DrawsSinceSeed(seed), manual ? kDrawsPerFiring[type] : 0) << "type " << type;
    EXPECT_EQ(t.reloadTimer, manual ? t.reload : 30.0f) << "type " << type;
    if (!manual) {
      EXPECT_EQ(t.heading, 45.0f) << "type " << type;
    }
  }
}

TEST(TurretMgr, CursorOnTheTurretCentreKeepsTheHeadingAndStillDraws) {
  GameWorld world("turret-zero", 3);
  for (int type : {0, 1, 5, 10}) {
    turretManager.Clear();
    CTurret& t = Place(type, 33);
    // Differs from the 45 that placing sets, so the check can tell a kept heading from one that
    // was reset.
    t.heading = 30.0f;
    mouseMap = t.pos;
    const unsigned seed = 5;
    SeedGame(seed);
    turretManager.Update(10);
    EXPECT_EQ(t.heading, 30.0f) << "type " << type;
    EXPECT_EQ(DrawsSinceSeed(seed), type == 10 ? 0 : kDrawsPerFiring[type]) << "type " << type;
  }
}

TEST(TurretMgr, AutomaticTurretsFreezeWithoutATargetAndNeverChooseCivilians) {
  GameWorld world("turret-auto-frozen", 3);
  mouseMap = CVector2(100, 900);
  for (const std::vector<CEnemy>& enemies : {std::vector<CEnemy>{}, std::vector<CEnemy>{Enemy(0, 300, 300)}}) {
    turretManager.Clear();
    enemyManager.enemies = enemies;
    for (int type = 6; type <= 9; ++type) Place(type, 40, 30.0f);
    SeedGame(9);
    // 200 units in all, far more than the 30 on the timers, so a timer that still ran would have
    // fired well before the end.
    for (int i = 0; i < 20; ++i) turretManager.Update(10);
    EXPECT_EQ(DrawsSinceSeed(9), 0);
    for (const CTurret& t : turretManager.turrets) {
      EXPECT_EQ(t.reloadTimer, 30.0f);
      EXPECT_EQ(t.heading, 45.0f);
      EXPECT_EQ(t.firing, 0);
    }
  }
  // The SmartGun passes over the sole shielded enemy; the automatic MachineGun takes it.
  turretManager.Clear();
  enemyManager.enemies = {Shielded(Enemy(4, 300, 300))};
  Place(9, 40, 30.0f);
  Place(6, 40, 30.0f);
  turretManager.Update(10);
  // Having a target is what lets the timer run: type 9 stays at 30 with target -1, type 6 goes
  // from 30 to 20.
  EXPECT_EQ(turretManager.turrets[0].target, -1);
  EXPECT_EQ(turretManager.turrets[0].reloadTimer, 30.0f);
  EXPECT_EQ(turretManager.turrets[1].target, 0);
  EXPECT_EQ(turretManager.turrets[1].reloadTimer, 20.0f);
}

TEST(TurretMgr, AutomaticTurretsLeadMovingEnemiesByTheirType) {
  struct Case {
    int turret;
    int state;
    float lead;
  };
  // Type 6 leads by 10 in FollowPath and Approach but aims straight at an enemy in Attack, Turn or
  // PathEnd. Type 8 leads by 15 even in Attack.
  const Case cases[] = {
      {6, EnemyState::FollowPath, 10}, {6, EnemyState::Approach, 10}, {6, EnemyState::Attack, 0},
      {6, EnemyState::Turn, 0},        {6, EnemyState::PathEnd, 0},   {7, EnemyState::FollowPath, 10},
      {7, EnemyState::Attack, 0},      {9, EnemyState::Approach, 15}, {9, EnemyState::Turn, 0},
      {8, EnemyState::Attack, 15},     {8, EnemyState::FollowPath, 15},
  };
  GameWorld world("turret-lead", 3);
  for (const Case& c : cases) {
    turretManager.Clear();
    CEnemy e = Enemy(4, 800, 200, c.state);
    // The direction has length 1, so the lead is a distance in map units: a lead of 10 moves the
    // aim point from (800, 200) to (806, 208).
    e.dir = CVector2(0.6f, 0.8f);
    enemyManager.enemies = {e};
    CTurret& t = Place(c.turret, 33, 30.0f);
    turretManager.Update(10);
    const CVector2 aim(800 + c.lead * 0.6f - 96, 200 + c.lead * 0.8f - 96);
    EXPECT_NEAR(t.heading, GetAngle(aim), 1e-4) << "turret " << c.turret << " state " << c.state;
    EXPECT_EQ(t.target, 0);
    EXPECT_EQ(t.reloadTimer, 20.0f);
  }
}

TEST(TurretMgr, TriggeredTurretsFollowTheCursorAndHoldTheirFirstValueBelowZero) {
  GameWorld world("turret-triggered", 3);
  for (int type = 10; type <= 12; ++type) {
    turretManager.Clear();
    CTurret& t = Place(type, 33, 25.0f);
    mouseMap = CVector2(500, 96);
    turretManager.Update(10);
    EXPECT_EQ(t.reloadTimer, 15.0f);
    EXPECT_NEAR(t.heading, GetAngle(CVector2(404, 0)), 1e-4);
    turretManager.Update(10);
    turretManager.Update(10);  // 15 - 10 - 10 = -5: ready, and held there
    EXPECT_EQ(t.reloadTimer, -5.0f);
    mouseMap = CVector2(96, 500);
    SeedGame(2);
    // If the timer kept running while ready, it would stand at -5005 after these steps. Update
    // alone neither fires a triggered turret nor draws numbers for it, but it still turns it to
    // the moved cursor.
    for (int i = 0; i < 50; ++i) turretManager.Update(100);
    EXPECT_EQ(t.reloadTimer, -5.0f);
    EXPECT_EQ(t.firing, 0);
    EXPECT_EQ(DrawsSinceSeed(2), 0);
    EXPECT_NEAR(t.heading, GetAngle(CVector2(0, 404)), 1e-4);
  }
}

TEST(TurretMgr, FiringShowsTheFourCellsStepByStepAndEndsOnTheFirst) {
  GameWorld world("turret-animation", 3);
  mouseMap = CVector2(500, 500);
  // Update does not fire type 12 by itself, so no new shot can restart the animation that is
  // started by hand here.
  CTurret& t = Place(12, 33);
  t.firing = 1;
  // 10-ms frames: the timer gathers to 30 (> 20), then the next frame steps and restarts it.
  std::vector<unsigned> frames;
  std::vector<int> firing;
  for (int i = 0; i < 17; ++i) {
    turretManager.Update(10);
    frames.push_back(t.frame);
    firing.push_back(t.firing);
  }
  // The steps fall on updates 4, 8, 12 and 16. The last one returns to frame 0 and clears firing
  // in the same update.
  EXPECT_EQ(frames, (std::vector<unsigned>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0}));
  EXPECT_EQ(firing, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));

  // An automatic turret whose enemies are gone still finishes its animation.
  turretManager.Clear();
  enemyManager.enemies = {Enemy(4, 300, 300)};
  CTurret& a = Place(6, 33);
  turretManager.Update(10);
  ASSERT_EQ(a.firing, 1);
  enemyManager.enemies.clear();
  for (int i = 0; i < 20; ++i) turretManager.Update(10);
  EXPECT_EQ(a.firing, 0);
  EXPECT_EQ(a.frame, 0u);
}

TEST(TurretMgr, EachWeaponAddsItsShotsFromItsMuzzlesWithRangeDrawnBeforeSpread) {
  struct Weapon {
    int type;
    int shots;
    CVector2 halfSize;
    float speed;
    int shotType;
    float spread, range;  // range 0: no extra range drawn
    float damage;
  };
  const Weapon weapons[] = {
      {0, 1, {2, 26}, 2.2f, 0, 0.02f, 24, 2},     {1, 2, {4, 28}, 2.5f, 1, 0.01f, 24, 1.5f},
      {2, 1, {16, 16}, 1.6f, 2, 0.01f, 4, 18},    {3, 1, {8, 16}, 1.0f, 5, 0.01f, 4, 200},
      {4, 1, {8, 9}, 1.7f, 11, 0.02f, 0, 40},     {5, 1, {32, 32}, 0.4f, 12, 0.1f, 0, 0.1f},
      {6, 1, {2, 26}, 2.2f, 0, 0.02f, 24, 1.6f},  {7, 2, {4, 28}, 2.5f, 1, 0.02f, 24, 0.8f},
      {8, 8, {2, 26}, 2.2f, 0, 0.1f, 64, 8},      {9, 1, {4, 28}, 2.5f, 1, 0.01f, 9, 0.9f},
  };
  GameWorld world("turret-weapons", 3);
  const CVector2 aim(700, 500);
  mouseMap = aim;
  for (const Weapon& w : weapons) {
    SCOPED_TRACE(w.type);
    turretManager.Clear();
    bulletManager.Clear();
    // An attacking enemy on the cursor: no lead, and the shotgun fires at it whatever its lead.
    CEnemy e = Enemy(4, aim.x, aim.y, EnemyState::Attack);
    e.dir = CVector2(1, 0);
    enemyManager.enemies = {e};
    const CTurret& t = Place(w.type, 33);
    // The seed is set again after Update so that the loop can replay the same draws, shot by shot,
    // and predict each range and spread.
    SeedGame(21);
    turretManager.Update(10);
    ASSERT_EQ(bulletManager.shots.size(), size_t(w.shots));

    // GetAngle and AngleToVector run in opposite senses: (1, 0) has heading -90, but
    // AngleToVector(90) gives (1, 0). The negated heading therefore points along the barrel, and
    // adding 90 gives the side direction.
    const CVector2 side = AngleToVector(90.0f - t.heading);
    SeedGame(21);
    for (int i = 0; i < w.shots; ++i) {
      CVector2 start = t.pos;
      if (w.type == 1 || w.type == 7) {
        const CVector2 s = i == 0 ? side : AngleToVector(-t.heading - 90.0f);
        start = CVector2(t.pos.x + 10 * s.x, t.pos.y + 10 * s.y);
      } else if (w.type == 9) {
        start = CVector2(t.pos.x - 10 * side.x, t.pos.y - 10 * side.y);
      } else if (w.type == 5) {
        const CVector2 ahead = AngleToVector(-t.heading);
        start = CVector2(t.pos.x + 30 * ahead.x, t.pos.y + 30 * ahead.y);
      }
      // A weapon with range 0 must not draw here, or its spread would be compared with the wrong
      // numbers.
      const float extra = w.range > 0 ? RandomFloat(w.range) : 0.0f;
      const CVector2 spread = RandomVector(w.spread);
      const CBullet& b = bulletManager.shots[size_t(i)];
      EXPECT_NEAR(b.pos.x, start.x, 1e-4);
      EXPECT_NEAR(b.pos.y, start.y, 1e-4);
      EXPECT_EQ(b.type, w.shotType);
      EXPECT_EQ(b.halfWidth, w.halfSize.x);
      EXPECT_EQ(b.halfLength, w.halfSize.y);
      EXPECT_EQ(b.speed, w.speed);
      EXPECT_EQ(b.damage, w.damage);
      EXPECT_EQ(b.owner, 1);
      const float dx = aim.x - start.x, dy = aim.y - start.y, len = std::sqrt(dx * dx + dy * dy);
      // The flight length runs from the muzzle, not the turret centre. For type 0 it is about
      // 726.7 from (96, 96) to (700, 500), plus an extra between -24 and 24.
      EXPECT_NEAR(b.remaining, len + extra, 1e-3);
      // The spread is added to the unit direction without normalising again, so dir may be
      // slightly longer or shorter than 1.
      EXPECT_NEAR(b.dir.x, dx / len + spread.x, 1e-5);
      EXPECT_NEAR(b.dir.y, dy / len + spread.y, 1e-5);
    }
  }
}

TEST(TurretMgr, CursorOnAManualTurretCreatesNoShotFromItsCentre) {
  GameWorld world("turret-parked-cursor", 3);
  CTurret& t = Place(0, 33);
  mouseMap = t.pos;
  // With a reload of 160 and steps of 16, the turret fires on updates 1, 12 and 23; none of these
  // adds a shot, as start and aim are the same point.
  for (int i = 0; i < 30; ++i) turretManager.Update(16);
  EXPECT_TRUE(bulletManager.shots.empty());
  EXPECT_EQ(t.heading, 45.0f);
  // The Dual-Minigun's muzzles lie beside the centre: those shots have a length and fly.
  turretManager.Clear();
  Place(1, 33);
  turretManager.Update(16);
  EXPECT_EQ(bulletManager.shots.size(), 2u);
}
