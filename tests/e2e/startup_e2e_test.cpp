// The real game under Xvfb: start-up through the loading bar to the main menu, its logs and files,
// the settings file, the inactive spell, the cursor and fade veil, and the program's exit codes.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "app/GLExtensions.h"
#include "app/GameApp.h"
#include "DaxInput.h"
#include "core/GameConfig.h"
#include "fsound.h"
#include "screens/ScreenStates.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(char(v));
  return s;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The bar of one start-up frame: left of the split the full image, right of it the empty one,
// wherever the two differ (both map the texture the same way across x).
void ExpectBarAt(const Frame& frame, const Frame& empty, const Frame& full, float p) {
  const float split = 256.0f + 512.0f * p;
  int compared = 0;
  for (int x = 257; x < 767; ++x) {
    if (x > split - 3 && x < split + 3) continue;
    const Rgb e = empty.At(x, 384), f = full.At(x, 384);
    if (e == f) continue;
    ++compared;
    const Rgb expected = x < split ? f : e;
    const Rgb got = frame.At(x, 384);
    if (!(got == expected)) {
      ADD_FAILURE() << "bar at " << p << ": pixel x " << x << " is " << int(got.r) << "," << int(got.g) << ","
                    << int(got.b);
      return;
    }
  }
  EXPECT_GT(compared, 200) << "the empty and the full bar look alike";
}

}  // namespace

TEST(GameE2E, StartsThroughTheLoadingBarToTheMainMenuAndQuits) {
  FrameDriver d("startup");
  ASSERT_TRUE(d.StartUp());

  // A black screen, then the bar at each step of the load.
  const float bars[] = {0, 0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.35f, 0.40f, 0.50f, 0.55f, 0.60f, 0.65f, 0.7f, 0.75f, 1};
  const auto& frames = d.StartUpFrames();
  ASSERT_EQ(frames.size(), 1 + sizeof bars / sizeof bars[0]);
  EXPECT_EQ(frames[0].At(512, 384), (Rgb{0, 0, 0}));
  const Frame& empty = frames[1];
  const Frame& full = frames.back();
  for (size_t i = 0; i < sizeof bars / sizeof bars[0]; ++i) {
    ExpectBarAt(frames[1 + i], empty, full, bars[i]);
    EXPECT_EQ(frames[1 + i].At(100, 384), (Rgb{0, 0, 0}));  // outside the bar
    EXPECT_EQ(frames[1 + i].At(512, 300), (Rgb{0, 0, 0}));
  }

  EXPECT_EQ(screenState, ScreenState::MainMenu);
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 204);  // volume 8
  EXPECT_NE(pglActiveTextureARB, nullptr);
  d.RunFrames(5, 16.0f);
  EXPECT_EQ(screenState, ScreenState::MainMenu);
  EXPECT_FALSE(quitRequested);

  d.Quit();
  d.RunFrames(1, 16.0f);
  EXPECT_TRUE(quitRequested);
  EXPECT_EQ(d.ShutDown(), 0);

  const std::string log = d.GameLog();
  const std::string head = "Launching Bulwark 3\n\n Reading config file...done!\n\nNumber of available texture units: ";
  ASSERT_TRUE(StartsWith(log, head)) << log;
  const size_t afterUnits = log.find('\n', head.size());
  ASSERT_NE(afterUnits, std::string::npos);
  const std::string load =
      "\nHiding cursor and seeding randomizer...\nInitializing HUD...\nInitializing Game\nLoading loader textures..."
      "\nLoading textures...done!\nLoading music...done!\nLoading soundFX...done!\nLoading game managers... "
      "(bullet), (quadtree), (enemy), (effect), (turret), (object), (strike) done!\n\nInitializing CG...";
  EXPECT_EQ(log.compare(afterUnits, load.size(), load), 0) << log;
  EXPECT_NE(log.find("done!\n\n\n\nEntering main loop...\n\n", afterUnits + load.size()), std::string::npos) << log;
  EXPECT_TRUE(EndsWith(log, "\n\nEntering main loop...\n\nUninitializing Game specific stuff...\nUninitializing HUD...\n"
                            "Uninitializing CORE...\n"))
      << log;

  const std::string engineLog = d.EngineLog();
  EXPECT_TRUE(StartsWith(engineLog, "This is the DaxEngine log file\nThis engine's build number is 0.0.224\n\n"
                                    " -> Initializing SDL and OpenGL..."))
      << engineLog;
  EXPECT_TRUE(EndsWith(engineLog, "\n <- Deinitializing SDL and OpenGL...done!\n <- Deinitializing Log...")) << engineLog;

  // First start: both record files with zeros, no settings file.
  EXPECT_EQ(d.ReadRunFile("data/VeteranDone.bk3"), std::string(8, '\0'));
  EXPECT_EQ(d.ReadRunFile("data/ChallengeHS.bk3"), std::string(24, '\0'));
  EXPECT_EQ(d.ReadRunFile("data/BK3Config.cfg"), "");
}

TEST(GameE2E, UsesTheSettingsFileItFinds) {
  FrameDriver d("settings");
  // Speeds 2 and 3, volume 3, no shaders, animated water, no multitexturing, particles, English.
  const std::string settings = Bytes({2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0});
  d.WriteData("BK3Config.cfg", settings);
  ASSERT_TRUE(d.StartUp());
  EXPECT_EQ(FSOUND_GetSFXMasterVolume(), 76);
  EXPECT_EQ(gameConfig.english, 1);
  EXPECT_EQ(gameConfig.keyScrollSpeed, 3u);
  EXPECT_EQ(pglActiveTextureARB, nullptr);  // no extension check without multitexturing
  d.RunFrames(2, 16.0f);
  EXPECT_EQ(d.ShutDown(), 0);
  EXPECT_EQ(d.GameLog().find("texture units"), std::string::npos);
  EXPECT_EQ(d.ReadRunFile("data/BK3Config.cfg"), settings);
}

TEST(GameE2E, InactiveSpellDoesNotAdvanceTheWorld) {
  FrameDriver d("inactive");
  ASSERT_TRUE(d.StartUp());
  // A fade between two screens shows how much time the world got.
  fadeFrom = fadeTo = ScreenState::MainMenu;
  fadeTimer = 0.0f;
  screenState = ScreenState::Fade;
  d.RunFrames(1, 10.0f);
  EXPECT_FLOAT_EQ(fadeTimer, 0.3f);

  d.SetActive(false);
  d.RunFrames(1, 10.0f);  // still active while this pump takes the focus away
  EXPECT_FLOAT_EQ(fadeTimer, 0.6f);
  d.Quit();               // taken over only once the window is active again
  d.RunFrames(20, 250.0f);
  EXPECT_FLOAT_EQ(fadeTimer, 0.6f);
  EXPECT_FALSE(quitRequested);

  d.SetActive(true);
  d.RunFrames(1, 10.0f);  // the pump of an inactive pass gives the focus back
  EXPECT_FLOAT_EQ(fadeTimer, 0.6f);
  d.RunFrames(1, 10.0f);  // a normal frame time, not the 5 s spell
  EXPECT_FLOAT_EQ(fadeTimer, 0.9f);
  EXPECT_TRUE(quitRequested);
  EXPECT_EQ(screenState, ScreenState::Fade);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(GameE2E, CursorAndFadeVeilAsDrawn) {
  FrameDriver d("cursor-veil");
  ASSERT_TRUE(d.StartUp());
  auto pixel = [](int x, int y) {
    unsigned char p[4];
    glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgb{p[0], p[1], p[2]};
  };

  // The veil at fade time 5 darkens white to half; nothing is drawn under it for a value that is no state.
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  fadeFrom = 7;
  fadeTimer = 5.0f;
  FadeStep(0.0f);
  const Rgb veiled = pixel(512, 384);
  EXPECT_NEAR(veiled.r, 128, 1);
  EXPECT_EQ(veiled.r, veiled.b);

  // The cursor covers 32 x 32 pixels from its hot spot, the top-left corner at the mouse.
  glClear(GL_COLOR_BUFFER_BIT);
  mouseScreen = CVector2(200.0f, 300.0f);
  DrawCursor();
  int changed = 0;
  for (int y = 300; y < 332; ++y)
    for (int x = 200; x < 232; ++x) changed += pixel(x, y) == (Rgb{255, 255, 255}) ? 0 : 1;
  EXPECT_GT(changed, 20);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(pixel(199, 300 + i), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(232, 300 + i), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(200 + i, 299), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(200 + i, 332), (Rgb{255, 255, 255}));
  }
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(GameE2E, ProgramExitsWithZeroOnQuit) {
  FrameDriver d("program-quit");
  // SDL turns SIGTERM into its quit event.
  const ProgramRun run = RunGameProgram(d.Folder(), "SDL_AUDIODRIVER=dummy", 5);
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(d.GameLog().find("Entering main loop"), std::string::npos);
  EXPECT_NE(d.GameLog().find("Uninitializing CORE...\n"), std::string::npos);
}

TEST(GameE2E, FailedStartUpsExitWithOneAndKeepTheFiles) {
  struct Case {
    const char* name;
    const char* environment;
    const char* message;
  };
  const Case cases[] = {
      {"no-graphics", "SDL_AUDIODRIVER=dummy", "the HUD images cannot be loaded from data/Graphics.dp3"},
      {"damaged-graphics", "SDL_AUDIODRIVER=dummy", "the HUD images cannot be loaded from data/Graphics.dp3"},
      {"no-window", "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy", "no OpenGL window could be opened"},
  };
  const std::string settings = Bytes({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0});
  const std::string veteran = Bytes({1, 1, 0, 0, 0, 0, 0, 1});
  const std::string scores(24, '\x07');
  for (const Case& c : cases) {
    FrameDriver d(std::string("failed-") + c.name);
    d.WriteData("BK3Config.cfg", settings);
    d.WriteData("VeteranDone.bk3", veteran);
    d.WriteData("ChallengeHS.bk3", scores);
    if (std::string(c.name) == "no-graphics") d.RemoveData("Graphics.dp3");
    if (std::string(c.name) == "damaged-graphics") {
      d.CopyData("Graphics.dp3");
      std::string pack = d.ReadRunFile("data/Graphics.dp3");
      pack.resize(pack.size() / 3);  // the directory promises far more than the file holds
      d.WriteData("Graphics.dp3", pack);
    }
    const ProgramRun run = RunGameProgram(d.Folder(), c.environment, 20);
    EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.standardError;
    const std::string line = std::string("Bulwark 3 cannot start: ") + c.message + ".";
    EXPECT_NE(run.standardError.find(line), std::string::npos) << c.name << ": " << run.standardError;
    EXPECT_NE(d.GameLog().find("ERROR: " + line + "\n"), std::string::npos) << c.name << ": " << d.GameLog();
    EXPECT_EQ(d.ReadRunFile("data/BK3Config.cfg"), settings) << c.name;
    EXPECT_EQ(d.ReadRunFile("data/VeteranDone.bk3"), veteran) << c.name;
    EXPECT_EQ(d.ReadRunFile("data/ChallengeHS.bk3"), scores) << c.name;
  }
}

TEST(GameE2E, StartsWithoutSoundPacksAndEndsAbnormallyWithOne) {
  FrameDriver d("no-sound");
  d.RemoveData("SoundFX.dp3");
  d.RemoveData("Music.dp3");
  ASSERT_TRUE(d.StartUp());  // sounds are optional: they stay silent
  // An error left by earlier GL calls does not fail the extension check.
  glEnd();
  EXPECT_TRUE(CheckMultitexture());
  d.RunFrames(2, 16.0f);
  // A campaign or mission that cannot be loaded ends the program through the normal shut-down.
  quitRequested = true;
  abnormalEnd = true;
  EXPECT_EQ(d.ShutDown(), 1);
}

namespace {
std::vector<std::string> g_inputs;
void RecordMouse(bool pressed, unsigned int button, int, int) {
  g_inputs.push_back(std::string(pressed ? "down " : "up ") + std::to_string(button) + " at " +
                     std::to_string(int(mouseScreen.x)) + "," + std::to_string(int(mouseScreen.y)));
}
void RecordKey(bool pressed, unsigned int key) {
  g_inputs.push_back(std::string(pressed ? "key down " : "key up ") + std::to_string(key));
}
}  // namespace

TEST(GameE2E, InjectedInputReachesTheCallbacks) {
  FrameDriver d("input");
  ASSERT_TRUE(d.StartUp());
  engine.input->RegisterFunctionMouse(RecordMouse);
  engine.input->RegisterFunctionKey(RecordKey);
  d.MoveMouse(300, 200);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(mouseScreen.x, 300.0f);
  EXPECT_EQ(mouseScreen.y, 200.0f);
  EXPECT_EQ(mouseMap.x, 300.0f - scrollOffset.x);

  d.Click(300, 200, 3);
  d.Key(27);
  d.KeyDown('a');
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(g_inputs, (std::vector<std::string>{"down 3 at 300,200", "up 3 at 300,200", "key down 27", "key up 27",
                                                "key down 97"}));
  EXPECT_TRUE(engine.input->GetKeyState('a'));
  // A click elsewhere is seen by the callback with the mouse of the previous pass.
  g_inputs.clear();
  d.Click(40, 50);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(g_inputs, (std::vector<std::string>{"down 1 at 300,200", "up 1 at 300,200"}));
  EXPECT_EQ(mouseScreen.x, 40.0f);
  EXPECT_EQ(d.ShutDown(), 0);
}
