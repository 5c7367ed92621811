// The real game under Xvfb on the challenge results with the real MariaDB test server: a name
// typed, Send online while the server cannot be reached (text 110, the button stays), the retry
// once it can (the rank, the row on the server, the button gone), and Back to the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../unit/online_test_db.h"
#include "FrameDriver.h"
#include "core/GameConfig.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"

namespace {

// Pixels in a rectangle of the last frame close to a text colour.
int Coloured(const FrameDriver& d, int x1, int x2, int y1, int y2, Rgb colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const Rgb p = d.ReadPixel(x, y);
      n += std::abs(p.r - colour.r) < 40 && std::abs(p.g - colour.g) < 40 && std::abs(p.b - colour.b) < 40;
    }
  return n;
}

const Rgb kRed = {255, 0, 0};
const Rgb kGreen = {0, 255, 0};
const Rgb kHoverYellow = {255, 255, 25};

}  // namespace

TEST(OnlineE2E, SendWhileTheServerIsDownShowsTheFailureAndTheRetryShowsTheRank) {
  FrameDriver d("online-results");
  OnlineTestDb db;
  if (!db.Open(d.Folder())) {
    if (std::getenv("BK3_TEST_DB_HOME")) FAIL() << db.error;
    GTEST_SKIP() << db.error;
  }
  ASSERT_TRUE(db.Seed(2, {900, 500})) << db.error;
  ASSERT_TRUE(d.StartUp());
  gameConfig.english = 1;
  campaign.gameType = GameType::Survival;
  challengeIndex = 2;
  campaign.score = 777.9f;
  campaign.MissionOver();
  ASSERT_EQ(screenState, ScreenState::ChallengeResults);

  // No Send online before a name is typed.
  d.MoveMouse(850, 650);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(Coloured(d, 758, 950, 632, 668, kHoverYellow), 0);
  for (char c : std::string("ann")) d.Key(static_cast<unsigned char>(c));
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(std::string(playerName), "ann        ");
  EXPECT_GT(Coloured(d, 758, 950, 632, 668, kHoverYellow), 200);

  db.SetGameOptions("port=1");  // nothing listens there
  d.Click(850, 650);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(onlineResult, -2);
  EXPECT_GT(Coloured(d, 100, 560, 500, 532, kRed), 200);           // "Data could not be sent!"
  EXPECT_GT(Coloured(d, 758, 950, 632, 668, kHoverYellow), 200);   // Send online is still there
  EXPECT_TRUE(db.Rows(2).size() == 2u);

  db.SetGameOptions("");
  d.Click(850, 650);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(onlineResult, 2);
  EXPECT_EQ(Coloured(d, 100, 560, 500, 532, kRed), 0);
  EXPECT_GT(Coloured(d, 100, 560, 500, 590, kGreen), 200);          // sent, and the rank
  EXPECT_EQ(Coloured(d, 758, 950, 632, 668, kHoverYellow), 0);      // no second send
  const auto rows = db.Rows(2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].score, 777);
  EXPECT_EQ(rows[1].name, "ann        ");
  d.Click(850, 650);
  EXPECT_EQ(db.Rows(2).size(), 3u);

  d.MoveMouse(800, 710);
  d.RunFrames(1, 16.0f);
  d.Click(800, 710);
  EXPECT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));
  EXPECT_EQ(onlineResult, 0);
  const std::string best = d.ReadRunFile("data/ChallengeHS.bk3");
  ASSERT_EQ(best.size(), 24u);
  EXPECT_EQ(best.substr(8, 4), std::string("\x09\x03\0\0", 4));  // 777 for Survival1
  EXPECT_EQ(d.ShutDown(), 0);
}
