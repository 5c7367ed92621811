// Radio messages: their clocks, the sound once each, their fades, and their removal in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "app/GameAssets.h"
#include "hud/Hud.h"

namespace {

CRadioMessage At(float clock, float start, float duration) {
  CRadioMessage m{};
  m.clock = clock;
  m.start = start;
  m.duration = duration;
  return m;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const CRadioMessage& m : hud.messages) texts.push_back(m.text);
  return texts;
}

}  // namespace

// 10 ms frames advance a clock by exactly 1 unit. A message at start 0, duration 300: shown from the
// first frame, its sound with that frame, fading out from 250, gone in the first update after 300.
TEST(HudMessages, StartZeroMessageRunsItsWholeLife) {
  GameWorld world("hud-msg-life");
  hud.AddMessage(200, 500, 0, 300, 1, "Hello");
  hud.Update(0.0f);  // a fade's frame: the clock stands, 0 has not passed start
  EXPECT_TRUE(world.sounds.Played().empty());
  for (int frame = 1; frame <= 300; ++frame) {
    hud.Update(10.0f);
    ASSERT_EQ(hud.messages.size(), 1u) << frame;
    EXPECT_EQ(hud.messages[0].clock, float(frame));
    float alpha = -1;
    ASSERT_TRUE(RadioMessageAlpha(hud.messages[0], &alpha));
    if (frame <= 250) {
      EXPECT_EQ(alpha, 1.0f) << frame;
    } else if (frame == 275) {
      EXPECT_NEAR(alpha, 0.5f, 1e-5);
    } else if (frame == 300) {
      EXPECT_NEAR(alpha, 0.0f, 1e-5);
    }
  }
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndMessage});
  hud.Update(10.0f);
  EXPECT_TRUE(hud.messages.empty());
  EXPECT_EQ(world.sounds.PlayCount(sndMessage), 1);
}

// Several queued messages: each sound in the first frame past its start, each removal in the first
// frame past start + duration, the rest keeping their order; two that end together go in one update.
TEST(HudMessages, QueuedMessagesComeAndGoInOrder) {
  GameWorld world("hud-msg-queue");
  hud.AddMessage(200, 100, 100, 200, 0, "A");  // sound after 100, ends after 300
  hud.AddMessage(200, 300, 150, 60, 1, "B");   // sound after 150, ends after 210
  hud.AddMessage(200, 500, 0, 30, 2, "C");     // sound after 0, ends after 30
  hud.AddMessage(200, 600, 180, 30, 3, "D");   // ends after 210 with B
  struct Seen {
    int frame;
    std::vector<std::string> texts;
    int sounds;
  };
  std::vector<Seen> changes;
  size_t lastCount = 4;
  int lastSounds = 0;
  for (int frame = 1; frame <= 320; ++frame) {
    hud.Update(10.0f);
    const int sounds = world.sounds.PlayCount(sndMessage);
    if (hud.messages.size() != lastCount || sounds != lastSounds) changes.push_back({frame, Texts(), sounds});
    lastCount = hud.messages.size();
    lastSounds = sounds;
  }
  const std::vector<std::string> all = {"A", "B", "C", "D"};
  const std::vector<Seen> expected = {
      {1, all, 1},                        // C
      {31, {"A", "B", "D"}, 1},           // C gone after 30
      {101, {"A", "B", "D"}, 2},          // A
      {151, {"A", "B", "D"}, 3},          // B
      {181, {"A", "B", "D"}, 4},          // D
      {211, {"A"}, 4},                    // B and D together
      {301, {}, 4},                       // A
  };
  ASSERT_EQ(changes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(changes[i].frame, expected[i].frame);
    EXPECT_EQ(changes[i].texts, expected[i].texts);
    EXPECT_EQ(changes[i].sounds, expected[i].sounds);
  }
}

// The message that moves up into a removed one's place is advanced once, not skipped or doubled.
TEST(HudMessages, RemovalAdvancesTheFollowingMessageOnce) {
  GameWorld world("hud-msg-removal");
  hud.AddMessage(0, 0, 0, 5, 0, "first");
  hud.AddMessage(0, 0, 0, 5, 0, "second");
  hud.AddMessage(0, 0, 0, 500, 0, "third");
  hud.Update(60.0f);  // 6 units: the first two end together
  ASSERT_EQ(Texts(), std::vector<std::string>{"third"});
  EXPECT_EQ(hud.messages[0].clock, 6.0f);
  EXPECT_EQ(world.sounds.PlayCount(sndMessage), 3);  // each had passed its start in this update
}

// Alpha by clock for start 100: nothing up to 50, fading in to 100, full, fading out over the last 50.
// A duration under 50 drops at its start: d = 30 gives 1 - 20 * 0.02 = 0.6 and reaches 0 at start + d.
TEST(HudMessages, AlphaFollowsTheFades) {
  const struct {
    float clock, duration;
    bool drawn;
    float alpha;
  } cases[] = {
      {0, 300, false, 0},    {50, 300, false, 0},  {75, 300, true, 0.5f},  {99, 300, true, 0.98f},
      {100, 300, true, 1},   {200, 300, true, 1},  {349, 300, true, 1},    {350, 300, true, 1},
      {375, 300, true, 0.5f}, {400, 300, true, 0}, {75, 30, true, 0.5f},   {100, 30, true, 0.6f},
      {115, 30, true, 0.3f}, {130, 30, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock << " duration " << c.duration);
    float alpha = -1;
    EXPECT_EQ(RadioMessageAlpha(At(c.clock, 100, c.duration), &alpha), c.drawn);
    if (c.drawn) {
      EXPECT_NEAR(alpha, c.alpha, 1e-4);
    }
  }
}

TEST(HudMessages, AddAndClear) {
  GameWorld world("hud-msg-add");
  const std::string longText(300, 'x');
  hud.AddMessage(10, 20, 30, 40, 3, longText.c_str());
  hud.AddMessage(1, 2, 3, 4, 0, nullptr);
  ASSERT_EQ(hud.messages.size(), 2u);
  const CRadioMessage& m = hud.messages[0];
  EXPECT_EQ(m.x, 10);
  EXPECT_EQ(m.y, 20);
  EXPECT_EQ(m.clock, 0);
  EXPECT_EQ(m.start, 30);
  EXPECT_EQ(m.duration, 40);
  EXPECT_EQ(m.portrait, 3);
  EXPECT_FALSE(m.soundPlayed);
  EXPECT_EQ(std::string(m.text), longText.substr(0, 255));
  EXPECT_STREQ(hud.messages[1].text, "");
  hud.ClearMessages();
  EXPECT_TRUE(hud.messages.empty());
  hud.Update(1000.0f);
  EXPECT_TRUE(world.sounds.Played().empty());
}
