// Linux implementation of the Win32 services in win32.h.
#include "win32.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

MessageBoxObserver g_boxObserver = nullptr;
MessageBoxPresenter g_boxPresenter = nullptr;
Win32Clock g_clock = {nullptr, nullptr, nullptr};

uint64_t MonotonicNanoseconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

}  // namespace

int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned int type) {
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
  if (g_boxObserver) g_boxObserver(owner, text ? text : "", caption ? caption : "", type);
  if (g_boxPresenter) return g_boxPresenter(text ? text : "", caption ? caption : "", type);
  return IDOK;
}

uint32_t GetTickCount() {
  if (g_clock.tickCount) return g_clock.tickCount();
  return uint32_t(MonotonicNanoseconds() / 1000000ull);
}

bool QueryPerformanceCounter(int64_t* count) {
  if (g_clock.counter) return g_clock.counter(count);
  *count = int64_t(MonotonicNanoseconds());
  return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
  if (g_clock.frequency) return g_clock.frequency(frequency);
  *frequency = 1000000000;
  return true;
}

bool DeleteFileA(const char* path) { return path && unlink(path) == 0; }

bool Win32_RegularFileSize(const char* path, uint64_t* size) {
  struct stat st;
  if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = uint64_t(st.st_size);
  return true;
}

void Win32_SetMessageBoxObserver(MessageBoxObserver observer) { g_boxObserver = observer; }

void Win32_SetMessageBoxPresenter(MessageBoxPresenter presenter) { g_boxPresenter = presenter; }

void Win32_SetClock(const Win32Clock* clock) {
  if (clock) g_clock = *clock;
  else g_clock = Win32Clock{nullptr, nullptr, nullptr};
}
