// A small operation played headless with fixed frames: waves on schedule, the progress, and both ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "mission_fixtures.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"

namespace {

// Two waves: three enemies from 100 ms on, 50 ms apart; two from 400 ms on, 100 ms apart.
const char kOperation[] =
    "NUM_MISSIONS 1\n"
    "START_MISSION 0\n"
    "TILES run.map\n"
    "TITLE Hold the bridge\n"
    "CASHA 500\n"
    "CASHB 100\n"
    "MSG 0 100 100 0 100 Incoming!\n"
    "SPAWN 3 0 10 5 3\n"
    "SPAWN 1 1 40 10 2\n";

// The operation's map as the editor writes it: two HQs and two regions in the north-west.
std::string RunMapBytes() {
  NewMapDocument();
  g_objects128 = {Building(0, 300, 300, 100), Building(0, 600, 300, 100)};
  for (int r = 0; r < 2; ++r) {
    g_regions[r].topLeft = CVector2(64.0f + 256.0f * r, 64.0f);
    g_regions[r].bottomRight = CVector2(192.0f + 256.0f * r, 192.0f);
    for (int32_t& link : g_regions[r].links) link = kNoLink;
  }
  const std::vector<unsigned char> bytes = MapFileBytes();
  return std::string(bytes.begin(), bytes.end());
}

struct Trace {
  std::vector<int> releaseFrames;   // frames in which a counted enemy was released
  std::vector<float> progress;      // the progress after each of those frames
  int endFrame = -1;                // frame in which the mission-over step ran
  bool operator==(const Trace& o) const {
    return releaseFrames == o.releaseFrames && progress == o.progress && endFrame == o.endFrame;
  }
};

// Plays the operation in 10 ms frames; loseAtFrame > 0 destroys both HQs in that frame.
Trace Play(int loseAtFrame) {
  Trace t;
  WriteGamePack("Run.dp3", {{"run.op", kOperation}, {"run.map", RunMapBytes()}});
  campaign.gameType = GameType::Campaign;
  EXPECT_TRUE(campaign.mission.LoadOperation(0, "run.op", "Run.dp3"));
  EXPECT_EQ(objectManager.hqList.size(), 2u);
  EXPECT_EQ(campaign.mission.intactHQs, 2u);
  EXPECT_EQ(campaign.tileMap.regions[1].topLeft.x, 320.0f);
  campaign.SaveCheckpoint();
  screenState = ScreenState::Game;

  for (int frame = 1; frame <= 2000 && screenState == ScreenState::Game; ++frame) {
    const float before = campaign.mission.progress;
    if (frame == loseAtFrame) {
      campaign.mission.DamageBuildingAt(CVector2(300, 300), 150);  // stands in for enemy fire
      campaign.mission.DamageBuildingAt(CVector2(600, 300), 150);
    }
    SimFrame(10.0f);
    if (campaign.mission.progress != before && screenState == ScreenState::Game) {
      t.releaseFrames.push_back(frame);
      t.progress.push_back(campaign.mission.progress);
    }
    enemyManager.enemies.clear();  // the turrets' part: every released enemy is shot at once
    if (screenState != ScreenState::Game) t.endFrame = frame;
  }
  return t;
}

}  // namespace

TEST(MissionRun, WavesOnScheduleThenVictory) {
  Trace first;
  {
    GameWorld world("mission-run-first", 7);
    first = Play(0);
  }
  GameWorld world("mission-run-won", 7);
  const Trace t = Play(0);
  EXPECT_TRUE(t == first);  // the same seed and frames give the same run
  // The first wave starts in frame 11 and releases after 6 more units, then every 6;
  // the second starts in frame 41 and releases after 11 units.
  EXPECT_EQ(t.releaseFrames, (std::vector<int>{17, 23, 29, 52, 63}));
  EXPECT_EQ(t.progress, (std::vector<float>{20, 40, 60, 80, 100}));
  // Frame 64 finds the field empty at full progress; the 2.5 s fade takes 250 frames, the next one ends it.
  EXPECT_GE(t.endFrame, 64 + 250);
  EXPECT_LE(t.endFrame, 64 + 252);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
  EXPECT_EQ(campaign.mission.ended, 0);
  EXPECT_EQ(campaign.cash, 600);
  EXPECT_TRUE(spawnList.entries.empty());
}

TEST(MissionRun, LosingBothHqsEndsItAsLost) {
  GameWorld world("mission-run-lost", 7);
  const Trace t = Play(20);
  EXPECT_EQ(t.releaseFrames, (std::vector<int>{17, 23, 29, 52, 63}));  // waves go on during the end fade
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.endReason, MissionEndReason::LastHqLost);  // also the second HQ: the last wins
  EXPECT_EQ(campaign.hqsLost, 2u);
  EXPECT_GE(t.endFrame, 20 + 250);
  EXPECT_LE(t.endFrame, 20 + 252);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
  EXPECT_EQ(campaign.cash, 600);  // the bonus is paid after a loss too
  EXPECT_TRUE(spawnList.entries.empty());

  campaign.RestoreCheckpoint();  // Retry: the cash and the HQ count of the mission's start
  EXPECT_EQ(campaign.cash, 500);
  EXPECT_EQ(campaign.hqsLost, 0u);
}
