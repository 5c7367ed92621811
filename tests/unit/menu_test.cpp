// The main and the mode menu: the item column, the hover step and what each item does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "menu_fixtures.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/MainMenu.h"
#include "screens/MenuColumn.h"
#include "screens/ModeMenu.h"
#include "screens/OperationMap.h"
#include "screens/Options.h"
#include "screens/SelfmadeSelect.h"
#include "screens/VeteranSelect.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

namespace {

// Puts the pointer at fixed screen positions, calls the menu callbacks directly and compares the
// globals they leave behind. PressAt fills mouseScreen and calls the callback; the result shows in
// fadeFrom, fadeTo, the registered callbacks, the sound log and the campaign. A new GameWorld is
// built for each test, but the rows of a table share one world, so the loops put back the fields
// they compare. This index gives two campaign entries, the count the loading tests look for.
const char kIndex[] = "ADD_MISSION Op.op 100 100 First\nADD_STORY Intro.sty 200 100 Story\n";

class MenuScreens : public ::testing::Test {
 protected:
  MenuScreens() : world("menus") { screenState = ScreenState::MainMenu; }
  GameWorld world;
};

// Edges are tried from both sides: x 385 and 639 hit item 0 while 384 and 640 miss, and y 369 and
// 399 hit while 368 and 400 miss. -1 stands for no item.
TEST_F(MenuScreens, ItemRectanglesAreStrict) {
  const struct {
    float x, y;
    int32_t item;
  } cases[] = {{385, 369, 0}, {639, 399, 0}, {384, 380, -1}, {640, 380, -1}, {500, 368, -1}, {500, 400, -1},
               {500, 420, -1}, {500, 442, 1}, {500, 530, 2}, {500, 600, 3}, {500, 691, 4}, {500, 692, -1}};
  for (const auto& c : cases) {
    mouseScreen = CVector2(c.x, c.y);
    EXPECT_EQ(MenuItemAt(), c.item) << c.x << "," << c.y;
  }
}

// UpdateMenuHover keeps its memory in the caller's variable, and a sound needs a change to an
// item. Steps 0, 3 and 4 of the path arrive on one, which gives three sounds; step 1 stays on item
// 0 and step 2 reaches a gap.
TEST_F(MenuScreens, HoverSoundsOncePerArrival) {
  for (uint8_t particles : {1, 0}) {
    gameConfig.menuParticles = particles;
    effectManager.particles.clear();
    world.sounds.Clear();
    int32_t hovered = -1;
    // Item 0, stays, the gap, item 0 again, item 1, nothing.
    const float path[][2] = {{500, 380}, {510, 390}, {500, 420}, {500, 380}, {500, 450}, {100, 100}};
    const int32_t expected[] = {0, 0, -1, 0, 1, -1};
    for (size_t i = 0; i < 6; ++i) {
      mouseScreen = CVector2(path[i][0], path[i][1]);
      UpdateMenuHover(hovered);
      EXPECT_EQ(hovered, expected[i]) << i;
    }
    EXPECT_EQ(world.sounds.PlayCount(sndButtonOver), 3);
    EXPECT_EQ(world.sounds.Events().size(), 3u);
    // Must stop the test on a wrong size, because particles[0] is read next and an empty list has
    // no such element.
    ASSERT_EQ(effectManager.particles.size(), particles ? 30u : 0u);
    if (particles) {
      EXPECT_EQ(effectManager.particles[0].kind, 2);
      EXPECT_FLOAT_EQ(effectManager.particles[0].pos.x, 500.0f);
    }
  }
}

TEST_F(MenuScreens, MainMenuItems) {
  const struct {
    float y;
    int32_t to;
    // Null means that no mouse callback may be registered after the click.
    MouseCallback mouse;
  } cases[] = {{380, ScreenState::ModeMenu, OnMouseModeMenu},
               {450, ScreenState::Options, OnMouseOptions},
               {530, ScreenState::HowToPlay, nullptr},
               {600, ScreenState::Credits, nullptr}};
  for (const auto& c : cases) {
    screenState = ScreenState::MainMenu;
    // Registered first, so that finding no key callback after the click shows that the click
    // removed it.
    engine.input->RegisterFunctionKey(OnKeyOperationMap);
    world.sounds.Clear();
    PressAt(OnMouseMainMenu, 500, c.y);
    EXPECT_EQ(screenState, ScreenState::Fade) << c.y;
    EXPECT_EQ(fadeFrom, ScreenState::MainMenu);
    EXPECT_EQ(fadeTo, c.to);
    EXPECT_EQ(RegisteredMouse(), c.mouse);
    EXPECT_EQ(RegisteredKey(), nullptr);
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  }
  // Other buttons, releases and the gaps do nothing.
  screenState = ScreenState::MainMenu;
  // Drops the button sound of the table's last row, so that an empty log speaks for the three
  // calls below.
  world.sounds.Clear();
  PressAt(OnMouseMainMenu, 500, 380, 3);
  OnMouseMainMenu(false, 1, 500, 380);
  PressAt(OnMouseMainMenu, 500, 420);
  EXPECT_EQ(screenState, ScreenState::MainMenu);
  EXPECT_TRUE(world.sounds.Events().empty());
}

TEST_F(MenuScreens, QuitSavesOnlyACampaign) {
  const struct {
    uint32_t gameType;
    bool saves;
  } cases[] = {{GameType::Campaign, true}, {GameType::Selfmade, true}, {GameType::Veteran, false},
               {GameType::Rescue, false}};
  for (const auto& c : cases) {
    std::strcpy(campaign.packPath, "quit.dp3");
    // A save left by the row before would hide a missing or an unwanted write. Progress 3 is
    // expected back as the single byte 3.
    std::remove("quit.dp3.sav");
    campaign.progress = 3;
    campaign.gameType = c.gameType;
    quitRequested = false;
    world.sounds.Clear();
    PressAt(OnMouseMainMenu, 500, 670);
    EXPECT_TRUE(quitRequested);
    EXPECT_EQ(ReadFileBytes("quit.dp3.sav"), c.saves ? "\x03" : "") << c.gameType;
    EXPECT_TRUE(world.sounds.Events().empty());
    EXPECT_EQ(screenState, ScreenState::MainMenu);
  }
}

TEST_F(MenuScreens, CampaignReadsThePackOfTheLanguage) {
  for (uint8_t english : {0, 1}) {
    // Each pass writes just the pack of its own language and removes it at the end, so the click
    // has to choose the right name to get the two entries.
    WriteMenuPack(english ? kMainCampaignEng : kMainCampaignDeu, {{"CampagneInfo.cfg", kIndex}});
    gameConfig.english = english;
    campaign.gameType = GameType::Rescue;
    campaign.score = 50.0f;
    // The pack is enciphered and the password is cleared here, so the click has to set the phrase
    // itself before it reads the index.
    engine.crypter.SetPassword(nullptr);
    screenState = ScreenState::ModeMenu;
    PressAt(OnMouseModeMenu, 500, 380);
    EXPECT_EQ(campaign.gameType, GameType::Campaign);
    EXPECT_EQ(campaign.score, 0.0f);  // the game was reset
    EXPECT_STREQ(campaign.packPath, english ? kMainCampaignEng : kMainCampaignDeu);
    EXPECT_EQ(campaign.entries.size(), 2u);
    EXPECT_EQ(fadeFrom, ScreenState::ModeMenu);
    EXPECT_EQ(fadeTo, ScreenState::OperationMap);
    EXPECT_EQ(RegisteredMouse(), OnMouseOperationMap);
    EXPECT_EQ(RegisteredKey(), OnKeyOperationMap);
    std::remove(english ? kMainCampaignEng : kMainCampaignDeu);
  }
}

TEST_F(MenuScreens, CampaignThatCannotBeLoadedEndsTheGame) {
  screenState = ScreenState::ModeMenu;
  // Registered by hand, so that the last check can tell an untouched callback from a cleared or
  // replaced one.
  engine.input->RegisterFunctionMouse(OnMouseModeMenu);
  PressAt(OnMouseModeMenu, 500, 380);
  EXPECT_NE(world.GameLog().find("Cannot find CampagneInfo.cfg!\nError: Cannot load campagne!\n"), std::string::npos);
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(abnormalEnd);
  EXPECT_EQ(screenState, ScreenState::ModeMenu);  // no fade
  EXPECT_EQ(RegisteredMouse(), OnMouseModeMenu);
}

TEST_F(MenuScreens, ModeItemsPrepareTheirGame) {
  WriteMenuPack("data/MyCampagnes/Mine.dp3", {{"CampagneInfo.cfg", kIndex}}, nullptr);
  const struct {
    float y;
    int32_t to;
    MouseCallback mouse;
    uint32_t gameType;  // what the game type becomes from Rescue
    bool keySet;        // the pack pass phrase after the click (cleared before)
  } cases[] = {{450, ScreenState::VeteranSelect, OnMouseVeteranSelect, GameType::Veteran, true},
               {530, ScreenState::ChallengeSelect, OnMouseChallengeSelect, GameType::Rescue, true},
               {600, ScreenState::SelfmadeSelect, OnMouseSelfmadeSelect, GameType::Rescue, false},
               {670, ScreenState::MainMenu, OnMouseMainMenu, GameType::Rescue, false}};
  for (const auto& c : cases) {
    screenState = ScreenState::ModeMenu;
    campaign.gameType = GameType::Rescue;
    campaign.score = 50.0f;
    engine.crypter.SetPassword(nullptr);
    std::strcpy(selfmadePackPath, "before");
    // Twelve bytes are eleven characters, padded with blanks, and the closing zero. A cleared name
    // is therefore eleven blanks with length 0, not an empty string.
    std::memcpy(playerName, "abc        ", 12);
    playerNameLength = 3;
    world.sounds.Clear();
    PressAt(OnMouseModeMenu, 500, c.y);
    EXPECT_EQ(fadeFrom, ScreenState::ModeMenu) << c.y;
    EXPECT_EQ(fadeTo, c.to);
    EXPECT_EQ(RegisteredMouse(), c.mouse);
    EXPECT_EQ(RegisteredKey(), nullptr);
    EXPECT_EQ(campaign.gameType, c.gameType);
    EXPECT_EQ(engine.crypter.key[0] != 0, c.keySet);
    EXPECT_EQ(campaign.score, c.to == ScreenState::MainMenu ? 50.0f : 0.0f);  // ResetGame
    EXPECT_STREQ(selfmadePackPath, c.to == ScreenState::SelfmadeSelect ? "data/MyCampagnes/Mine.dp3" : "before");
    // Going back prepares no game, so the score, the name and its length have to keep the values
    // set above.
    const bool back = c.to == ScreenState::MainMenu;
    EXPECT_STREQ(playerName, back ? "abc        " : "           ");
    EXPECT_EQ(playerNameLength, back ? 3 : 0);
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  }
}

// The first press swaps the callback at once although its fade has only begun, so a second press
// at the same spot already hits item 0 of the mode menu. Its fade replaces the first one and
// starts from a screen that was not shown yet.
TEST_F(MenuScreens, StartGamePressedTwiceInOnePumpStartsTheCampaign) {
  WriteMenuPack(kMainCampaignDeu, {{"CampagneInfo.cfg", kIndex}});
  engine.input->RegisterFunctionMouse(OnMouseMainMenu);
  PressAt(OnMouseMainMenu, 500, 380);
  PressAt(RegisteredMouse(), 500, 380);  // the second press reaches the mode menu's callback
  EXPECT_EQ(fadeFrom, ScreenState::ModeMenu);
  EXPECT_EQ(fadeTo, ScreenState::OperationMap);
  EXPECT_EQ(campaign.entries.size(), 2u);
}

}  // namespace
