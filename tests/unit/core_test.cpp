// Engine start-up and shut-down: the engine log byte for byte, failure paths, repeated shut-down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DaxEngine.h"
#include "TestSupport.h"

namespace {

// The round brackets matter: they make 77 dashes, while braces would make a string of two
// characters. It must also stay above the constants built from it, as these are initialized from
// top to bottom.
const std::string kRule(77, '-');

const std::string kHeader =
    "This is the DaxEngine log file\nThis engine's build number is 0.0.224\n\n";
// The text stops before "done!" so that the failure test can put "FAILURE!" in its place. The
// timer's text further down is cut at the same point for the same reason.
const std::string kVideoInit =
    " -> Initializing SDL and OpenGL...\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)...";
const std::string kVideoInitDone =
    "done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)...done!\n"
    "   -> Leaving Init-function (return value TRUE)\ndone!\n\n";
const std::string kInputInit =
    " -> Initializing InputHandler...\n   -> Initializing variables:  Setting all keystates and pointers..."
    "done!\n   -> Setting quit flag:  FALSE...done!\n   -> Leaving Init-function (return value TRUE)\n"
    "done!\n\n";
const std::string kCrypterInit = " -> Initializing Crypter...done!\n\n";
const std::string kTexManInit =
    " -> Initializing Texture manager...\n   -> Initializing DevIL:  ilInit() and iluInit()...done!\n"
    "   -> Leaving Init-function (return value TRUE)\ndone!\n\n";
const std::string kAudioInit = " -> Initializing Audio manager...done!\n\n";
const std::string kTimerInit = " -> Initializing Timer...";
const std::string kPackInit = " -> Initializing Pack manager...done!\n\n";
const std::string kSetupDone =
    "\nEngine setup is done. Game loop messages start here:\n" + kRule + "\n\n";

const std::string kShutdownHead =
    "\n\n" + kRule + "\nGame loop messages end here. Engine deinitialization starts here:\n\n";
// This text also turns up outside the shut-down: when the timer fails to start, the audio manager
// is closed at once and writes it there too.
const std::string kAudioUnInit =
    "<Stopping Playback>...done!...<Deleting Arrays>...done!...<Closing FSOUND>...done!...";

// Shut-down text; objects that were never created write only their step.
std::string Shutdown(bool audioCreated) {
  // The steps run in the reverse order of start-up, from the pack manager back to SDL, with the
  // log last. The crypter has a start-up line but no step here.
  return kShutdownHead + "\n\n <- Deinitializing Pack manager...done!\n" +
         "\n\n <- Deinitializing Timer...done!\n" + "\n\n <- Deinitializing Audio manager..." +
         (audioCreated ? kAudioUnInit : "") + "done!\n" + "\n\n <- Deinitializing Texture manager...done!\n" +
         "\n\n <- Deinitializing InputHandler...done!\n" + "\n <- Deinitializing SDL and OpenGL...done!\n" +
         " <- Deinitializing Log...";
}

// It is read only by TestFrequency, so its value has no effect once that clock is taken out again.
bool g_frequencyWorks = true;
// It fills in a frequency even when it reports failure, so start-up has to go by the return value
// and not by the number.
bool TestFrequency(int64_t* f) {
  *f = 1000;
  return g_frequencyWorks;
}

// The tests share this one object. Each of them ends with UnInit, so that the next one starts with
// its pointers null again.
CDaxCore engine;  // zeroed, as every host keeps it

}  // namespace

TEST(Core, StartUpAndShutDownLog) {
  ScratchDir dir("core-log");
  // Both files get old contents first, because the test could not otherwise tell a log that was
  // replaced from one that was merely created.
  WriteFileBytes("logEngine.txt", "old run");
  WriteFileBytes("logGame.txt", "old run");
  ASSERT_TRUE(engine.Init());
  EXPECT_EQ(g_core, &engine);
  EXPECT_FALSE(engine.verbose);
  EXPECT_TRUE(engine.video && engine.input && engine.texMan && engine.audio && engine.timer && engine.packMan);
  EXPECT_EQ(engine.crypter.key[0], 0);
  // The previous run's game log is gone; nothing has written a new one.
  EXPECT_FALSE(FileExists("logGame.txt"));
  // The comparison covers the whole file, so "old run" must be gone and the start-up steps must
  // appear in exactly this order.
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), kHeader + kVideoInit + kVideoInitDone + kInputInit + kCrypterInit +
                                                kTexManInit + kAudioInit + kTimerInit + "done!\n\n" + kPackInit +
                                                kSetupDone);

  // This is the first write to the game log, which was absent right after Init and is expected to
  // hold just this line at the end.
  engine.gameLog << "host line\n";
  EXPECT_TRUE(engine.UnInit());
  EXPECT_TRUE(!engine.video && !engine.input && !engine.texMan && !engine.audio && !engine.timer && !engine.packMan);
  EXPECT_EQ(g_core, &engine);  // never cleared
  const std::string log = ReadFileBytes("logEngine.txt");
  // Only the part from the shut-down heading on is compared. If the heading is absent, find gives
  // npos and substr throws, which also fails the test.
  EXPECT_EQ(log.substr(log.find(kShutdownHead)), Shutdown(true));
  EXPECT_EQ(ReadFileBytes("logGame.txt"), "host line\n");

  // A second shut-down is harmless.
  EXPECT_TRUE(engine.UnInit());
}

TEST(Core, VideoFailureStopsStartUp) {
  ScratchDir dir("core-video-fail");
  // SDL reads this variable when its video part starts, so it has to be set before Init. No driver
  // has that name, which makes SDL_Init fail.
  setenv("SDL_VIDEODRIVER", "bogus", 1);
  EXPECT_FALSE(engine.Init());
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), kHeader + kVideoInit + "FAILURE!\n\n");
  EXPECT_NE(engine.video, nullptr);  // created objects stay until UnInit
  // Start-up stops at the first failure, so the objects that come after the video are not created
  // at all.
  EXPECT_EQ(engine.input, nullptr);
  EXPECT_EQ(engine.texMan, nullptr);

  EXPECT_TRUE(engine.UnInit());
  EXPECT_EQ(engine.video, nullptr);
  // The shut-down text is added to the same log. False leaves out the audio part, since no audio
  // manager was created.
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), kHeader + kVideoInit + "FAILURE!\n\n" + Shutdown(false));
}

TEST(Core, TimerFailureStopsStartUp) {
  ScratchDir dir("core-timer-fail");
  BoxRecorder boxes;
  // The clock is static so that it outlives the calls that are given its address. Only the
  // frequency function is filled in.
  static const Win32Clock clock = {nullptr, nullptr, TestFrequency};
  g_frequencyWorks = false;
  Win32_SetClock(&clock);
  EXPECT_FALSE(engine.Init());
  // The clock is taken out right after Init, before any check, so that an ASSERT that ends the
  // test early cannot leave it in place for later tests.
  Win32_SetClock(nullptr);
  // The order matters here: the two errors come first, then the "FAILURE!" that closes the timer's
  // line, then the text of the audio manager being closed.
  const std::string expected = kHeader + kVideoInit + kVideoInitDone + kInputInit + kCrypterInit + kTexManInit +
                               kAudioInit + kTimerInit +
                               // The box's owner is asked of the window, which the dummy driver cannot give.
                               "ERROR: Failed to recieve window handle!\n" +
                               "ERROR: QueryPerformanceFrequency() != TRUE !!!\n\n" + "FAILURE!\n\n" +
                               kAudioUnInit;
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), expected);
  // The size is asserted before the first box is read, as indexing an empty list is undefined.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Critical error");
  // The timer object exists although its own start-up failed; the pack manager, which comes next,
  // was not reached.
  EXPECT_NE(engine.timer, nullptr);
  EXPECT_EQ(engine.packMan, nullptr);

  EXPECT_TRUE(engine.UnInit());
  // The audio text appears a second time here, because UnInit runs the audio step again for an
  // object that still exists.
  EXPECT_EQ(ReadFileBytes("logEngine.txt"), expected + Shutdown(true));
}
