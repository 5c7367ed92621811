// The challenge results' callbacks without a window: name entry, when Send online is offered and
// what it sends, and Back (records written, fade to the main menu, game reset).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameRecords.h"
#include "online/HighscoreClient.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/MainMenu.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"

namespace {

struct Submission {
  int32_t index;
  int32_t score;
  std::string name;
};
std::vector<Submission> g_sent;
std::vector<int32_t> g_answers;  // returned in turn

int32_t StandIn(int32_t index, int32_t score, const char* name) {
  g_sent.push_back({index, score, name});
  const int32_t answer = g_answers.empty() ? 1 : g_answers.front();
  if (!g_answers.empty()) g_answers.erase(g_answers.begin());
  return answer;
}

class ResultsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g_sent.clear();
    g_answers.clear();
    submitOnlineScore = StandIn;
    ResetPlayerName();
    onlineResult = 0;
    challengeIndex = 4;
    campaign.score = 1234.9f;
  }
  void TearDown() override { submitOnlineScore = SubmitOnlineScore; }

  void Type(const std::string& keys) {
    for (char c : keys) OnKeyNameEntry(true, c == '<' ? 8u : static_cast<unsigned char>(c));
  }
  // A left press with the mouse on the Send online button (or elsewhere).
  void PressAt(float x, float y, unsigned int button = 1, bool pressed = true) {
    mouseScreen = CVector2(x, y);
    OnMouseChallengeResults(pressed, button, 0, 0);
  }
  void PressSend() { PressAt(850, 650); }

  GameWorld world{"results-screen"};
};

}  // namespace

TEST_F(ResultsScreen, NameEntryKeySequences) {
  struct Case {
    std::string keys;  // '<' is backspace
    const char* name;
    int32_t length;
  };
  const Case cases[] = {
      {"ab<c", "ac         ", 2},
      {"<", "           ", 0},                 // backspace on an empty name
      {"abcdefghijkl", "abcdefghijk", 11},   // the twelfth letter is ignored
      {"abcdefghijkl<x", "abcdefghijx", 11},
      {"z09a", "z09a       ", 4},              // both ends of the letters and digits
      {"AZ /:@[`{\r\t\x1b\x7f-.", "           ", 0},  // upper-case codes and every neighbour of the ranges
      {"bob<<<<", "           ", 0},
  };
  for (const Case& c : cases) {
    ResetPlayerName();
    Type(c.keys);
    EXPECT_EQ(std::string(playerName, 12), std::string(c.name) + '\0') << c.keys;
    EXPECT_EQ(playerNameLength, c.length) << c.keys;
  }

  // Releases change nothing and write nothing; every press logs "Action:  ".
  ResetPlayerName();
  const std::string logBefore = world.GameLog();
  OnKeyNameEntry(false, 'q');
  EXPECT_EQ(playerNameLength, 0);
  Type("q<!");
  EXPECT_EQ(world.GameLog().substr(logBefore.size()), "Action:  Action:  Action:  ");

  // A length outside 0..11 is clamped before the key acts.
  playerNameLength = 40;
  Type("<");
  EXPECT_EQ(playerNameLength, 10);
  playerNameLength = -3;
  Type("k");
  EXPECT_EQ(playerNameLength, 1);
  EXPECT_EQ(playerName[0], 'k');
  EXPECT_EQ(playerName[11], '\0');
}

TEST_F(ResultsScreen, SendOnlineNeedsAScoreAndANameAndStopsAfterAnAnswer) {
  // Nothing without a name, with a name typed and deleted, or without a score.
  PressSend();
  Type("ann<<<");
  PressSend();
  Type("ann");
  campaign.score = 0.0f;
  PressSend();
  campaign.score = -5.0f;
  PressSend();
  EXPECT_TRUE(g_sent.empty());
  EXPECT_TRUE(world.sounds.Played().empty());

  // Other buttons, releases, and the button's edge do nothing either.
  campaign.score = 1234.9f;
  PressAt(850, 650, 3);
  PressAt(850, 650, 1, false);
  PressAt(758, 650);
  PressAt(850, 670);
  EXPECT_TRUE(g_sent.empty());

  // No connection leaves the button; a rank ends it.
  g_answers = {-2, 3};
  PressSend();
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0].index, 4);
  EXPECT_EQ(g_sent[0].score, 1234);
  EXPECT_EQ(g_sent[0].name, "ann        ");
  EXPECT_EQ(onlineResult, -2);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  PressSend();
  EXPECT_EQ(onlineResult, 3);
  PressSend();
  EXPECT_EQ(g_sent.size(), 2u);

  // A failed statement or no rank end it too.
  for (int32_t answer : {-1, -3, 101}) {
    onlineResult = 0;
    g_answers = {answer};
    PressSend();
    PressSend();
    EXPECT_EQ(onlineResult, answer);
  }
  EXPECT_EQ(g_sent.size(), 5u);
}

TEST_F(ResultsScreen, BackWritesAllSixBestScoresFadesToTheMainMenuAndResetsTheGame) {
  mkdir("data", 0755);
  const int32_t best[6] = {10, 0, 300, 40000, 5, 2147483647};
  for (int i = 0; i < 6; ++i) challengeHighscores[i] = best[i];
  Type("ann");
  onlineResult = 2;
  screenState = ScreenState::ChallengeResults;
  PressAt(800, 700);

  std::string bytes;
  for (int32_t b : best) AppendLE(bytes, uint32_t(b), 4);
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3"), bytes);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(fadeFrom, ScreenState::ChallengeResults);
  EXPECT_EQ(fadeTo, ScreenState::MainMenu);
  EXPECT_EQ(engine.input->mouseCallback, &OnMouseMainMenu);
  EXPECT_FALSE(engine.input->keyCallbackSet);
  EXPECT_EQ(onlineResult, 0);
  EXPECT_EQ(campaign.score, 0.0f);
  EXPECT_TRUE(g_sent.empty());
}
