// Whole missions of a test operation in the real game: won by the turrets, lost when the HQ falls,
// and given up in the quit dialog; each ends on the mission results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FrameDriver.h"
#include "GameScreenScene.h"
#include "app/GameApp.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/TurretManager.h"

namespace {

// Pixels of the HUD's progress bar row that differ from the empty bar.
int ProgressPixels(const Frame& f, const Frame& empty) {
  int n = 0;
  for (int x = 402; x < 660; ++x) n += !(f.At(x, 18) == empty.At(x, 18));
  return n;
}

}  // namespace

TEST(GameScreenMissionE2E, TurretsWinTheMissionWhileTheHudCounts) {
  FrameDriver d("gamescreen-mission-won");
  ASSERT_TRUE(d.StartUp());
  WriteSceneOperation("SPAWN 1 0 50 60 6\nSPAWN 6 0 300 150 3\nSPAWN 7 0 700 200 2\n",
                      "MSG 0 200 560 0 300 Incoming!\n");
  const std::vector<PlacedTurret> turrets = {{6, 9, 15},  {7, 11, 20}, {9, 13, 15}, {6, 15, 20}, {7, 17, 15},
                                             {9, 19, 20}, {3, 21, 15}, {10, 10, 20}, {12, 12, 20}};
  ASSERT_TRUE(StartSceneMission(d, turrets));
  EXPECT_EQ(campaign.cash, 1000);
  ASSERT_EQ(spawnList.entries.size(), 3u);
  d.RunFrames(1, 25.0f);
  const Frame start = d.LastFrame();
  EXPECT_EQ(campaign.mission.progress, 0.0f);

  size_t mostEnemies = 0;
  int turnedAutomatics = 0, shotFrames = 0, clicks = 0, fired = 0;
  float barProgress = -1;
  int barPixels = 0;
  bool shotTaken = false;
  int frames = 0;
  for (; frames < 3000 && screenState == ScreenState::Game; ++frames) {
    d.RunFrames(1, 25.0f);
    mostEnemies = std::max(mostEnemies, enemyManager.enemies.size());
    shotFrames += !bulletManager.shots.empty();
    if (frames == 200) {
      for (const CTurret& t : turretManager.turrets) turnedAutomatics += t.type >= 6 && t.type <= 9 && t.heading != 45.0f;
      barProgress = campaign.mission.progress;
      barPixels = ProgressPixels(d.LastFrame(), start);
    }
    if (!shotTaken && enemyManager.enemies.size() >= 4) {
      d.Screenshot(d.RunPath("mission-fight.png"));
      shotTaken = true;
    }
    // The triggered turrets, once ready, fire at the first enemy: the artillery by the left button,
    // the railgun by the right.
    const CTurret& artillery = turretManager.turrets[7];
    const CTurret& railgun = turretManager.turrets[8];
    if (clicks < 6 && !enemyManager.enemies.empty() && artillery.reloadTimer < 0 && railgun.reloadTimer < 0) {
      const CEnemy& e = enemyManager.enemies[0];
      const int sx = int(e.pos.x + scrollOffset.x), sy = int(e.pos.y + scrollOffset.y);
      if (sx > 160 && sx < 1000 && sy > 160 && sy < 740) {
        d.MoveMouse(sx, sy);
        d.RunFrames(1, 25.0f);
        d.Click(sx, sy, clicks % 2 ? 3 : 1);
        d.RunFrames(1, 25.0f);
        fired += (clicks % 2 ? railgun : artillery).reloadTimer > 0;
        ++clicks;
      }
    }
  }
  ASSERT_EQ(screenState, ScreenState::MissionResults) << "after " << frames << " frames";
  EXPECT_GE(mostEnemies, 2u);
  EXPECT_EQ(turnedAutomatics, 6);
  EXPECT_GT(shotFrames, 100);
  EXPECT_GE(clicks, 2);
  EXPECT_EQ(fired, clicks);
  EXPECT_EQ(campaign.mission.kills, 11u);
  EXPECT_EQ(campaign.mission.ended, 0);
  EXPECT_GE(campaign.mission.progress, 99.0f);
  EXPECT_EQ(campaign.cash, 1250);  // the bonus
  EXPECT_EQ(objectManager.hqList.size(), 1u);
  EXPECT_FALSE(objectManager.hqList[0].destroyed);
  EXPECT_TRUE(enemyManager.enemies.empty());
  EXPECT_EQ(turretManager.turrets.size(), turrets.size());  // turrets stay after a mission
  // The HUD's bar had grown by 2.5 pixels per percent when a fifth of the frames had run.
  EXPECT_GT(barProgress, 0.0f);
  EXPECT_NEAR(barPixels, barProgress * 2.5f, 6);
  EXPECT_NE(d.GameLog().find("Mission over! Game type is 0.\n"), std::string::npos);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(GameScreenMissionE2E, MissionIsLostWhenTheHqFallsAfterARedEndFade) {
  FrameDriver d("gamescreen-mission-lost");
  ASSERT_TRUE(d.StartUp());
  WriteSceneOperation("SPAWN 6 0 10 30 6\n", "", 20);
  ASSERT_TRUE(StartSceneMission(d, {}));
  d.RunFrames(1, 40.0f);
  const Frame start = d.LastFrame();
  int frames = 0;
  while (frames < 3000 && !campaign.mission.ended) {
    d.RunFrames(1, 40.0f);
    ++frames;
  }
  ASSERT_EQ(campaign.mission.ended, 1) << "the HQ stood " << frames << " frames";
  EXPECT_TRUE(objectManager.hqList[0].destroyed);
  EXPECT_EQ(campaign.endReason, uint32_t(MissionEndReason::LastHqLost));
  // Half way through the 2.5-second fade the view is tinted red, and the battle goes on.
  d.RunFrames(31, 40.0f);
  ASSERT_EQ(screenState, ScreenState::Game);
  EXPECT_NEAR(campaign.mission.endFade, 50.0f, 2.0f);
  const Rgb open = start.At(800, 650), tinted = d.ReadPixel(800, 650);
  EXPECT_GT(tinted.r, tinted.g + 40);
  EXPECT_LT(tinted.g, open.g);
  d.Screenshot(d.RunPath("mission-lost-tint.png"));
  EXPECT_FALSE(enemyManager.enemies.empty());
  EXPECT_TRUE(d.RunUntil([] { return screenState == ScreenState::MissionResults; }, 40, 40.0f));
  EXPECT_EQ(campaign.cash, 1250);  // the bonus also after a loss
  EXPECT_TRUE(enemyManager.enemies.empty());
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(GameScreenMissionE2E, YesInTheQuitDialogEndsTheMissionAtOnce) {
  FrameDriver d("gamescreen-mission-quit");
  ASSERT_TRUE(d.StartUp());
  WriteSceneOperation("SPAWN 7 0 10 50 5\n");
  ASSERT_TRUE(StartSceneMission(d, {{6, 9, 15}}));
  d.RunFrames(80, 25.0f);
  ASSERT_FALSE(enemyManager.enemies.empty());
  d.Key(27);
  d.RunFrames(1, 25.0f);
  ASSERT_EQ(screenState, ScreenState::QuitDialog);
  const size_t enemies = enemyManager.enemies.size();
  const float clock = spawnList.elapsed;
  d.MoveMouse(430, 355);
  d.RunFrames(20, 25.0f);  // the world stands still behind the dialog
  EXPECT_EQ(enemyManager.enemies.size(), enemies);
  EXPECT_EQ(spawnList.elapsed, clock);
  d.Key(27);  // the dialog has no key callback
  d.RunFrames(1, 25.0f);
  EXPECT_EQ(screenState, ScreenState::QuitDialog);
  d.Click(430, 355);
  d.RunFrames(1, 25.0f);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
  EXPECT_EQ(campaign.endReason, uint32_t(MissionEndReason::PlayerQuit));
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.mission.endFade, -1.0f);
  EXPECT_TRUE(enemyManager.enemies.empty());
  EXPECT_EQ(d.ShutDown(), 0);
}
