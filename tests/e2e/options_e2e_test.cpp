// The real game under Xvfb on the options, credits and how-to-play screens: settings changed by
// clicks, saved and read back by a new start, the language switch, the Back button's hover sound,
// the leave keys around fades, and the credits roll and help image keeping their place.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "TestSupport.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "fsound.h"
#include "hud/Hud.h"
#include "screens/Credits.h"
#include "screens/HowToPlay.h"
#include "screens/Options.h"
#include "screens/ScreenStates.h"

namespace {

std::vector<int> g_played;
void RecordPlay(bool play, int index) {
  if (play) g_played.push_back(index);
}
int Plays(int index) {
  int n = 0;
  for (int i : g_played) n += i == index;
  return n;
}

// One game per process: the body runs in a child, whose failures are printed there.
bool InChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// From the main menu into a screen, as its menu item does, until the fade has ended.
bool Enter(FrameDriver& d, int32_t state, MouseCallback mouse) {
  FadeToScreen(ScreenState::MainMenu, state, mouse, nullptr);
  return d.RunUntil([state] { return screenState == state; }, 100, 16.0f);
}

void ClickAt(FrameDriver& d, int x, int y) {
  d.MoveMouse(x, y);
  d.RunFrames(1, 16.0f);
  d.Click(x, y);
  d.RunFrames(1, 16.0f);
}

// A key held for one pass, as the polled leave keys need it.
void Hold(FrameDriver& d, unsigned int key) {
  d.KeyDown(key);
  d.RunFrames(1, 16.0f);
  d.KeyUp(key);
}

// Pixels of the last frame that differ between two frames inside a rectangle.
int Differing(const Frame& a, const Frame& b, int x1, int x2, int y1, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += !(a.At(x, y) == b.At(x, y));
  return n;
}

}  // namespace

TEST(OptionsE2E, ClicksChangeAndSaveTheSettingsAndANewStartReadsThemBack) {
  ASSERT_TRUE(InChild([] {
    FrameDriver d("options-save");
    ASSERT_TRUE(d.StartUp());
    ASSERT_TRUE(Enter(d, ScreenState::Options, OnMouseOptions));
    const Frame german = d.LastFrame();
    for (int i = 0; i < 2; ++i) ClickAt(d, 780, 155);  // mouse speed 5 -> 7
    ClickAt(d, 660, 185);                              // keyboard speed 5 -> 4
    for (int i = 0; i < 3; ++i) ClickAt(d, 660, 295);  // volume 8 -> 5
    ClickAt(d, 460, 412);                              // English
    ClickAt(d, 500, 550);                              // menu particles off
    ClickAt(d, 500, 650);                              // animated water off
    ClickAt(d, 500, 500);                              // the shader row refuses
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 128);
    // The texts are English from the next frame on: the title and the labels changed.
    EXPECT_GT(Differing(german, d.LastFrame(), 250, 780, 20, 70), 500);
    EXPECT_GT(Differing(german, d.LastFrame(), 150, 580, 140, 200), 500);
    EXPECT_STREQ(hud.GetText(102), "Game settings");

    const std::string file = d.ReadRunFile("data/BK3Config.cfg");
    EXPECT_EQ(file, std::string("\7\0\0\0\4\0\0\0\5\0\0\0\1\0\1\0\1\0\0\0", 20));
    Hold(d, 27);
    EXPECT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));
    EXPECT_EQ(d.ReadRunFile("data/BK3Config.cfg"), file);  // ESC writes nothing
    EXPECT_EQ(d.ShutDown(), 0);
  }));

  const std::string saved = ReadFileBytes(BuildDir() + "/e2e/options-save/data/BK3Config.cfg");
  ASSERT_EQ(saved.size(), 20u);
  ASSERT_TRUE(InChild([&saved] {
    FrameDriver d("options-restart");
    d.WriteData("BK3Config.cfg", saved);
    ASSERT_TRUE(d.StartUp());
    EXPECT_EQ(gameConfig.mouseScrollSpeed, 7u);
    EXPECT_EQ(gameConfig.keyScrollSpeed, 4u);
    EXPECT_EQ(gameConfig.volume, 5u);
    EXPECT_EQ(gameConfig.english, 1);
    EXPECT_EQ(gameConfig.menuParticles, 0);
    EXPECT_EQ(gameConfig.animatedWater, 0);
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 128);
    EXPECT_STREQ(hud.GetText(22), "Settings");

    // German again on the options screen: the main campaign chosen by the mode menu follows.
    ASSERT_TRUE(Enter(d, ScreenState::Options, OnMouseOptions));
    ClickAt(d, 560, 412);
    Hold(d, 27);
    ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));
    EXPECT_STREQ(hud.GetText(22), "Optionen");
    ClickAt(d, 512, 384);  // Start game
    ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::ModeMenu; }, 100, 16.0f));
    ClickAt(d, 512, 384);  // the main campaign
    EXPECT_NE(d.GameLog().find("Loading a campagne (data/MyCampagnes/CampMain_deu.dpX)...\n"), std::string::npos);
    d.ShutDown();  // 1 where the test data has no campaign pack
  }));
}

TEST(OptionsE2E, BackButtonSoundsOnceEachTimeTheMouseComesOverIt) {
  FrameDriver d("options-back");
  ASSERT_TRUE(d.StartUp());
  ASSERT_TRUE(Enter(d, ScreenState::Options, OnMouseOptions));
  SetSoundObserver(RecordPlay);
  d.MoveMouse(850, 720);
  d.RunFrames(10, 16.0f);
  EXPECT_EQ(Plays(sndButtonOver), 1);
  d.MoveMouse(500, 720);
  d.RunFrames(3, 16.0f);
  d.MoveMouse(860, 710);
  d.RunFrames(3, 16.0f);
  EXPECT_EQ(Plays(sndButtonOver), 2);
  EXPECT_EQ(optionsBackHovered, 1);
  d.Click(860, 710);
  EXPECT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));
  EXPECT_EQ(Plays(sndButton), 1);
  SetSoundObserver(nullptr);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(OptionsE2E, CreditsRollOnlyOutsideFadesLeavesAfterTheFadeAndKeepsItsPlace) {
  FrameDriver d("options-credits");
  ASSERT_TRUE(d.StartUp());
  EXPECT_EQ(creditsY, 768.0f);

  // ESC held through the fade into the credits: nothing until it has ended, then it leaves at once.
  FadeToScreen(ScreenState::MainMenu, ScreenState::Credits, nullptr, nullptr);
  d.KeyDown(27);
  d.RunFrames(10, 16.0f);
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(fadeTo, ScreenState::Credits);
  EXPECT_EQ(creditsY, 768.0f);  // the fade draws it with 0 ms
  ASSERT_TRUE(d.RunUntil([] { return fadeTo == ScreenState::MainMenu; }, 100, 16.0f));
  EXPECT_FLOAT_EQ(creditsY, 768.0f - 16.0f * 0.025f);  // the one credits frame
  d.KeyUp(27);
  ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));

  // Back again: the roll goes on from there; the right button leaves.
  ASSERT_TRUE(Enter(d, ScreenState::Credits, nullptr));
  const float start = creditsY;
  d.RunFrames(50, 20.0f);
  EXPECT_NEAR(creditsY, start - 50 * 20 * 0.025f, 0.01f);
  creditsY = -1699.0f;
  d.RunFrames(1, 40.0f);
  EXPECT_EQ(creditsY, -1700.0f);  // not below yet
  d.RunFrames(1, 40.0f);
  EXPECT_EQ(creditsY, 768.0f);
  d.ButtonDown(3);
  d.RunFrames(1, 16.0f);
  d.ButtonUp(3);
  EXPECT_EQ(fadeTo, ScreenState::MainMenu);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(OptionsE2E, HelpImageScrollsByTheMouseInItsBoundsByLanguageAndKeepsItsPlace) {
  FrameDriver d("options-help");
  ASSERT_TRUE(d.StartUp());
  gameConfig.english = 0;
  d.MoveMouse(512, 400);
  // The right button held during the fade does nothing.
  FadeToScreen(ScreenState::MainMenu, ScreenState::HowToPlay, nullptr, nullptr);
  d.ButtonDown(3);
  d.RunFrames(5, 16.0f);
  d.ButtonUp(3);
  ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::HowToPlay; }, 100, 16.0f));
  const Frame germanTop = d.LastFrame();

  struct Step {
    int mouseY;
    float ms;
    float expected;
  };
  const Step steps[] = {
      {700, 20, 20},    {700, 30, 50},  {668, 40, 50},  // 668 is not below the edge
      {100, 40, 50},    {99, 30, 20},   {10, 500, 0},   // 100 is not above it; stops at 0
      {669, 3000, 1280}, {767, 50, 1280},               // stops at the image's end
  };
  for (const Step& s : steps) {
    d.MoveMouse(512, s.mouseY);
    d.RunFrames(1, 0.0f);
    d.RunFrames(1, s.ms);
    EXPECT_EQ(helpScroll, s.expected) << "mouse y " << s.mouseY;
  }

  // Leaving keeps the place; the next visit shows the other language's image.
  d.MoveMouse(512, 400);
  Hold(d, 27);
  ASSERT_TRUE(d.RunUntil([] { return screenState == ScreenState::MainMenu; }, 100, 16.0f));
  gameConfig.english = 1;
  ASSERT_TRUE(Enter(d, ScreenState::HowToPlay, nullptr));
  EXPECT_EQ(helpScroll, 1280.0f);
  helpScroll = 0.0f;
  d.RunFrames(1, 16.0f);
  EXPECT_GT(Differing(germanTop, d.LastFrame(), 0, 1024, 0, 700), 10000);
  EXPECT_EQ(d.ShutDown(), 0);
}
