// Frame timer.
#include "DaxTimer.h"

#include "DaxCore.h"
#include "win32.h"

namespace {

// One previous counter reading for the whole process, shared by every timer.
bool g_hasPreviousReading = false;
int64_t g_previousReading = 0;

}  // namespace

void CDaxTimer::ResetPreviousReading() {
  g_hasPreviousReading = false;
  g_previousReading = 0;
}

// Must succeed before GetElapsedSeconds is used, which divides by frequency and may take
// startCount as its first reference.
bool CDaxTimer::Init() {
  lastFps = 0;
  frameCount = 0;
  fpsTick = GetTickCount();
  if (!QueryPerformanceFrequency(&frequency)) {
    if (g_core) {
      g_core->engineLog.Msg("Failed to init HighResTimer. (QueryPerformanceFrequency)", "Critical error",
                            MB_ICONEXCLAMATION | MB_OK);
      g_core->engineLog << "ERROR: QueryPerformanceFrequency() != TRUE !!!\n\n";
    }
    return false;
  }
  QueryPerformanceCounter(&startCount);
  return true;
}

void CDaxTimer::UnInit() {}

float CDaxTimer::GetElapsedSeconds() {
  if (!g_hasPreviousReading) {
    // The first call in the process measures from this timer's Init. Later calls measure from the
    // last call on any timer, so two timers used in turn split the elapsed time between them.
    g_previousReading = startCount;
    g_hasPreviousReading = true;
  }
  int64_t now = 0;
  QueryPerformanceCounter(&now);
  const double seconds = double(now - g_previousReading) / double(frequency);
  g_previousReading = now;
  return static_cast<float>(seconds);
}

void CDaxTimer::AddFrame() {
  const uint32_t t = GetTickCount();
  if (t <= uint32_t(fpsTick + 1000u)) {
    ++frameCount;
  } else {
    // The frame that arrives more than 1000 ms after fpsTick closes the period and is not itself
    // counted in either period.
    lastFps = frameCount;
    frameCount = 0;
    fpsTick = GetTickCount();
  }
}

unsigned int CDaxTimer::GetLastFps() { return lastFps; }
