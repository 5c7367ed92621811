// Scenes where enemies, shots, props, mines and the wave scheduler meet, run through whole world frames.
#include <gtest/gtest.h>

#include "app/GameAssets.h"
#include "enemy_fixtures.h"
#include "world/EffectManager.h"
#include "world/SpawnList.h"

namespace {

using namespace EnemyState;

// A tank that only counts its frames: in Attack with a reload it never reaches.
CEnemy& FrameCounter(float x, float y) {
  CEnemy& e = PlaceEnemy(7, x, y);
  e.state = Attack;
  e.objIdx = 0;
  e.reload = 1e9f;
  return e;
}

CEnemy& ReadyStank(float x, float y, float health) {
  CEnemy& e = PlaceEnemy(23, x, y, health);
  e.halfSize = 32;
  e.state = Attack;
  e.objIdx = 0;
  e.target = objectManager.hqList[0].pos;
  e.reload = 100;
  e.reloadTimer = 101;
  return e;
}

}  // namespace

TEST(EnemyScene, StankBeamSetsOffABarrelThatKillsEnemiesAroundItWhileThePassGoesOn) {
  EnemyWorld world("scene-beam-barrel");
  AddHq(1000, 1000);
  AddProp(1010, 1000, 5);         // a barrel beside the HQ's centre, where the beam ends
  PlaceEnemy(1, 1040, 1000, 8);   // dies in the blast, before the stank in the list
  FrameCounter(1500, 1500);
  ReadyStank(1000, 1260, 90);
  PlaceEnemy(1, 1010, 1040, 8);   // dies in the blast, after the stank
  FrameCounter(1500, 1600);
  enemyManager.Update(20);

  EXPECT_TRUE(objectManager.props32[0].destroyed);
  EXPECT_NEAR(objectManager.hqList[0].health, 100 - 18, 1e-4f);
  EXPECT_EQ(campaign.mission.kills, 2u);
  ASSERT_EQ(enemyManager.enemies.size(), 3u);
  const CEnemy& before = enemyManager.enemies[0];
  const CEnemy& stank = enemyManager.enemies[1];
  const CEnemy& after = enemyManager.enemies[2];
  EXPECT_EQ(before.reloadTimer, 20.0f) << "stepped once";
  EXPECT_EQ(stank.type, 23);
  EXPECT_EQ(stank.reloadTimer, 0.0f);
  EXPECT_EQ(stank.frame, 1);
  EXPECT_EQ(after.reloadTimer, 20.0f) << "stepped once, not skipped";
  EXPECT_EQ(after.frame, 0);
  EXPECT_EQ(enemyManager.walkIndex, -1);
}

TEST(EnemyScene, StankKilledByTheBarrelItsBeamSetOffIsNotTouchedAgain) {
  EnemyWorld world("scene-beam-self");
  AddHq(1000, 1000);
  AddProp(1010, 1000, 5);
  ReadyStank(1050, 1000, 5);  // 40 from the barrel: its blast deals the stank 0.2 x 35
  FrameCounter(1500, 1600);
  enemyManager.Update(20);
  ASSERT_EQ(enemyManager.enemies.size(), 1u);
  EXPECT_EQ(enemyManager.enemies[0].type, 7);
  EXPECT_EQ(enemyManager.enemies[0].reloadTimer, 20.0f);
  EXPECT_EQ(enemyManager.enemies[0].frame, 0);
  EXPECT_EQ(campaign.mission.kills, 1u);
}

TEST(EnemyScene, MineGoesOffUnderASoldierOnItsPath) {
  EnemyWorld world("scene-mine", 6);
  SetRegion(0, 100, 500, 120, 520, 1);
  SetRegion(1, 1000, 500, 1020, 520);
  AddHq(1000, 1900);
  bulletManager.AddShot(CVector2(560, 510), CVector2(), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
  bulletManager.AddShot(CVector2(1500, 1500), CVector2(), CVector2(9, 9), 0, 10, CVector2(), 0, 60, 1);
  enemyManager.AddEnemy(1, 0, 0, 0);
  float xAtBlast = 0;
  for (int i = 0; i < 1000 && !enemyManager.enemies.empty(); ++i) {
    xAtBlast = enemyManager.enemies[0].pos.x;
    SimFrame(20);
  }
  EXPECT_TRUE(enemyManager.enemies.empty());
  // The blast came in the first frame it was within 20 of the mine (a frame moves it 1 unit).
  EXPECT_GT(xAtBlast, 538.0f);
  EXPECT_LT(xAtBlast, 543.0f);
  ASSERT_EQ(bulletManager.mines.size(), 1u);
  EXPECT_EQ(bulletManager.mines[0].type, 10) << "the other mine stays";
  EXPECT_EQ(campaign.mission.kills, 1u);
  EXPECT_EQ(world.sounds.PlayCount(sndExplosionMini), 1);
  EXPECT_EQ(world.sounds.PlayCount(sndSplatter), 1);
}

TEST(EnemyScene, CarrierLaunchesJetsThroughTheWaveScheduler) {
  EnemyWorld world("scene-carrier-jets", 2);
  AddHq(1000, 1000);
  CEnemy& carrier = PlaceEnemy(21, 300, 1000, 1800);
  carrier.state = Attack;
  carrier.reload = 6500;
  carrier.reloadTimer = 6501;
  // Frame 1 orders the jet, frame 2 starts its entry, frame 3 releases it.
  for (int i = 0; i < 3; ++i) SimFrame(20);
  ASSERT_EQ(enemyManager.enemies.size(), 2u);
  const CEnemy& jet = enemyManager.enemies[1];
  EXPECT_EQ(jet.type, 17);
  EXPECT_EQ(jet.objIdx, 0);
  ExpectNear(jet.target, 650, 1000, 1e-3f);
  EXPECT_LT(GetDistance(jet.pos, CVector2(300, 1000)), 10.0f);
  EXPECT_TRUE(spawnList.entries.empty());
  EXPECT_EQ(campaign.mission.progress, 0.0f) << "launched jets are not counted";
  EXPECT_EQ(enemyManager.enemies[0].frame, 1);
}
