// The options screen's mouse callback without a window: every control of the click table, the
// limits of the values, the effects volume, and the settings file rewritten by every left press.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "fsound.h"
#include "screens/MainMenu.h"
#include "screens/Options.h"
#include "screens/ScreenStates.h"

namespace {

// Drives the options screen's mouse callback directly and checks what it leaves behind in shared
// state: gameConfig, screenState, the sounds played, the FSOUND master volume and
// data/BK3Config.cfg. SetUp loads the configuration with no file present, so a test starts from
// known defaults. PressAt then places the pointer and calls OnMouseOptions, and Expected turns the
// live gameConfig into the 20 bytes the file should hold. A test that needs other values sets them
// in gameConfig between SetUp and the press.
class OptionsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir("data", 0755);
    LoadConfig();  // no file: the defaults (speeds 5, volume 8, every switch on)
  }

  // The position reaches the callback through the global mouseScreen, so it has to be set before
  // the call; the last two arguments stay 0.
  void PressAt(float x, float y, unsigned int button = 1, bool pressed = true) {
    mouseScreen = CVector2(x, y);
    OnMouseOptions(pressed, button, 0, 0);
  }

  // The settings file as the current settings would write it.
  std::string Expected() const {
    unsigned char bytes[20];
    ConfigToBytes(gameConfig, bytes);
    // The length is passed explicitly because the settings contain zero bytes, which would
    // otherwise end the string early.
    return std::string(reinterpret_cast<char*>(bytes), 20);
  }

  GameWorld world{"options-screen"};
};

}  // namespace

TEST_F(OptionsScreen, EveryControlActsAndThePressRewritesTheFile) {
  struct Case {
    const char* control;
    float x, y;
    std::function<void()> before;
    std::function<bool()> changed;  // the settings after the press
    int sound;                      // -1: none
  };
  const int none = -1;
  CGameConfig& c = gameConfig;
  // Rows at a limit still expect the click sound with the value unchanged. A speed of 11, already
  // past the limit of 10, is left alone by ">>" but brought to 10 by "<<". The shader and
  // multitexturing rows refuse the press: sndNoCash plays and the switch stays at 1.
  const Case cases[] = {
      {"mouse <<", 660, 155, [&] { c.mouseScrollSpeed = 5; }, [&] { return c.mouseScrollSpeed == 4; }, sndButton},
      {"keys <<", 660, 185, [&] { c.keyScrollSpeed = 5; }, [&] { return c.keyScrollSpeed == 4; }, sndButton},
      {"volume <<", 660, 295, [&] { c.volume = 8; }, [&] { return c.volume == 7; }, sndButton},
      {"mouse >>", 780, 155, [&] { c.mouseScrollSpeed = 5; }, [&] { return c.mouseScrollSpeed == 6; }, sndButton},
      {"keys >>", 780, 185, [&] { c.keyScrollSpeed = 9; }, [&] { return c.keyScrollSpeed == 10; }, sndButton},
      {"volume >>", 780, 295, [&] { c.volume = 2; }, [&] { return c.volume == 3; }, sndButton},
      {"mouse << at 0", 660, 155, [&] { c.mouseScrollSpeed = 0; }, [&] { return c.mouseScrollSpeed == 0; }, sndButton},
      {"keys >> at 10", 780, 185, [&] { c.keyScrollSpeed = 10; }, [&] { return c.keyScrollSpeed == 10; }, sndButton},
      {"mouse >> at 11", 780, 155, [&] { c.mouseScrollSpeed = 11; }, [&] { return c.mouseScrollSpeed == 11; }, sndButton},
      {"mouse << at 11", 660, 155, [&] { c.mouseScrollSpeed = 11; }, [&] { return c.mouseScrollSpeed == 10; }, sndButton},
      {"line between the speeds", 660, 170, [] {}, [&] { return c.mouseScrollSpeed == 5 && c.keyScrollSpeed == 5; }, none},
      {"English flag", 460, 412, [&] { c.english = 0; }, [&] { return c.english == 1; }, sndButton},
      {"German flag", 560, 412, [&] { c.english = 1; }, [&] { return c.english == 0; }, sndButton},
      {"shader row", 500, 500, [] {}, [&] { return c.useCg == 1; }, sndNoCash},
      {"multitexturing row", 120, 600, [] {}, [&] { return c.multitexturing == 1; }, sndNoCash},
      {"particles row", 880, 550, [] {}, [&] { return c.menuParticles == 0; }, sndButton},
      {"water row", 500, 650, [&] { c.animatedWater = 0; }, [&] { return c.animatedWater == 1; }, sndButton},
      {"empty place", 300, 250, [] {}, [] { return true; }, none},
      {"flags' gap", 510, 412, [&] { c.english = 1; }, [&] { return c.english == 1; }, none},
  };
  for (const Case& k : cases) {
    // Removing the file first makes LoadConfig return to the defaults, so no row depends on what
    // an earlier row wrote.
    unlink("data/BK3Config.cfg");
    LoadConfig();
    k.before();
    const CGameConfig before = gameConfig;
    // The marker text proves the rewrite even for rows that change no setting, such as the empty
    // place.
    WriteFileBytes("data/BK3Config.cfg", "old");
    world.sounds.Clear();
    PressAt(k.x, k.y);
    EXPECT_TRUE(k.changed()) << k.control;
    EXPECT_EQ(world.sounds.Played(), k.sound == none ? std::vector<int>{} : std::vector<int>{k.sound}) << k.control;
    EXPECT_EQ(ReadFileBytes("data/BK3Config.cfg"), Expected()) << k.control;
    EXPECT_EQ(screenState, ScreenState::Game) << k.control;  // only Back leaves
    gameConfig = before;
  }
}

TEST_F(OptionsScreen, VolumeIsAppliedOnlyWhenItChanges) {
  // 77 is not a value any volume step produces (step 3 gives 76), so finding it later proves that
  // nothing was applied.
  FSOUND_SetSFXMasterVolume(77);
  gameConfig.volume = 0;
  PressAt(660, 295);  // "<<" at 0: the click sound, nothing applied
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 77);
  EXPECT_EQ(world.sounds.PlayCount(sndButton), 1);
  gameConfig.volume = 10;
  PressAt(780, 295);
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 77);

  gameConfig.volume = 9;
  PressAt(780, 295);
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 256);
  // Each entry is volume * 256 / 10 rounded down: 3 gives 76.8, so 76, and 9 gives 230.4, so 230.
  const int scale[] = {0, 25, 51, 76, 102, 128, 153, 179, 204, 230};
  for (int v = 9; v >= 0; --v) {
    PressAt(660, 295);
    EXPECT_EQ(gameConfig.volume, unsigned(v));
    EXPECT_EQ(FSOUND_GetSFXMasterVolume(), scale[v]);
  }
}

TEST_F(OptionsScreen, OtherButtonsAndReleasesDoNothingAndWriteNothing) {
  // The pointer is on the mouse "<<" control, where a left press would lower the speed from 5 to
  // 4.
  PressAt(660, 155, 3);
  PressAt(660, 155, 1, false);
  PressAt(660, 155, 2);
  EXPECT_EQ(gameConfig.mouseScrollSpeed, 5u);
  EXPECT_TRUE(world.sounds.Played().empty());
  EXPECT_FALSE(FileExists("data/BK3Config.cfg"));
}

TEST_F(OptionsScreen, ShaderSwitchClearedForThisRunIsWrittenAsTheFileHadIt) {
  // Three little-endian words come first, 5, 5 and 8 (octal \10), then the one-byte switches from
  // byte 12 on.
  WriteFileBytes("data/BK3Config.cfg", std::string("\5\0\0\0\5\0\0\0\10\0\0\0\1\1\1\1\0\0\0\0", 20));
  LoadConfig();
  // Cleared after the load, so the 1 expected in byte 12 cannot come from this field.
  gameConfig.useCg = 0;  // the shaders failed at start-up
  PressAt(780, 155);
  const std::string file = ReadFileBytes("data/BK3Config.cfg");
  ASSERT_EQ(file.size(), 20u);
  EXPECT_EQ(file[0], 6);
  EXPECT_EQ(file[12], 1);
  EXPECT_EQ(gameConfig.useCg, 0);
}

TEST_F(OptionsScreen, BackFadesToTheMainMenuAndStillWrites) {
  // Set by hand because the fade records the current state as the one it starts from.
  screenState = ScreenState::Options;
  PressAt(850, 720);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndButton});
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(fadeFrom, ScreenState::Options);
  EXPECT_EQ(fadeTo, ScreenState::MainMenu);
  // The menu's callback is installed by the press itself, while the fade is still the current
  // state.
  EXPECT_EQ(engine.input->mouseCallback, &OnMouseMainMenu);
  EXPECT_EQ(ReadFileBytes("data/BK3Config.cfg"), Expected());
}
