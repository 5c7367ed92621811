// The operation map, the end of a story and the mission results, driven through their callbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "menu_fixtures.h"
#include "screens/MainMenu.h"
#include "screens/MissionResults.h"
#include "screens/OperationMap.h"
#include "screens/Shop.h"
#include "screens/StoryScreen.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

namespace {

// Drives the operation map, the story end and the mission results by calling their mouse and key
// callbacks, then reads the globals they change. The OpMap fixture writes a small campaign pack,
// loads it into the shared campaign object and sets the state of an open map. OpMapResults builds
// on it: Finish clicks an entry and turns the result into a finished mission. The clicks repeat
// coordinates from kIndex, so moving an entry there means changing the tests too.
const char kPack[] = "data/MyCampagnes/Test.dp3";

const char kTwoMissions[] =
    "NUM_MISSIONS 2\nSTART_MISSION 0\nTITLE First\nCASHA 1000\nCASHB 200\n"
    "START_MISSION 1\nTITLE Second\nCASHB 300\n";
const char kOneMission[] = "NUM_MISSIONS 1\nSTART_MISSION 0\nTITLE Only\nCASHA 500\nCASHB 50\n";

// Entry 0 a story, 1 and 2 overlapping operations, 3 a one-mission operation, 4 a missing
// operation, 5 a story under the Back button.
const char kIndex[] =
    "ADD_STORY Intro.sty 100 100 The beginning\n"
    "ADD_MISSION Two.op 200 100 Two missions\n"
    "ADD_MISSION One.op 204 104 Overlapping\n"
    "ADD_MISSION One.op 300 300 One mission\n"
    "ADD_MISSION Missing.op 400 300 Nothing there\n"
    "ADD_STORY Intro.sty 800 710 Under Back\n";

class OpMap : public ::testing::Test {
 protected:
  // world comes first, in the initialiser list, because the body already uses the engine input and
  // the recorded sounds. The callbacks are registered by hand since no screen change leads here,
  // and the sounds are cleared so that tests count from zero.
  OpMap() : world("opmap") {
    WriteMenuPack(kPack, {{"CampagneInfo.cfg", kIndex},
                          {"Two.op", kTwoMissions},
                          {"One.op", kOneMission},
                          {"Intro.sty", "ADD_TEXT 0 10 100 100 20 0 Once upon a time\n"}});
    // A constructor cannot hold an ASSERT_ macro, which returns from the function, so a failed
    // load is reported here and the test body still runs.
    EXPECT_TRUE(campaign.LoadCampaign(kPack));
    screenState = ScreenState::OperationMap;
    engine.input->RegisterFunctionMouse(OnMouseOperationMap);
    engine.input->RegisterFunctionKey(OnKeyOperationMap);
    world.sounds.Clear();
  }
  std::string Savegame() const { return ReadFileBytes(std::string(kPack) + ".sav"); }

  GameWorld world;
};

// Progress 2 opens entries 0 to 2, so entry 3 is locked. The point (202, 102) lies inside the
// areas of entries 1 and 2, and the lower index must win.
TEST_F(OpMap, OnlyOpenEntriesAndOnlyTheFirstHitAct) {
  campaign.progress = 2;
  PressAt(OnMouseOperationMap, 300, 300);  // entry 3: locked
  PressAt(OnMouseOperationMap, 202, 102, 3);
  OnMouseOperationMap(false, 1, 202, 102);
  EXPECT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_TRUE(world.sounds.Events().empty());

  PressAt(OnMouseOperationMap, 202, 102);  // inside entries 1 and 2
  EXPECT_EQ(CountOf(world.GameLog(), "\n\nStarting operation: '"), 1u);
  EXPECT_NE(world.GameLog().find("\n\nStarting operation: 'Two.op'\n\n"), std::string::npos);
  EXPECT_EQ(campaign.currentEntry, 1u);
  // The loaded title keeps the blank that follows the TITLE keyword, hence the leading space.
  EXPECT_STREQ(campaign.mission.title, " First");
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(fadeFrom, ScreenState::OperationMap);
  EXPECT_EQ(fadeTo, ScreenState::Shop);
  EXPECT_EQ(RegisteredMouse(), OnMouseShop);
  EXPECT_EQ(RegisteredKey(), nullptr);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
}

// Unlike an operation, a story switches the screen at once and leaves both callbacks unregistered.
// Entry 0 is open without raising the progress first.
TEST_F(OpMap, StoryEntryStartsWithoutAFade) {
  PressAt(OnMouseOperationMap, 100, 100);
  EXPECT_EQ(screenState, ScreenState::Story);
  EXPECT_EQ(RegisteredMouse(), nullptr);
  EXPECT_EQ(RegisteredKey(), nullptr);
  EXPECT_EQ(campaign.currentEntry, 0u);
  ASSERT_EQ(campaign.story.elements.size(), 1u);
  EXPECT_NE(world.GameLog().find("\n\nStarting story: 'Intro.sty'\n\n"), std::string::npos);
}

TEST_F(OpMap, BackAndEscapeLeaveForTheMainMenu) {
  campaign.progress = 5;
  PressAt(OnMouseOperationMap, 800, 710);  // Back, and the story entry under it
  EXPECT_EQ(fadeTo, ScreenState::MainMenu);
  EXPECT_EQ(world.sounds.PlayCount(sndButton), 2);
  EXPECT_EQ(screenState, ScreenState::Story);  // the entry acted after the fade began
  EXPECT_EQ(campaign.currentEntry, 5u);

  // The click above left the screen in Story with the map's callbacks gone, so the map is put back
  // by hand before the keys are tried.
  screenState = ScreenState::OperationMap;
  engine.input->RegisterFunctionMouse(OnMouseOperationMap);
  world.sounds.Clear();
  OnKeyOperationMap(true, 'a');
  OnKeyOperationMap(false, 27);
  EXPECT_EQ(screenState, ScreenState::OperationMap);
  OnKeyOperationMap(true, 27);
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(fadeFrom, ScreenState::OperationMap);
  EXPECT_EQ(fadeTo, ScreenState::MainMenu);
  EXPECT_EQ(RegisteredMouse(), OnMouseMainMenu);
  OnKeyOperationMap(true, 27);  // during the fade: nothing
  EXPECT_EQ(world.sounds.PlayCount(sndButton), 1);
}

// A failed load leaves the map on screen and currentEntry at 0, although entry 4 was clicked. The
// game ends through the two flags, not through a screen change.
TEST_F(OpMap, AnOperationThatCannotBeLoadedEndsTheGame) {
  campaign.progress = 4;
  PressAt(OnMouseOperationMap, 400, 300);
  EXPECT_NE(world.GameLog().find("\nERROR: Cannot load mission 'Missing.op'!\n"), std::string::npos);
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(abnormalEnd);
  EXPECT_EQ(screenState, ScreenState::OperationMap);
  EXPECT_EQ(campaign.currentEntry, 0u);
}

// The path enters the button at (800, 700), moves within it, leaves at (901, 710) and enters
// again: two arrivals, so two sounds. With particles switched off the sounds must still play.
TEST_F(OpMap, BackHoverSoundsOncePerArrival) {
  for (uint8_t particles : {1, 0}) {
    gameConfig.menuParticles = particles;
    effectManager.particles.clear();
    world.sounds.Clear();
    // The first point must lie off the button: the first pass ends on it, and a second pass
    // starting there would miss an arrival.
    const float path[][2] = {{700, 700}, {800, 700}, {850, 710}, {901, 710}, {800, 700}};
    for (const auto& p : path) {
      mouseScreen = CVector2(p[0], p[1]);
      UpdateOperationMapBackHover();
    }
    EXPECT_EQ(world.sounds.PlayCount(sndButtonOver), 2);
    EXPECT_EQ(effectManager.particles.size(), particles ? 20u : 0u);
  }
}

// The new progress is the larger of the old value and current + 1, capped at the last index. Entry
// 2 at progress 5 gives 3, so 5 stays; entry 5 at progress 4 gives 6, capped to 5.
TEST_F(OpMap, CompletingAnEntryOnlyRaisesTheProgress) {
  const struct {
    uint32_t progress, current, expected;
  } cases[] = {{0, 0, 1}, {5, 2, 5}, {3, 3, 4}, {5, 5, 5}, {4, 5, 5}};  // six entries: at most 5
  for (const auto& c : cases) {
    campaign.progress = c.progress;
    campaign.currentEntry = c.current;
    // Cleared first because the flag must be set even in the cases where the progress does not
    // move.
    campaign.entries[c.current].done = 0;
    CompleteCurrentEntry();
    EXPECT_EQ(campaign.progress, c.expected) << c.progress << " " << c.current;
    EXPECT_EQ(campaign.entries[c.current].done, 1);
  }
  EXPECT_NE(world.GameLog().find("\nAdvancing in campaign to operation 5\n"), std::string::npos);
}

TEST_F(OpMap, StoryEndSavesForCampaignsOnly) {
  const struct {
    uint32_t gameType;
    bool saves;
  } cases[] = {{GameType::Campaign, true}, {GameType::Selfmade, true}, {GameType::Veteran, false}};
  for (const auto& c : cases) {
    // A zero byte is stored first. Completing entry 0 raises the progress to 1, so a game that
    // saves turns the byte into 1 and a veteran game leaves it at 0.
    WriteFileBytes(std::string(kPack) + ".sav", std::string(1, '\0'));
    campaign.gameType = c.gameType;
    campaign.progress = 0;
    campaign.currentEntry = 0;
    campaign.story.Load("Intro.sty", kPack);
    world.sounds.Clear();
    EndStory();
    EXPECT_EQ(Savegame(), std::string(1, char(c.saves ? 1 : 0))) << c.gameType;
    EXPECT_TRUE(campaign.story.elements.empty());
    EXPECT_EQ(fadeFrom, ScreenState::Story);
    EXPECT_EQ(fadeTo, ScreenState::OperationMap);
    EXPECT_EQ(RegisteredMouse(), OnMouseOperationMap);
    EXPECT_EQ(RegisteredKey(), OnKeyOperationMap);
    // The six tracks stopped, the title song, then the click.
    const std::vector<SoundEvent>& ev = world.sounds.Events();
    // Stops the test on a wrong count, since the fixed indices below could otherwise read past the
    // end.
    ASSERT_EQ(ev.size(), 8u);
    EXPECT_FALSE(ev[0].play);
    EXPECT_EQ(ev[6].index, musicTracks[MusicTitleSong]);
    EXPECT_EQ(ev[7].index, sndButton);
  }
}

// The results after mission sub of the operation of entry 1 or 3.
class OpMapResults : public OpMap {
 protected:
  // Progress is 5 during the map click so that the entry is open, then goes back to 0 with the
  // done flags cleared, so that a test sees just what the results screen unlocks. Cash and
  // checkpoint differ so that a kept 1234 can be told from a restored 700.
  void Finish(uint32_t entry, uint32_t sub, bool lost) {
    campaign.progress = 5;
    const CCampaignEntry& e = campaign.entries[entry];
    PressAt(OnMouseOperationMap, e.x, e.y);
    if (sub > 0) {
      // A failed ASSERT_ returns from Finish but not from the calling test, whose later checks
      // still run.
      ASSERT_TRUE(campaign.mission.LoadOperation(sub, campaign.mission.opName, kPack));
    }
    campaign.entries[entry].subMission = sub;
    campaign.mission.ended = lost ? 1 : 0;
    campaign.cash = 1234;
    campaign.checkpoint[0] = 700;
    campaign.progress = 0;
    for (CCampaignEntry& other : campaign.entries) other.done = 0;
    screenState = ScreenState::MissionResults;
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(OnMouseMissionResults);
    world.sounds.Clear();
  }
};

// The point (600, 616) is on Next. Sub-missions count from 0, so in the two-mission operation 0
// has a successor and 1 is the last.
TEST_F(OpMapResults, NextOnlyForAWonMissionWithOneAfterIt) {
  const struct {
    uint32_t entry, sub;
    bool lost, next;
  } cases[] = {{1, 0, false, true}, {1, 1, false, false}, {1, 0, true, false}, {3, 0, false, false}};
  for (const auto& c : cases) {
    Finish(c.entry, c.sub, c.lost);
    PressAt(OnMouseMissionResults, 600, 616);
    EXPECT_EQ(screenState, c.next ? ScreenState::Shop : ScreenState::MissionResults) << c.entry << c.sub << c.lost;
    if (!c.next) {
      EXPECT_TRUE(world.sounds.Events().empty());
      continue;
    }
    EXPECT_EQ(campaign.entries[1].subMission, 1u);
    EXPECT_STREQ(campaign.mission.title, " Second");
    EXPECT_EQ(campaign.mission.cashB, 300);
    EXPECT_EQ(campaign.cash, 1234);  // the cash is kept
    EXPECT_EQ(RegisteredMouse(), OnMouseShop);
    EXPECT_EQ(RegisteredKey(), nullptr);
    EXPECT_NE(world.GameLog().find("Doing the next SUB-MISSION...\n"), std::string::npos);
  }
  // No missions at all: never a next one.
  Finish(3, 0, false);
  campaign.mission.numMissions = 0;
  PressAt(OnMouseMissionResults, 600, 616);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
}

// The title shows that the same sub-mission was loaded again, and 700 that checkpoint[0] replaced
// the 1234 set by Finish.
TEST_F(OpMapResults, RetryReloadsTheSameMissionAndRestoresTheCheckpoint) {
  for (uint32_t sub : {0u, 1u}) {
    Finish(1, sub, false);
    PressAt(OnMouseMissionResults, 300, 616);
    EXPECT_EQ(screenState, ScreenState::Shop);
    EXPECT_EQ(campaign.entries[1].subMission, sub);
    EXPECT_STREQ(campaign.mission.opName, "Two.op");
    EXPECT_STREQ(campaign.mission.title, sub ? " Second" : " First");
    EXPECT_EQ(campaign.cash, 700);  // the bonus of the mission is gone
    EXPECT_EQ(RegisteredMouse(), OnMouseShop);
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  }
  EXPECT_NE(world.GameLog().find("User clicked 'RETRY MISSION'...\n"), std::string::npos);
}

// Winning the last mission of entry 3 gives progress 4, that of entry 1 gives 2. A loss, or a win
// with a mission still to come, leaves the progress and the done flag at 0.
TEST_F(OpMapResults, BackUnlocksOnlyAfterTheLastMissionWasWon) {
  const struct {
    uint32_t entry, sub;
    bool lost;
    uint32_t progress;
  } cases[] = {{3, 0, false, 4}, {3, 0, true, 0}, {1, 0, false, 0}, {1, 1, false, 2}};
  for (const auto& c : cases) {
    Finish(c.entry, c.sub, c.lost);
    // The letter x matches no expected progress byte, so a file that was not rewritten fails the
    // check even when the progress stays 0.
    WriteFileBytes(std::string(kPack) + ".sav", "x");
    PressAt(OnMouseMissionResults, 500, 716);
    EXPECT_EQ(campaign.progress, c.progress) << c.entry << c.sub << c.lost;
    EXPECT_EQ(campaign.entries[c.entry].done, c.progress ? 1 : 0);
    EXPECT_EQ(Savegame(), std::string(1, char(c.progress)));  // written every time
    EXPECT_EQ(screenState, ScreenState::Fade);
    EXPECT_EQ(fadeFrom, ScreenState::MissionResults);
    EXPECT_EQ(fadeTo, ScreenState::OperationMap);
    EXPECT_EQ(RegisteredMouse(), OnMouseOperationMap);
    EXPECT_EQ(RegisteredKey(), OnKeyOperationMap);
    EXPECT_EQ(world.sounds.PlayCount(musicTracks[MusicTitleSong]), 1);
  }
}

// The mission is loaded before the pack is rewritten without Two.op, so the failure comes from the
// Retry click at (300, 616). The screen stays on the results and the two flags end the game.
TEST_F(OpMapResults, AMissionThatCannotBeReloadedEndsTheGame) {
  Finish(1, 0, false);
  WriteMenuPack(kPack, {{"CampagneInfo.cfg", kIndex}});  // the operation file is gone
  PressAt(OnMouseMissionResults, 300, 616);
  EXPECT_NE(world.GameLog().find("\nERROR: Cannot load sub mission 'DBG'!\n"), std::string::npos);
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(abnormalEnd);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
}

}  // namespace
