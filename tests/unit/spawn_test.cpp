// The wave scheduler: when waves begin, the release of their enemies, removal, and the wave progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameWorld.h"
#include "world/Campaign.h"
#include "world/SpawnList.h"

namespace {

CSpawnEntry Wave(float start, float interval, uint32_t count, uint8_t counted = 1) {
  CSpawnEntry e{};
  e.start = start;
  e.interval = interval;
  e.count = count;
  e.region = 4;
  e.enemyType = 2;
  e.counted = counted;
  return e;
}

}  // namespace

TEST(SpawnList, ReleasesAfterTheStartFrameOnePerInterval) {
  GameWorld world("spawn-schedule");
  spawnList.entries = {Wave(10, 5, 2)};
  spawnList.percentPerEnemy = 50.0f;
  // 10 ms frames are one wave unit each: the clock passes 10 in frame 11, which only starts the wave;
  // more than 5 units gather in frame 17, and again in frame 23.
  std::vector<int> releases;
  for (int frame = 1; frame <= 30 && !spawnList.entries.empty(); ++frame) {
    const uint32_t before = spawnList.entries[0].spawned;
    spawnList.Update(10.0f);
    if (frame == 10 || frame == 11) {
      EXPECT_EQ(spawnList.entries[0].state, frame == 10 ? 0u : 1u);
    }
    const uint32_t after = spawnList.entries.empty() ? 2 : spawnList.entries[0].spawned;
    if (after != before) releases.push_back(frame);
  }
  EXPECT_EQ(releases, (std::vector<int>{17, 23}));
  EXPECT_TRUE(spawnList.entries.empty());
  EXPECT_FLOAT_EQ(campaign.mission.progress, 100.0f);
  EXPECT_FLOAT_EQ(spawnList.elapsed, 23.0f);
}

TEST(SpawnList, OnePerFrameAndTheNextEntryInTheSamePass) {
  GameWorld world("spawn-pass");
  CSpawnEntry last = Wave(0, 1, 1);
  last.state = 1;
  CSpawnEntry next = Wave(0, 1, 3, 0);
  next.state = 1;
  spawnList.entries = {last, next};
  spawnList.percentPerEnemy = 10.0f;
  spawnList.Update(1000.0f);  // 100 units: still one enemy per wave
  ASSERT_EQ(spawnList.entries.size(), 1u);
  EXPECT_EQ(spawnList.entries[0].spawned, 1u);  // moved into the removed entry's place, handled at once
  EXPECT_EQ(spawnList.entries[0].timer, 0.0f);   // the surplus is dropped
  EXPECT_FLOAT_EQ(campaign.mission.progress, 10.0f);  // uncounted waves never move the progress
  spawnList.Update(5.0f);                            // 0.5 units: not above the interval
  EXPECT_EQ(spawnList.entries[0].spawned, 1u);
  EXPECT_FLOAT_EQ(spawnList.entries[0].timer, 0.5f);
}

TEST(SpawnList, CountZeroWaves) {
  GameWorld world("spawn-count-zero");
  // Interval 0: the first releasing frame frees one enemy; as the only counted one it completes the waves.
  spawnList.entries = {Wave(0, 0, 0)};
  spawnList.percentPerEnemy = std::numeric_limits<float>::infinity();
  spawnList.Update(16.0f);
  EXPECT_EQ(spawnList.entries.size(), 1u);
  spawnList.Update(16.0f);
  EXPECT_TRUE(spawnList.entries.empty());
  EXPECT_TRUE(std::isinf(campaign.mission.progress));
  // A longer interval: removed in its first releasing frame without a release.
  campaign.mission.progress = 0.0f;
  spawnList.entries = {Wave(0, 50, 0)};
  spawnList.percentPerEnemy = 100.0f;
  spawnList.Update(16.0f);
  spawnList.Update(16.0f);
  EXPECT_TRUE(spawnList.entries.empty());
  EXPECT_EQ(campaign.mission.progress, 0.0f);
}

TEST(SpawnList, HundredEnemiesInFiveWavesReachTheWholeProgress) {
  GameWorld world("spawn-hundred");
  for (int i = 0; i < 5; ++i) spawnList.entries.push_back(Wave(float(i * 10), 2, 20));
  spawnList.percentPerEnemy = 1.0f;
  int frames = 0;
  while (!spawnList.entries.empty() && frames < 10000) {
    spawnList.Update(10.0f);
    ++frames;
  }
  EXPECT_FLOAT_EQ(campaign.mission.progress, 100.0f);
  // 1000 counted enemies: the float sum passes 99 only with enemy 991.
  ResetWorldGlobals();
  spawnList.entries = {Wave(0, 0, 1000)};
  spawnList.percentPerEnemy = 100.0f / 1000.0f;
  spawnList.Update(1.0f);
  int released = 0;
  while (campaign.mission.progress < 99.0f && released < 2000) {
    spawnList.Update(1.0f);
    ++released;
  }
  EXPECT_EQ(released, 991);
}

TEST(SpawnList, ResetEmptiesTheList) {
  CSpawnList list;
  list.entries = {Wave(0, 1, 1), Wave(0, 1, 1)};
  list.percentPerEnemy = 3.0f;
  list.elapsed = 40.0f;
  list.Reset();
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(list.percentPerEnemy, 0.0f);
  EXPECT_EQ(list.elapsed, 0.0f);
}
