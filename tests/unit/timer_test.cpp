// Frame timer: elapsed time between calls and the frames-per-second count, on a test clock.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "DaxTimer.h"

namespace {

uint32_t g_ticks = 0;
int64_t g_counter = 0;
bool g_frequencyWorks = true;

uint32_t TestTicks() { return g_ticks; }
bool TestCounter(int64_t* c) {
  *c = g_counter;
  return true;
}
bool TestFrequency(int64_t* f) {
  *f = 1000;
  return g_frequencyWorks;
}

class TestClock {
 public:
  TestClock() {
    static const Win32Clock clock = {TestTicks, TestCounter, TestFrequency};
    g_ticks = 5000;
    g_counter = 100;
    g_frequencyWorks = true;
    Win32_SetClock(&clock);
  }
  ~TestClock() { Win32_SetClock(nullptr); }
};

}  // namespace

TEST(Timer, ElapsedSecondsShareOnePreviousReading) {
  LogOnlyCore core("timer-elapsed");
  TestClock clock;
  CDaxTimer first{};
  ASSERT_TRUE(first.Init());
  g_counter = 350;
  EXPECT_FLOAT_EQ(first.GetElapsedSeconds(), 0.25f);  // since Init
  g_counter = 360;
  EXPECT_FLOAT_EQ(first.GetElapsedSeconds(), 0.01f);

  // A second timer measures from the first one's last call, not from its own Init.
  g_counter = 900;
  CDaxTimer second{};
  ASSERT_TRUE(second.Init());
  g_counter = 1000;
  EXPECT_FLOAT_EQ(second.GetElapsedSeconds(), 0.64f);
}

TEST(Timer, FramesCountUpToExactlyOneSecond) {
  LogOnlyCore core("timer-fps");
  TestClock clock;
  CDaxTimer timer{};
  ASSERT_TRUE(timer.Init());
  EXPECT_EQ(timer.GetLastFps(), 0u);
  for (int i = 0; i < 3; ++i) timer.AddFrame();
  g_ticks = 6000;  // exactly fpsTick + 1000 still counts
  timer.AddFrame();
  EXPECT_EQ(timer.frameCount, 4u);
  EXPECT_EQ(timer.GetLastFps(), 0u);
  g_ticks = 6001;  // closes the second; this frame counts in neither
  timer.AddFrame();
  EXPECT_EQ(timer.GetLastFps(), 4u);
  EXPECT_EQ(timer.frameCount, 0u);
  EXPECT_EQ(timer.fpsTick, 6001u);
}

TEST(Timer, TickWrapCountsInUnsignedArithmetic) {
  LogOnlyCore core("timer-wrap");
  TestClock clock;
  g_ticks = 0xFFFFFF00u;
  CDaxTimer timer{};
  ASSERT_TRUE(timer.Init());
  g_ticks = 0xFFFFFFF0u;  // fpsTick + 1000 wraps to a small number: this closes the second
  timer.AddFrame();
  EXPECT_EQ(timer.frameCount, 0u);
  EXPECT_EQ(timer.fpsTick, 0xFFFFFFF0u);
}

TEST(Timer, MissingHighResolutionCounterFailsWithBoxAndLog) {
  LogOnlyCore core("timer-fail");
  TestClock clock;
  BoxRecorder boxes;
  g_frequencyWorks = false;
  CDaxTimer timer{};
  EXPECT_FALSE(timer.Init());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Failed to init HighResTimer. (QueryPerformanceFrequency)");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Critical error");
  EXPECT_EQ(boxes.Boxes()[0].type, 48u);
  EXPECT_EQ(core.EngineLog(), "ERROR: QueryPerformanceFrequency() != TRUE !!!\n\n");
}
