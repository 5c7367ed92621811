// Enemy behaviour, one small scene per rule: seeded, fixed frame times, final states checked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameVector.h"
#include "app/GameAssets.h"
#include "enemy_fixtures.h"
#include "world/SpawnList.h"

namespace {

using namespace EnemyState;

// Runs the enemies and the shots for n frames; returns the shots the enemies fired meanwhile.
int RunEnemies(int frames, float ms) {
  // The shot list is measured around the enemies' update alone, because the bullets' update
  // removes finished shots and would falsify the difference. A new shot still flies during the
  // frame in which it was fired.
  int fired = 0;
  for (int i = 0; i < frames; ++i) {
    const size_t before = bulletManager.shots.size();
    enemyManager.Update(ms);
    fired += int(bulletManager.shots.size() - before);
    bulletManager.Update(ms);
  }
  return fired;
}

// AngleToVector has y pointing up and the map has y pointing down, so y is negated: heading 0
// gives (0, -1), up the screen, and heading 180 gives (0, 1).
CVector2 Facing(float heading) {
  const CVector2 v = AngleToVector(heading);
  return CVector2(v.x, -v.y);
}

// A vehicle on its path toward a far region, facing heading 0.
CEnemy& VehicleOnPath(int32_t type, float x, float y) {
  // PlaceEnemy leaves the enemy in PathEnd without a region, so the path state is set by hand. The
  // region lies far off and is not reached in these scenes. Sight 300 beyond attack range 100 puts
  // an Approach stretch between path and Attack. The heading and dir must describe the same
  // direction; a test that changes one has to change the other.
  SetRegion(0, 1900, 1900, 1950, 1950);
  CEnemy& e = PlaceEnemy(type, x, y, 100);
  e.state = FollowPath;
  e.region = 0;
  e.target = CVector2(1925, 1925);
  e.sightRange = 300;
  e.attackRange = 100;
  e.speed = 0.05f;
  e.heading = 0;
  e.dir = CVector2(0, -1);
  return e;
}

}  // namespace

TEST(EnemyBehaviour, SoldierFollowsItsRegionPathToAnHqAndAttacksIt) {
  EnemyWorld world("behaviour-soldier-path", 3);
  // Each region has a single usable link, so the route 0, 1, 2, 3 is the same for any shuffle. The
  // HQ stands between regions 2 and 3, so the soldier meets it while walking to region 3.
  SetRegion(0, 100, 100, 160, 160, 1);
  SetRegion(1, 600, 100, 660, 160, 2);
  SetRegion(2, 600, 700, 660, 760, 3);
  SetRegion(3, 600, 1500, 660, 1560);
  AddHq(630, 1150);
  enemyManager.AddEnemy(2, 0, 0, 0);  // solir
  ASSERT_EQ(enemyManager.enemies.size(), 1u);
  // An enemy's region is the one it walks to, not the one it spawned in, so the record begins with
  // 1.
  std::vector<int> regions = {enemyManager.enemies[0].region};
  int attackFrames = 0;
  int firstShotFrame = -1;
  for (int frame = 0; frame < 2000 && firstShotFrame < 0; ++frame) {
    const CEnemy& e = enemyManager.enemies[0];
    if (e.region != regions.back()) regions.push_back(e.region);
    // The state is read before the update, so this counts the updates that began in Attack,
    // including the one that fires.
    if (e.state == Attack) ++attackFrames;
    if (RunEnemies(1, 20) > 0) firstShotFrame = frame;
  }
  const CEnemy& e = enemyManager.enemies[0];
  EXPECT_EQ(regions, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.state, Attack);
  EXPECT_EQ(e.objIdx, 0);
  // It stopped in the first frame within its attack range (1.1 units a frame).
  EXPECT_LT(e.distToTarget, e.attackRange);
  // One step is 1.1 units, so the first position inside the range lies at most that far below it;
  // 1.2 leaves a little for rounding.
  EXPECT_GT(e.distToTarget, e.attackRange - 1.2f);
  EXPECT_NEAR(GetDistance(e.pos, CVector2(630, 1150)), e.distToTarget, 1e-3f);
  // A soldier waits a full reload after arriving: 31 frames reach 620 > 600, the 32nd fires.
  EXPECT_EQ(attackFrames, 32);
  ASSERT_FALSE(bulletManager.shots.empty());
  const CBullet& shot = bulletManager.shots.back();
  EXPECT_EQ(shot.owner, 0);
  EXPECT_EQ(shot.type, 4);
  EXPECT_NEAR(GetDistance(shot.impact, CVector2(630, 1150)), 0, 25);
  // It keeps firing every reload while the object stands; every shot lands on the HQ.
  EXPECT_EQ(RunEnemies(32 * 4, 20), 4);
  // Only the bullets are updated here, so the last shots land without the soldier adding new ones.
  for (int i = 0; i < 100 && !bulletManager.shots.empty(); ++i) bulletManager.Update(20);
  EXPECT_TRUE(bulletManager.shots.empty());
  // One shot from the loop and four from the later run make five, at 1.2 each: 100 - 6 = 94.
  EXPECT_NEAR(objectManager.hqList[0].health, 100 - 5 * 1.2f, 1e-4f);
}

// A target on the top edge of its region, walked at along that edge a hair outside it: the walker
// is never inside, yet it arrives once it is a step past the target, a soldier and a vehicle alike.
TEST(EnemyBehaviour, AWalkerGrazingTheEdgeOfItsRegionArrivesInsteadOfWalkingOn) {
  EnemyWorld world("behaviour-edge-graze", 1);
  SetRegion(0, 200, 100, 264, 164);  // no links: arriving ends the path
  for (int32_t type : {1, 7}) {
    enemyManager.Clear();
    CEnemy& e = PlaceEnemy(type, 100.0f, 99.99f);
    e.state = FollowPath;
    e.region = 0;
    e.target = CVector2(230.0f, 100.0f);
    e.dir = CVector2(1.0f, 0.0f);
    e.speed = 0.05f;
    e.sightRange = 300.0f;
    e.heading = GetAngle(CVector2(-1.0f, 0.0f));
    RunEnemies(400, 16.0f);
    const CEnemy& after = enemyManager.enemies[0];
    EXPECT_EQ(after.state, PathEnd) << type;
    EXPECT_NEAR(after.pos.x, 230.0f, 2.0f * 0.05f * 16.0f + 0.01f) << type;
  }
  // An ordinary arrival is untouched: inside the region before its target, it ends there.
  enemyManager.Clear();
  CEnemy& e = PlaceEnemy(1, 100.0f, 120.0f);
  e.state = FollowPath;
  e.region = 0;
  e.target = CVector2(230.0f, 120.0f);
  e.dir = CVector2(1.0f, 0.0f);
  e.speed = 0.05f;
  e.sightRange = 300.0f;
  RunEnemies(400, 16.0f);
  EXPECT_EQ(enemyManager.enemies[0].state, PathEnd);
  EXPECT_NEAR(enemyManager.enemies[0].pos.x, 200.0f, 0.05f * 16.0f + 0.01f);
}

TEST(EnemyBehaviour, TankFiresOnArrivalBecauseItsTimerRanOnThePath) {
  EnemyWorld world("behaviour-tank-arrival");
  CEnemy& tank = VehicleOnPath(7, 1000, 1000);
  // A reload of 800 ms is 40 frames. The walk takes about 300: at 0.05 x 20 = 1 unit a frame, 100
  // units until the HQ is seen and 200 more to the attack range. The timer is therefore long full
  // on arrival, and the limit of 400 frames is enough.
  tank.reload = 800;
  tank.dir = CVector2(0, 1);
  tank.heading = 180;
  AddHq(1000, 1400);  // straight ahead, seen after 100 units
  int frame = 0;
  int attackFrame = -1;
  int shotFrame = -1;
  for (; frame < 400 && shotFrame < 0; ++frame) {
    // Attack is noted before this frame's update and the shot after it, so equal numbers mean that
    // the first update begun in Attack already fired.
    if (attackFrame < 0 && enemyManager.enemies[0].state == Attack) attackFrame = frame;
    if (RunEnemies(1, 20) > 0) shotFrame = frame;
  }
  EXPECT_GT(attackFrame, 0);
  EXPECT_EQ(shotFrame, attackFrame) << "fires in its first Attack frame";
  // The shot sets the timer back to exactly 0; the time of the firing frame is not added.
  EXPECT_EQ(enemyManager.enemies[0].reloadTimer, 0.0f);
}

TEST(EnemyBehaviour, TurnsTakeTheShortWayAndSmallOnesAtOnce) {
  EnemyWorld world("behaviour-turns");
  // The object lies at heading 350: the tank turns 10 degrees downward, not 350 up.
  CEnemy& tank = VehicleOnPath(7, 1000, 1000);
  // At 200 units the object is inside the sight range of 300 but outside the attack range of 100,
  // so the first update has to choose between Turn and Approach.
  const CVector2 at350 = Facing(350);
  AddHq(1000 + 200 * at350.x, 1000 + 200 * at350.y);
  enemyManager.Update(10);
  EXPECT_EQ(tank.state, Turn);
  // A turnLeft of 1 means a falling heading. Heading 0 continues as 360, then 358, 356 and so on
  // down to 350, which is why the loop below expects values between turnTarget and 360.
  EXPECT_EQ(tank.turnLeft, 1);
  EXPECT_NEAR(tank.turnTarget, 350, 1e-3f);
  const CVector2 before = tank.pos;
  int turning = 0;
  while (tank.state == Turn && turning < 200) {
    enemyManager.Update(10);  // 2 degrees a frame
    ++turning;
    EXPECT_GE(tank.heading, tank.turnTarget);
    EXPECT_LE(tank.heading, 360.0f);
  }
  // Ten degrees at 2 a frame take five updates; the sixth is allowed for the change of state.
  EXPECT_LE(turning, 6) << "10 degrees, not 350";
  EXPECT_EQ(tank.state, Approach);
  // Exact equality is meant: the turn ends by taking over turnTarget, so no rounding from the
  // single steps remains.
  EXPECT_EQ(tank.heading, tank.turnTarget);
  EXPECT_EQ(tank.pos, before) << "no movement while turning";
  ExpectNear(tank.dir, at350.x, at350.y, 1e-5f);

  // Two degrees off: taken at once, and the movement points at the object, not along the old facing.
  enemyManager.Clear();
  // The list is emptied so that the next HQ is again object 0; the old one would otherwise still
  // be a target.
  objectManager.hqList.clear();
  CEnemy& jeep = VehicleOnPath(6, 1000, 1000);
  const CVector2 at2 = Facing(2);
  AddHq(1000 + 250 * at2.x, 1000 + 250 * at2.y);
  enemyManager.Update(10);
  EXPECT_EQ(jeep.state, Approach);
  EXPECT_NEAR(jeep.heading, 2, 1e-3f);
  CVector2 toHq = objectManager.hqList[0].pos - jeep.pos;
  toHq.Normalize();
  ExpectNear(jeep.dir, toHq.x, toHq.y, 1e-6f);
  for (int i = 0; i < 400; ++i) enemyManager.Update(10);
  EXPECT_EQ(jeep.state, Attack);
  // At 0.05 x 10 = 0.5 units a frame the jeep stops in the first frame inside 100, somewhere
  // between 99.5 and 100. The 150 units take about 300 of the 400 frames.
  EXPECT_NEAR(GetDistance(jeep.pos, objectManager.hqList[0].pos), 99.75f, 0.3f);
}

TEST(EnemyBehaviour, CivilianSeeksARealShelterAndIsCountedApart) {
  for (uint32_t gameType : {uint32_t(GameType::Rescue), uint32_t(GameType::Campaign)}) {
    SCOPED_TRACE(gameType);
    EnemyWorld world("behaviour-civilian");
    campaign.gameType = gameType;
    SetRegion(0, 100, 500, 140, 540, 1);
    SetRegion(1, 1500, 500, 1540, 540);
    // The order matters: the fake is object 0 and the real HQ object 1, the index expected during
    // Approach below.
    AddHq(400, 620, 50, 15);  // a Fake HQ on the way is no shelter
    AddHq(700, 700);
    enemyManager.AddEnemy(0, 0, 0, 0);
    enemyManager.AddEnemy(0, 0, 0, 0);
    // The second civilian is parked far away in PathEnd, so it stays in the list and the loop can
    // wait for the first one to leave.
    enemyManager.enemies[1].pos = CVector2(1800, 1800);
    enemyManager.enemies[1].state = PathEnd;
    int frames = 0;
    while (enemyManager.enemies.size() == 2 && frames < 2000) {
      enemyManager.Update(20);
      ++frames;
      // Once the first civilian is gone, index 0 is the parked one. It is in PathEnd, so the check
      // does not touch it.
      if (enemyManager.enemies[0].state == Approach) {
        EXPECT_EQ(enemyManager.enemies[0].objIdx, 1);
      }
    }
    // Rescued: gone, with its sound; it scores only in the Rescue challenge.
    ASSERT_EQ(enemyManager.enemies.size(), 1u);
    EXPECT_EQ(world.sounds.PlayCount(sndCivillian), 1);
    EXPECT_EQ(campaign.score, gameType == GameType::Rescue ? 1.0f : 0.0f);
    EXPECT_EQ(campaign.mission.civiliansKilled, 0u);
    EXPECT_EQ(campaign.mission.kills, 0u);
    // The other one is killed: a civilian death, not a kill.
    enemyManager.DamageArea(0, CVector2(1800, 1800), 5, 10, false);
    EXPECT_TRUE(enemyManager.enemies.empty());
    EXPECT_EQ(campaign.mission.civiliansKilled, 1u);
    EXPECT_EQ(campaign.mission.kills, 0u);
  }
}

TEST(EnemyBehaviour, CivilianInAttackIsRescuedAfterMoreThanItsReload) {
  EnemyWorld world("behaviour-civilian-wait");
  AddHq(500, 500, 0, 0, 1);  // its shelter fell meanwhile
  CEnemy& c = PlaceEnemy(0, 520, 500, 5);
  c.state = Attack;
  c.objIdx = 0;
  c.reload = 300;
  for (int i = 0; i < 16; ++i) enemyManager.Update(20);  // the timer reaches 320
  EXPECT_EQ(enemyManager.enemies.size(), 1u);
  // The timer is compared before the frame's time is added, and it must be greater than the
  // reload. The 16th update compares 300 with 300 and keeps the civilian; the 17th sees 320 and
  // removes it.
  enemyManager.Update(20);
  EXPECT_TRUE(enemyManager.enemies.empty());
  EXPECT_EQ(world.sounds.PlayCount(sndCivillian), 1);
}

TEST(EnemyBehaviour, AircraftCircleTheirPointClockwiseAndFireOnlyNearAnIntactObject) {
  EnemyWorld world("behaviour-circling", 9);
  AddHq(1000, 1000);
  CEnemy& plane = SpawnAt(15, 200, 1000);
  // With one object the draw can only give 0. The plane circles the midpoint between its spawn
  // point and the object, here (600, 1000) with a radius of 400, so the HQ lies on the far side of
  // the circle.
  ASSERT_EQ(plane.objIdx, 0);
  ExpectNear(plane.target, 600, 1000, 0);
  const float range = plane.attackRange;
  int fired = 0;
  int firedOutOfRange = 0;
  float swept = 0;
  float lastAngle = std::atan2(plane.pos.y - 1000, plane.pos.x - 600);
  const int frames = 700;  // a little more than one turn of 2513 units at 4 units a frame
  for (int i = 0; i < frames; ++i) {
    const int shots = RunEnemies(1, 20);
    fired += shots;
    if (shots && !(GetDistance(plane.pos, CVector2(1000, 1000)) < range)) ++firedOutOfRange;
    const float a = std::atan2(plane.pos.y - 1000, plane.pos.x - 600);
    float d = a - lastAngle;
    // atan2 jumps by a full turn at the negative x axis, and the plane starts exactly there, at
    // pi. Its first step of 4 / 400 = 0.01 gives about -6.27, which the correction turns back into
    // +0.01.
    if (d > 3.14159f) d -= 6.28318f;
    if (d < -3.14159f) d += 6.28318f;
    swept += d;
    lastAngle = a;
  }
  // Each step adds (speed x ms)^2 = 16 to the squared radius.
  EXPECT_NEAR(GetDistance(plane.pos, plane.target), std::sqrt(160000.0f + 16.0f * frames), 1.0f);
  // Clockwise on the screen (y down) is a growing atan2 angle.
  EXPECT_GT(swept, 6.28318f);
  EXPECT_GT(fired, 0);
  EXPECT_EQ(fired % 2, 0) << "two guns";
  EXPECT_EQ(firedOutOfRange, 0);
  EXPECT_EQ(plane.distToTarget, 800.0f) << "kept from its creation";

  // The second run of 700 frames carries the plane past the object once more, so the missing fire
  // comes from the destroyed flag and not from the distance.
  objectManager.hqList[0].destroyed = 1;
  EXPECT_EQ(RunEnemies(frames, 20), 0) << "no fire near a destroyed object";
}

TEST(EnemyBehaviour, KamikazePlaneDivesAtItsObjectEvenARuinAndLeavesWithoutAKill) {
  for (uint8_t destroyed : {uint8_t(0), uint8_t(1)}) {
    EnemyWorld world("behaviour-planek");
    AddHq(1000, 1000, 100, 0, destroyed);
    CEnemy& planek = SpawnAt(16, 400, 200);
    // This plane takes the object itself as its target, not a midpoint, and a destroyed object
    // serves as well.
    EXPECT_EQ(planek.target, objectManager.hqList[0].pos);
    // 1000 units at 0.22 x 20 = 4.4 units a frame; removed within the square root of 800.
    int frames = 0;
    while (!enemyManager.enemies.empty() && frames < 1000) {
      enemyManager.Update(20);
      ++frames;
    }
    EXPECT_TRUE(enemyManager.enemies.empty());
    EXPECT_NEAR(frames, (1000 - std::sqrt(800.0f)) / 4.4f, 1.5f);
    EXPECT_EQ(campaign.mission.kills, 0u);
  }
}

TEST(EnemyBehaviour, HeliFliesToItsObjectHoversAndFires) {
  EnemyWorld world("behaviour-heli", 4);
  SetRegion(0, 100, 100, 140, 140, 1);
  SetRegion(1, 300, 300, 340, 340);
  AddHq(1200, 1000);
  enemyManager.AddEnemy(22, 0, 0, 0);
  CEnemy& heli = enemyManager.enemies[0];
  ASSERT_EQ(heli.state, FollowPath);
  for (int i = 0; i < 600 && heli.state != Attack; ++i) RunEnemies(1, 20);  // 1110 units at 3 a frame
  ASSERT_EQ(heli.state, Attack);
  const CVector2 hover = heli.pos;
  const float dx = hover.x - 1200, dy = hover.y - 1000;
  EXPECT_LT(dx * dx + dy * dy, 80000.0f);
  // A step of about 3 units at a distance of 283 changes the squared distance by about 2 x 283 x
  // 3, so this lower bound shows that the heli stopped in its first frame inside.
  EXPECT_GT(dx * dx + dy * dy, 80000.0f - 2 * 283 * 3.1f);
  const int fired = RunEnemies(100, 20);  // the timer passes 650 in the 34th and 68th frame
  EXPECT_EQ(heli.pos, hover);
  // Two guns in two salvos. A timer already full on arrival would have fired at once and made a
  // third salvo within the 100 frames.
  EXPECT_EQ(fired, 2 * 2);
  EXPECT_GE(heli.frame, 0);
  EXPECT_LE(heli.frame, 7);
}

TEST(EnemyBehaviour, CarrierWhosePathEndsLaunchesJetsFromThere) {
  EnemyWorld world("behaviour-carrier");
  SetRegion(0, 100, 1000, 140, 1040, 1);
  SetRegion(1, 100, 1300, 140, 1340);  // no links: the path ends here
  // The HQ is more than 1600 units from the path, far beyond the carrier's attack range, so only
  // the end of the path can bring it into Attack.
  AddHq(1800, 1300);
  enemyManager.AddEnemy(21, 0, 0, 0);
  CEnemy& carrier = enemyManager.enemies[0];
  int frames = 0;
  while (carrier.state != Attack && frames < 2000) {
    enemyManager.Update(20);
    ++frames;
  }
  ASSERT_EQ(carrier.state, Attack);
  EXPECT_TRUE(engine.math.ColTest_PointQuad(carrier.pos, CVector2(100, 1300), CVector2(140, 1340)));
  const CVector2 stop = carrier.pos;
  for (int i = 0; i < 700; ++i) enemyManager.Update(20);  // 14 s at a reload of 6500 ms
  EXPECT_EQ(carrier.pos, stop);
  // The jets are queued as spawn entries. Nothing updates spawnList in this scene, so each launch
  // stays there to be counted. The 14000 ms hold two reloads of 6500 but not a third.
  ASSERT_EQ(spawnList.entries.size(), 2u);
  for (const CSpawnEntry& s : spawnList.entries) {
    EXPECT_EQ(s.enemyType, 17u);
    EXPECT_EQ(s.region, -1);
    EXPECT_EQ(s.counted, 0);
    EXPECT_EQ(s.count, 1u);
    EXPECT_EQ(s.interval, 1.0f);
    EXPECT_EQ(s.state, 0u);
    EXPECT_EQ(s.x, stop.x);
    EXPECT_EQ(s.y, stop.y);
  }
}

TEST(EnemyBehaviour, ShieldsSpiderDomeUntilAttackAndPulseWearsOffIn500Ms) {
  EnemyWorld world("behaviour-shields");
  AddHq(1000, 1000);
  PlaceEnemy(7, 1500, 1500).shield = 100;
  CEnemy& spider = PlaceEnemy(9, 1000, 1200);
  // The reference is taken after both enemies are in the list, so no later insertion can
  // invalidate it.
  CEnemy& tank = enemyManager.enemies[0];
  spider.shield = 100;
  spider.state = Approach;
  spider.objIdx = 0;
  spider.attackRange = 150;
  spider.speed = 0.04f;
  spider.dir = CVector2(0, -1);
  // A shield of 100 that lasts 500 ms loses 4 in each 20 ms frame: 24 frames leave 4, and the next
  // one uses up the rest.
  for (int i = 0; i < 24; ++i) enemyManager.Update(20);
  EXPECT_EQ(spider.state, Approach);
  EXPECT_EQ(spider.shield, 100.0f) << "its own shield does not wear off";
  EXPECT_GT(tank.shield, 0.0f);
  enemyManager.Update(20);  // 500 ms
  EXPECT_LE(tank.shield, 0.0f);
  for (int i = 0; i < 60 && spider.state != Attack; ++i) enemyManager.Update(20);
  ASSERT_EQ(spider.state, Attack);
  // The loop stops as soon as Attack is set; one update that begins in Attack is needed before the
  // dome is gone.
  enemyManager.Update(20);
  EXPECT_EQ(spider.shield, 0.0f) << "no dome while it attacks";
}

TEST(EnemyBehaviour, DroneKeepsFiringAtRuinsWhileSoldiersGoBackToTheirPath) {
  EnemyWorld world("behaviour-ruins");
  SetRegion(0, 100, 100, 140, 140);
  AddHq(1000, 1000, 0, 0, 1);
  // The order fixes the indices used below: 0 is the drone, 1 the soldier, 2 the tank. The timer
  // of 101 is already past the reload of 100, so all three can fire in the first frame, before two
  // of them leave.
  for (int32_t type : {14, 2, 7}) {
    CEnemy& e = PlaceEnemy(type, 1000, 1300);
    e.state = Attack;
    e.objIdx = 0;
    e.region = 0;
    e.target = CVector2(1000, 1000);
    e.reload = 100;
    e.reloadTimer = 101;
  }
  const int fired = RunEnemies(1, 20);
  EXPECT_EQ(fired, 3) << "each strikes the ruin once";
  EXPECT_EQ(enemyManager.enemies[0].state, Attack);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(enemyManager.enemies[i].state, FollowPath) << "back to the path at once, also a tank";
    EXPECT_TRUE(engine.math.ColTest_PointQuad(enemyManager.enemies[i].target, CVector2(100, 100), CVector2(140, 140)));
  }
  // After the shot the timer restarts at 0; six frames bring it to 120 > 100 and the seventh
  // fires. The other two are walking and add nothing.
  EXPECT_EQ(RunEnemies(7, 20), 1) << "the drone fires on after its reload";
}

TEST(EnemyBehaviour, TruckUnloadsItsWaveOnceAndTheWaveIsNotCounted) {
  EnemyWorld world("behaviour-truck");
  AddHq(1000, 1000);
  CEnemy& truck = PlaceEnemy(10, 1000, 1400);
  truck.state = Attack;
  truck.objIdx = 0;
  for (int i = 0; i < 100; ++i) enemyManager.Update(20);
  // Nine entries after 100 frames show a single unloading, since a second would add nine more. The
  // wave is scattered in a square of 100 units around the truck, upper edges excluded.
  ASSERT_EQ(spawnList.entries.size(), 9u);
  const uint32_t types[] = {5, 5, 2, 2, 2, 1, 1, 1, 1};
  for (size_t i = 0; i < 9; ++i) {
    const CSpawnEntry& s = spawnList.entries[i];
    EXPECT_EQ(s.enemyType, types[i]);
    EXPECT_EQ(s.counted, 0);
    EXPECT_EQ(s.region, -1);
    EXPECT_GE(s.x, 950.0f);
    EXPECT_LT(s.x, 1050.0f);
    EXPECT_GE(s.y, 1350.0f);
    EXPECT_LT(s.y, 1450.0f);
  }
  EXPECT_EQ(enemyManager.enemies[0].state, Attack);
}

TEST(EnemyBehaviour, WithoutPathOrTargetEnemiesStandOrCircleAndNothingBecomesNaN) {
  // Worlds with no objects, only ruins, and objects but no regions; every type, many frames.
  for (int scene = 0; scene < 3; ++scene) {
    SCOPED_TRACE(scene);
    EnemyWorld world("behaviour-no-target", 11);
    if (scene != 2) {
      SetRegion(0, 100, 100, 200, 200, 1);
      SetRegion(1, 900, 900, 1000, 1000, 2);
      SetRegion(2, 1500, 300, 1600, 400);
    }
    if (scene == 1) AddHq(950, 950, 0, 0, 1);
    if (scene == 2) AddHq(1000, 1000, 100, 15);
    for (uint32_t type = 0; type < 24; ++type) {
      enemyManager.AddEnemy(type, 150, 150, scene == 2 ? -1 : 0);
      // In scene 1 this point is exactly where the ruin stands, so distances and directions of
      // zero length occur, the usual source of NaN when normalised.
      enemyManager.AddEnemy(type, 950, 950, -1);
    }
    for (int i = 0; i < 1500; ++i) {
      enemyManager.Update(20);
      bulletManager.Update(20);
      if (scene == 2 && i == 20) objectManager.hqList[0].destroyed = 1;  // their target falls
    }
    for (const CEnemy& e : enemyManager.enemies) {
      SCOPED_TRACE(e.type);
      EXPECT_TRUE(Finite(e.pos));
      EXPECT_TRUE(Finite(e.dir));
      EXPECT_TRUE(std::isfinite(e.heading));
      EXPECT_TRUE(Finite(e.target));
    }
    for (const CBullet& b : bulletManager.shots) EXPECT_TRUE(Finite(b.pos));
    // A stank without an intact object fires no beam (in scene 2 it strikes the fallen object once).
    if (scene != 2) {
      EXPECT_EQ(world.sounds.PlayCount(sndEnergy), 0);
    }
  }
}

TEST(EnemyBehaviour, AnApproachingEnemyWithoutAPathStandsWhenItsObjectFalls) {
  EnemyWorld world("behaviour-no-path");
  AddHq(1000, 1000);
  CEnemy& e = SpawnAt(1, 1000, 1500);
  ASSERT_EQ(e.state, Approach);
  for (int i = 0; i < 10; ++i) enemyManager.Update(20);
  objectManager.hqList[0].destroyed = 1;
  enemyManager.Update(20);
  // With region -1 there is no path to return to, so the enemy ends in PathEnd, unlike the soldier
  // and the tank at the ruin, which had a region.
  EXPECT_EQ(e.state, PathEnd);
  const CVector2 stop = e.pos;
  for (int i = 0; i < 10; ++i) enemyManager.Update(20);
  EXPECT_EQ(e.pos, stop);
}
