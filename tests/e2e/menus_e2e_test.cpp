// The menus, selections and campaign screens in the real game under Xvfb, on a test campaign:
// a campaign played from the main menu to the savegame, a veteran mission, the challenge scores,
// self-made packs, the story image cache, and the highlights and marks checked at chosen pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ByteOrder.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "FrameDriver.h"
#include "MenusCampaign.h"
#include "app/GameApp.h"
#include "core/GameRecords.h"
#include "screens/ScreenStates.h"
#include "screens/SelfmadeSelect.h"
#include "screens/VeteranSelect.h"
#include "world/Campaign.h"
#include "world/TurretManager.h"

namespace {

// Pixels of a rectangle of the last frame that pass a test.
int Count(const FrameDriver& d, int x1, int x2, int y1, int y2, const std::function<bool(Rgb)>& test) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += test(d.ReadPixel(x, y)) ? 1 : 0;
  return n;
}
bool Yellow(Rgb c) { return c.r > 200 && c.g > 200 && c.b < 90; }
bool Red(Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool Green(Rgb c) { return c.g > 150 && c.r < 120 && c.b < 120; }
bool White(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
// Lit pixels of the results' "Mission: n of m" line, and of the kills line below it.
int MissionLinePixels(const FrameDriver& d) { return Count(d, 330, 740, 312, 346, White); }
int KillsLinePixels(const FrameDriver& d) { return Count(d, 390, 740, 352, 386, White); }
// The mean colour of a rectangle.
Rgb Mean(const FrameDriver& d, int x1, int x2, int y1, int y2) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const Rgb c = d.ReadPixel(x, y);
      r += c.r, g += c.g, b += c.b, ++n;
    }
  return {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)};
}
// Left and right end of the pixels that pass a test in a rectangle (-1 when none).
std::pair<int, int> Extent(const FrameDriver& d, int x1, int x2, int y1, int y2, const std::function<bool(Rgb)>& test) {
  int lo = -1, hi = -1;
  for (int x = x1; x < x2; ++x)
    for (int y = y1; y < y2; ++y)
      if (test(d.ReadPixel(x, y))) {
        if (lo < 0) lo = x;
        hi = x;
        break;
      }
  return {lo, hi};
}

void StartIn(FrameDriver& d, bool english) {
  d.WriteData("BK3Config.cfg", MenusConfigBytes(english));
  ASSERT_TRUE(WriteMenusMainCampaign(d));
  ASSERT_TRUE(d.StartUp());
  d.RunFrames(2, 16.0f);
}

// From the main menu through "Start game" to the mode menu, then its item.
void ChooseMode(FrameDriver& d, int item) {
  MenusClick(d, 512, 384);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::ModeMenu);
  MenusClick(d, 512, 384 + 73 * item);
  ASSERT_TRUE(MenusSettle(d));
}

TEST(MenusE2E, HoveredItemsAreYellowTheOthersRed) {
  FrameDriver d("menus-highlight");
  d.WriteData("BK3Config.cfg", MenusConfigBytes(true, false));  // no hover particles over the texts
  ASSERT_TRUE(d.StartUp());
  for (int item = 0; item < 5; ++item) {
    MenusPoint(d, 500, 384 + 73 * item);
    d.RunFrames(1, 16.0f);
    for (int other = 0; other < 5; ++other) {
      const int top = 368 + 73 * other;
      const int yellow = Count(d, 384, 640, top, top + 32, Yellow);
      const int red = Count(d, 384, 640, top, top + 32, Red);
      if (other == item) {
        EXPECT_GT(yellow, 150) << item;
        EXPECT_EQ(red, 0) << item;
      } else {
        EXPECT_EQ(yellow, 0) << item << " " << other;
        EXPECT_GT(red, 150) << item << " " << other;
      }
    }
  }
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(Count(d, 384, 640, 368, 692, Yellow), 0);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(MenusE2E, VeteranMissionSetsItsMark) {
  FrameDriver d("menus-veteran");
  d.WriteData("VeteranDone.bk3", std::string("\0\1\0\0\0\0\0\0", 8));
  StartIn(d, false);
  ChooseMode(d, 1);
  ASSERT_EQ(screenState, ScreenState::VeteranSelect);
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  const Rgb unhovered = Mean(d, 540, 662, 234, 356);
  MenusPoint(d, 600, 300);  // preview 2 hovered: untinted
  d.RunFrames(1, 16.0f);
  // Preview 1 wears the green frame of its mark, preview 3 neither mark nor highlight.
  EXPECT_GT(Count(d, 360, 487, 232, 359, Green), 400);
  EXPECT_EQ(Count(d, 716, 843, 232, 359, Green), 0);
  const Rgb hovered = Mean(d, 540, 662, 234, 356), tinted = Mean(d, 718, 840, 234, 356);
  // A map keeps its green untinted (grass, earth, rock, water alike); the red tint leaves little of it,
  // on the same preview before the mouse came and on the one beside it.
  EXPECT_GT(2 * hovered.g, hovered.r);
  EXPECT_GT(hovered.g, 2 * unhovered.g);
  EXPECT_GT(unhovered.r, 2 * unhovered.g);
  EXPECT_GT(tinted.r, 2 * tinted.g);

  MenusClick(d, 780, 300);  // preview 3
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::Shop);
  EXPECT_EQ(veteranIndex, 3);
  EXPECT_EQ(campaign.gameType, GameType::Veteran);
  ASSERT_TRUE(MenusStartMission(d, true));
  ASSERT_TRUE(MenusWinMission(d, ScreenState::VeteranSelect));
  EXPECT_EQ(d.ReadRunFile("data/VeteranDone.bk3"), std::string("\0\1\0\1\0\0\0\0", 8));
  MenusPoint(d, 100, 700);
  d.RunFrames(1, 16.0f);
  EXPECT_GT(Count(d, 716, 843, 232, 359, Green), 400);  // the new mark
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(MenusE2E, ChallengeSelectionShowsTheBestScores) {
  FrameDriver d("menus-challenges");
  const uint32_t scores[6] = {1520, 0, 33815, 120, 5000, 7};
  std::string bytes;
  for (uint32_t v : scores) AppendLE(bytes, v, 4);
  d.WriteData("ChallengeHS.bk3", bytes);
  StartIn(d, true);
  ChooseMode(d, 2);
  ASSERT_EQ(screenState, ScreenState::ChallengeSelect);
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  for (int i = 0; i < 6; ++i) {
    const int cx = 275 + 245 * (i / 2), y = 327 + 226 * (i % 2);
    const auto extent = Extent(d, cx - 80, cx + 80, y + 4, y + 26, Red);
    const float width = engine.video->text.GetStringWidth(scores[i], 28.0f);
    ASSERT_GE(extent.first, 0) << i;  // a zero too
    // The inked extent is the advance less the glyphs' side bearings.
    EXPECT_LE(extent.second - extent.first, width) << i;
    EXPECT_GE(extent.second - extent.first, width - 12.0f) << i;
    EXPECT_NEAR((extent.first + extent.second) / 2.0f, float(cx), 5.0f) << i;
  }
  // ESC leaves for the mode menu; held during the fade back in, it does nothing.
  MenusHoldEscape(d);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::ModeMenu);
  MenusClick(d, 512, 530);
  // The second half of the fade draws the selection itself, which polls ESC.
  ASSERT_TRUE(d.RunUntil([] { return fadeTimer > 10.0f; }, 50, 16.0f));
  ASSERT_EQ(screenState, ScreenState::Fade);
  MenusHoldEscape(d);
  ASSERT_TRUE(MenusSettle(d));
  EXPECT_EQ(screenState, ScreenState::ChallengeSelect);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(MenusE2E, CampaignFromTheMainMenuToTheSavegame) {
  FrameDriver d("menus-campaign");
  StartIn(d, true);
  ChooseMode(d, 0);
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  ASSERT_EQ(campaign.entries.size(), 5u);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), std::string(1, '\0'));

  // The intro story: its image where the story puts it, then back on the map with entry 2 open.
  MenusClick(d, kMenusEntryPoints[0][0], kMenusEntryPoints[0][1]);
  ASSERT_EQ(screenState, ScreenState::Story);
  MenusPoint(d, 1000, 740);
  d.RunFrames(5, 16.0f);
  const Rgb mark = d.ReadPixel(kMenusStoryMarkPoint[0], kMenusStoryMarkPoint[1]);
  EXPECT_NEAR(mark.r, kMenusStoryMark.r, 4);
  EXPECT_NEAR(mark.g, kMenusStoryMark.g, 4);
  EXPECT_NEAR(mark.b, kMenusStoryMark.b, 4);
  ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::OperationMap; }, 100, 100.0f));
  EXPECT_EQ(campaign.progress, 1u);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), "\1");

  // The bridge: mission 1 won by a turret, Next, mission 2 given up, Retry, won, Back.
  MenusClick(d, kMenusEntryPoints[1][0], kMenusEntryPoints[1][1]);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::Shop);
  ASSERT_TRUE(MenusStartMission(d, true));
  EXPECT_EQ(campaign.cash, 2000 - 55);
  ASSERT_TRUE(MenusWinMission(d, ScreenState::MissionResults));
  EXPECT_EQ(campaign.mission.kills, 1u);
  EXPECT_EQ(campaign.cash, 2000 - 55 + 300);
  MenusClick(d, 600, 616);  // Next mission
  ASSERT_EQ(screenState, ScreenState::Shop);
  EXPECT_EQ(campaign.entries[1].subMission, 1u);
  ASSERT_TRUE(MenusStartMission(d, true));  // a second turret beside the first
  const int32_t checkpointCash = campaign.cash;
  EXPECT_EQ(checkpointCash, 2000 - 55 + 300 - 55);
  ASSERT_TRUE(MenusQuitMission(d, ScreenState::MissionResults));
  EXPECT_EQ(campaign.cash, checkpointCash + 400);  // the bonus, also after a loss
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(Count(d, 552, 818, 600, 632, Red) + Count(d, 552, 818, 600, 632, Yellow), 0);  // no Next
  EXPECT_GT(MissionLinePixels(d), 0);
  MenusClick(d, 300, 616);  // Retry
  ASSERT_EQ(screenState, ScreenState::Shop);
  EXPECT_EQ(campaign.cash, checkpointCash);
  EXPECT_EQ(campaign.entries[1].subMission, 1u);
  EXPECT_EQ(turretManager.turrets.size(), 2u);
  ASSERT_TRUE(MenusStartMission(d, false));
  ASSERT_TRUE(MenusWinMission(d, ScreenState::MissionResults));
  MenusClick(d, 500, 716);  // Back
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(campaign.entries[1].done, 1);
  EXPECT_EQ(campaign.progress, 2u);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), "\2");
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  const Rgb done = d.ReadPixel(kMenusEntryPoints[1][0], kMenusEntryPoints[1][1]);
  EXPECT_GT(done.g, 150);
  EXPECT_LT(done.r, 100);

  // Back to the main menu and out: the progress is kept.
  d.KeyDown(27);
  d.RunFrames(1, 16.0f);
  d.KeyUp(27);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::MainMenu);
  MenusClick(d, 512, 676);
  EXPECT_TRUE(quitRequested);
  EXPECT_EQ(d.ShutDown(), 0);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), "\2");
}

TEST(MenusE2E, ThirtyStoriesKeepTheTextureSlotsBounded) {
  FrameDriver d("menus-stories");
  d.WriteData("BK3Config.cfg", MenusConfigBytes(true));
  ASSERT_TRUE(WriteMenusStoryCampaign(d));
  ASSERT_TRUE(d.StartUp());
  ChooseMode(d, 0);
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  ASSERT_EQ(campaign.entries.size(), 30u);
  const unsigned int before = engine.texMan->count;
  for (size_t i = 0; i < 30; ++i) {
    const CCampaignEntry& e = campaign.entries[i];
    MenusClick(d, int(e.x), int(e.y));
    ASSERT_EQ(screenState, ScreenState::Story) << i;
    ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::OperationMap; }, 40, 250.0f)) << i;
  }
  EXPECT_EQ(engine.texMan->count, before + 3);  // the three images, each loaded once
  EXPECT_EQ(campaign.progress, 29u);
  EXPECT_EQ(campaign.entries[29].done, 1);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/CampMain_eng.dpX.sav"), std::string(1, char(29)));
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(MenusE2E, SelfmadePackIsListedAndPlayed) {
  FrameDriver d("menus-selfmade");
  d.WriteData("BK3Config.cfg", MenusConfigBytes(false));
  ASSERT_TRUE(WriteMenusSelfmadePack(d, "MyOwnWar.dp3"));
  ASSERT_TRUE(d.StartUp());
  ChooseMode(d, 3);
  ASSERT_EQ(screenState, ScreenState::SelfmadeSelect);
  EXPECT_STREQ(selfmadePackPath, "data/MyCampagnes/MyOwnWar.dp3");
  MenusClick(d, 575, 440);  // play!
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(campaign.gameType, GameType::Selfmade);
  ASSERT_EQ(campaign.entries.size(), 2u);
  MenusClick(d, 300, 400);  // its story, left with ESC
  ASSERT_EQ(screenState, ScreenState::Story);
  MenusHoldEscape(d);
  EXPECT_EQ(screenState, ScreenState::Fade);
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/MyOwnWar.dp3.sav"), "\1");
  MenusClick(d, 600, 400);  // its operation
  ASSERT_TRUE(MenusSettle(d));
  ASSERT_EQ(screenState, ScreenState::Shop);
  ASSERT_TRUE(MenusStartMission(d, true));
  ASSERT_TRUE(MenusWinMission(d, ScreenState::MissionResults));
  MenusPoint(d, 100, 100);
  d.RunFrames(1, 16.0f);
  EXPECT_GT(KillsLinePixels(d), 0);
  EXPECT_EQ(MissionLinePixels(d), 0);  // a self-made campaign shows no mission count
  MenusClick(d, 500, 716);
  ASSERT_TRUE(MenusSettle(d));
  EXPECT_EQ(campaign.entries[1].done, 1);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(MenusE2E, DamagedSelfmadePackEndsTheGameWithExitCodeOne) {
  FrameDriver d("menus-selfmade-damaged");
  d.WriteData("MyCampagnes/Broken.dp3", std::string("\x09\0\0\0\0\0\0\0not a pack at all", 25));
  ASSERT_TRUE(d.StartUp());
  ChooseMode(d, 3);
  ASSERT_EQ(screenState, ScreenState::SelfmadeSelect);
  EXPECT_STREQ(selfmadePackPath, "data/MyCampagnes/Broken.dp3");
  MenusClick(d, 575, 440);
  EXPECT_TRUE(quitRequested);
  EXPECT_NE(d.GameLog().find("Error: Cannot load campagne!\n"), std::string::npos);
  EXPECT_EQ(d.ShutDown(), 1);
  EXPECT_EQ(d.ReadRunFile("data/MyCampagnes/Broken.dp3.sav"), "");
}

}  // namespace
