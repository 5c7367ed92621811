// The headless world fixture: sounds recorded in call order through the game's one sound seam.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"

// Played() lists the starts alone, while Events() holds stops too.
TEST(GameWorldFixture, RecordsSoundsInOrderWithDistinctIndices) {
  GameWorld world("game-world-sounds");
  EXPECT_EQ(sndButton, 0);
  EXPECT_EQ(sndRain, 17);
  EXPECT_EQ(musicTracks[MusicTitleSong], 23);
  PlaySample(sndNoCash);
  PlayMusic(MusicGame04);
  SimFrame(16.0f);
  // One event for the sample, six stops because PlayMusic silences the first six tracks before it
  // starts one, and one for the new track: 1 + 6 + 1 = 8.
  ASSERT_EQ(world.sounds.Events().size(), 8u);
  EXPECT_TRUE(world.sounds.Events()[0].play);
  EXPECT_EQ(world.sounds.Events()[0].index, sndNoCash);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(world.sounds.Events()[size_t(1 + i)].play);
    EXPECT_EQ(world.sounds.Events()[size_t(1 + i)].index, musicTracks[i]);
  }
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndNoCash, musicTracks[MusicGame04]}));
  EXPECT_EQ(world.sounds.PlayCount(sndNoCash), 1);
}
