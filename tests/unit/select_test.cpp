// The veteran, challenge and self-made selections through their callbacks, and the pack search.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "menu_fixtures.h"
#include "screens/ChallengeSelect.h"
#include "screens/ModeMenu.h"
#include "screens/OperationMap.h"
#include "screens/SelfmadeSelect.h"
#include "screens/Shop.h"
#include "screens/VeteranSelect.h"
#include "win32.h"
#include "world/Campaign.h"

namespace {

// The smallest operation these tests load: one mission, started at index 0. kIndex names it in a
// campaign index, so a pack holding both yields exactly one campaign entry.
const char kOp[] = "NUM_MISSIONS 1\nSTART_MISSION 0\nTITLE Hold\nCASHA 900\n";
const char kIndex[] = "ADD_MISSION Op.op 100 100 First\n";

class SelectScreens : public ::testing::Test {
 protected:
  // The member world is built before this body runs, so the relative directories land in whatever
  // working directory it leaves. mkdir makes one level per call, hence data first.
  SelectScreens() : world("select") {
    mkdir("data", 0755);
    mkdir("data/MyCampagnes", 0755);
  }
  GameWorld world;
};

// Checks the raw search first, then the selection built on it, with names on both sides of the
// path length limit.
TEST_F(SelectScreens, PackSearchListsRegularDp3FilesSorted) {
  // The folder prefix is 17 characters long, so this name of 238 gives a path of 255, which is
  // still selectable. The next one, at 239, gives 256 and is skipped by the selection, though the
  // raw search lists it.
  const std::string n238 = std::string(234, 'k') + ".dp3";
  const std::string n239 = std::string(235, 'l') + ".dp3";
  // Written out of order so that sorting shows. The match is case-sensitive and covers the whole
  // ending: b.DP3, c.dp3.sav and the dpX file must not appear.
  for (const std::string& name : {std::string("m.dp3"), std::string("a.dp3"), std::string("b.DP3"),
                                   std::string("c.dp3.sav"), std::string("CampMain_eng.dpX"), n238, n239})
    WriteFileBytes("data/MyCampagnes/" + name, "x");
  // A directory is left out even when its name matches. A link counts by its target: link.dp3
  // leads to a regular file and is listed, broken.dp3 leads nowhere and is not.
  mkdir("data/MyCampagnes/x.dp3", 0755);
  ASSERT_EQ(symlink("a.dp3", "data/MyCampagnes/link.dp3"), 0);
  ASSERT_EQ(symlink("nowhere", "data/MyCampagnes/broken.dp3"), 0);

  std::vector<std::string> names;
  EXPECT_TRUE(Win32_FindFiles("data/MyCampagnes/*.dp3", &names));
  EXPECT_EQ(names, (std::vector<std::string>{"a.dp3", n238, "link.dp3", n239, "m.dp3"}));
  EXPECT_FALSE(Win32_FindFiles("data/Nowhere/*.dp3", &names));
  // a.dp3 would match this pattern, yet the search refuses it: text before the star is not
  // supported.
  EXPECT_FALSE(Win32_FindFiles("data/MyCampagnes/a*.dp3", &names));

  // The selection leaves out the name that does not fit a pack path, and wraps around.
  StartSelfmadeSearch();
  // Starting the search already selects the first pack, so four steps show the other three and
  // then the wrap back to a.dp3.
  std::vector<std::string> shown = {selfmadePackPath};
  for (int i = 0; i < 4; ++i) {
    NextSelfmadePack();
    shown.push_back(selfmadePackPath);
  }
  const std::string f = "data/MyCampagnes/";
  EXPECT_EQ(shown, (std::vector<std::string>{f + "a.dp3", f + n238, f + "link.dp3", f + "m.dp3", f + "a.dp3"}));
}

// An empty result is not final: each press of Next with nothing left in the list reads the folder
// again, so a pack copied in while the screen is open turns up.
TEST_F(SelectScreens, NextPackSearchesAgainOnceExhausted) {
  StartSelfmadeSearch();
  EXPECT_STREQ(selfmadePackPath, "NONE FOUND!");
  PressAt(OnMouseSelfmadeSelect, 400, 440);
  EXPECT_STREQ(selfmadePackPath, "NONE FOUND!");
  WriteFileBytes("data/MyCampagnes/one.dp3", "x");
  PressAt(OnMouseSelfmadeSelect, 400, 440);
  EXPECT_STREQ(selfmadePackPath, "data/MyCampagnes/one.dp3");
  PressAt(OnMouseSelfmadeSelect, 400, 440);  // one pack: the same path again
  EXPECT_STREQ(selfmadePackPath, "data/MyCampagnes/one.dp3");
  // The press that found nothing clicks as well, so three presses give three sounds.
  EXPECT_EQ(world.sounds.PlayCount(sndButton), 3);
  EXPECT_EQ(screenState, ScreenState::Game);
}

TEST_F(SelectScreens, PlayWithoutAPackIsRefused) {
  StartSelfmadeSearch();
  // Any type other than Selfmade will do here; it shows that a refused Play leaves the campaign
  // alone.
  campaign.gameType = GameType::Rescue;
  PressAt(OnMouseSelfmadeSelect, 575, 440);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndNoCash});
  EXPECT_EQ(campaign.gameType, GameType::Rescue);
  EXPECT_NE(engine.crypter.key[0], 0);  // the key is untouched
  EXPECT_FALSE(quitRequested);
  EXPECT_EQ(world.GameLog().find("campagne"), std::string::npos);
}

// The successful path of Play: the pack is loaded, its save file is created beside it, and the
// fade to the operation map starts with that screen's callbacks already registered.
TEST_F(SelectScreens, PlayLoadsThePackWithoutKey) {
  WriteMenuPack("data/MyCampagnes/Mine.dp3", {{"CampagneInfo.cfg", kIndex}, {"Op.op", kOp}}, nullptr);
  StartSelfmadeSearch();
  PressAt(OnMouseSelfmadeSelect, 575, 440);
  EXPECT_EQ(engine.crypter.key[0], 0);
  EXPECT_EQ(campaign.gameType, GameType::Selfmade);
  EXPECT_STREQ(campaign.packPath, "data/MyCampagnes/Mine.dp3");
  ASSERT_EQ(campaign.entries.size(), 1u);
  EXPECT_EQ(fadeFrom, ScreenState::SelfmadeSelect);
  EXPECT_EQ(fadeTo, ScreenState::OperationMap);
  EXPECT_EQ(RegisteredMouse(), OnMouseOperationMap);
  EXPECT_EQ(RegisteredKey(), OnKeyOperationMap);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  EXPECT_TRUE(FileExists("data/MyCampagnes/Mine.dp3.sav"));
}

TEST_F(SelectScreens, DamagedPackEndsTheGame) {
  // The explicit length is needed because the literal contains zero bytes: 1 + 7 + 7 = 15. Without
  // it the string would end after the first byte.
  WriteFileBytes("data/MyCampagnes/Bad.dp3", std::string("\x05\0\0\0\0\0\0\0garbage", 15));
  StartSelfmadeSearch();
  // Set by hand so that the last state check proves no fade began after the failed load.
  screenState = ScreenState::SelfmadeSelect;
  PressAt(OnMouseSelfmadeSelect, 575, 440);
  EXPECT_NE(world.GameLog().find("Error: Cannot load campagne!\n"), std::string::npos);
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(abnormalEnd);
  EXPECT_EQ(screenState, ScreenState::SelfmadeSelect);
  EXPECT_FALSE(FileExists("data/MyCampagnes/Bad.dp3.sav"));
}

// One Back button position serves all three screens, so one table drives them.
TEST_F(SelectScreens, BackLeavesEachForTheModeMenu) {
  const struct {
    MouseCallback callback;
    int32_t state;
  } cases[] = {{OnMouseVeteranSelect, ScreenState::VeteranSelect},
               {OnMouseChallengeSelect, ScreenState::ChallengeSelect},
               {OnMouseSelfmadeSelect, ScreenState::SelfmadeSelect}};
  for (const auto& c : cases) {
    screenState = c.state;
    world.sounds.Clear();
    PressAt(c.callback, 759, 691);
    EXPECT_EQ(screenState, ScreenState::Fade);
    EXPECT_EQ(fadeFrom, c.state);
    EXPECT_EQ(fadeTo, ScreenState::ModeMenu);
    EXPECT_EQ(RegisteredMouse(), OnMouseModeMenu);
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
    // The first press moved the state to Fade; it is put back so that an unwanted reaction to the
    // next two presses would show.
    screenState = c.state;
    // The left edge is exclusive: x = 759 above hits, x = 758 does not.
    PressAt(c.callback, 758, 700);  // the edge
    PressAt(c.callback, 800, 700, 3);
    EXPECT_EQ(screenState, c.state);
  }
}

// One tiny operation for each of the eight veteran and six challenge previews. The file names must
// match those the screens build from the clicked index.
PackFiles MainCampaignFiles() {
  PackFiles files;
  for (int i = 0; i < 8; ++i)
    files.push_back({"Veteran00" + std::to_string(i) + ".op", "NUM_MISSIONS 1\nSTART_MISSION 0\nTITLE V" + std::to_string(i) + "\n"});
  for (const char* name : {"Rescue1.op", "Rescue2.op", "Survival1.op", "Survival2.op", "Cash1.op", "Cash2.op"})
    files.push_back({name, std::string("NUM_MISSIONS 1\nSTART_MISSION 0\nTITLE ") + name + "\n"});
  return files;
}

// Previews count along the rows, four to a row: index = row * 4 + column. The point (420, 470) is
// column 1 of row 1, so 5 and Veteran005.op.
TEST_F(SelectScreens, VeteranPreviewsByColumnAndRow) {
  WriteMenuPack(kMainCampaignEng, MainCampaignFiles());
  const struct {
    float x, y;
    int32_t index;
  } cases[] = {{182, 232, 0}, {780, 300, 3}, {200, 410, 4}, {420, 470, 5}, {842, 536, 7}};
  for (const auto& c : cases) {
    screenState = ScreenState::VeteranSelect;
    campaign.gameType = GameType::Veteran;
    world.sounds.Clear();
    PressAt(OnMouseVeteranSelect, c.x, c.y);
    EXPECT_EQ(veteranIndex, c.index) << c.x << "," << c.y;
    EXPECT_EQ(campaign.mission.opName, "Veteran00" + std::to_string(c.index) + ".op");
    EXPECT_EQ(fadeFrom, ScreenState::VeteranSelect);
    EXPECT_EQ(fadeTo, ScreenState::Shop);
    EXPECT_EQ(RegisteredMouse(), OnMouseShop);
    EXPECT_EQ(campaign.gameType, GameType::Veteran);
    EXPECT_TRUE(world.sounds.Events().empty());  // no click sound, no music change
  }
  // Between the previews nothing happens.
  screenState = ScreenState::VeteranSelect;
  veteranIndex = 0;
  // x = 330 falls between the first two columns, and y = 380 in the next press between the two
  // rows.
  PressAt(OnMouseVeteranSelect, 330, 300);
  PressAt(OnMouseVeteranSelect, 200, 380);
  EXPECT_EQ(screenState, ScreenState::VeteranSelect);
}

// Here the column picks the kind and the row the map, so index = column * 2 + row: (500, 450) is
// column 1, row 1, giving 3 and Survival2.op.
TEST_F(SelectScreens, ChallengePreviewsByKindAndMap) {
  WriteMenuPack(kMainCampaignEng, MainCampaignFiles());
  const struct {
    float x, y;
    int32_t index;
    uint32_t gameType;
    const char* file;
  } cases[] = {{210, 180, 0, GameType::Rescue, "Rescue1.op"},
               {300, 450, 1, GameType::Rescue, "Rescue2.op"},
               {500, 250, 2, GameType::Survival, "Survival1.op"},
               {500, 450, 3, GameType::Survival, "Survival2.op"},
               {750, 250, 4, GameType::Cash, "Cash1.op"},
               {826, 532, 5, GameType::Cash, "Cash2.op"}};
  for (const auto& c : cases) {
    screenState = ScreenState::ChallengeSelect;
    // A leftover score, so that the check for 0 below proves that starting a challenge resets it.
    campaign.score = 7.0f;
    world.sounds.Clear();
    PressAt(OnMouseChallengeSelect, c.x, c.y);
    EXPECT_EQ(challengeIndex, c.index) << c.file;
    EXPECT_EQ(campaign.gameType, c.gameType);
    EXPECT_STREQ(campaign.mission.opName, c.file);
    EXPECT_EQ(campaign.score, 0.0f);
    EXPECT_EQ(fadeTo, ScreenState::Shop);
    EXPECT_EQ(RegisteredMouse(), OnMouseShop);
    // All six tracks stopped, then Game04; no click sound.
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{musicTracks[MusicGame04]});
    EXPECT_EQ(world.sounds.Events().size(), 7u);
  }
  // The log is not cleared between cases, so it holds one line for each of the six.
  EXPECT_EQ(CountOf(world.GameLog(), "\n\nStarting a challenge...\n"), 6u);
}

TEST_F(SelectScreens, MissionsThatCannotBeLoadedEndTheGame) {
  WriteMenuPack(kMainCampaignEng, {{"Other.op", kOp}});
  // Differs from index 0, which the press at (300, 250) selects, so an index stored too early
  // would be noticed.
  challengeIndex = 4;
  PressAt(OnMouseChallengeSelect, 300, 250);
  EXPECT_NE(world.GameLog().find("\nERROR: Cannot load mission 'Rescue1.op'!\n"), std::string::npos);
  EXPECT_EQ(challengeIndex, 4);  // set only after a load
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(abnormalEnd);
  // Cleared so that the veteran half has to raise abnormalEnd by itself.
  quitRequested = abnormalEnd = false;
  screenState = ScreenState::VeteranSelect;
  PressAt(OnMouseVeteranSelect, 780, 300);
  EXPECT_NE(world.GameLog().find("\nERROR: Cannot load mission 'Veteran003.op'!\n"), std::string::npos);
  EXPECT_TRUE(abnormalEnd);
  EXPECT_EQ(screenState, ScreenState::VeteranSelect);
}

}  // namespace
