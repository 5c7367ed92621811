// Linux implementation of the Win32 services in win32.h.
#include "win32.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// These three hooks are the file's only shared state: the Win32_Set functions replace them and the
// calls below read them on every use. A null hook means the built-in behaviour.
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
  // The observer has already run here, so it sees the box whether or not a presenter answers it.
  if (g_boxPresenter) return g_boxPresenter(text ? text : "", caption ? caption : "", type);
  return IDOK;
}

uint32_t GetTickCount() {
  if (g_clock.tickCount) return g_clock.tickCount();
  // The cast keeps the low 32 bits. Unsigned subtraction still gives the elapsed time across the
  // wrap: 5 - 4294967290 is 11.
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

bool Win32_FindFiles(const char* pattern, std::vector<std::string>* names) {
  if (!pattern || !names) return false;
  names->clear();
  const char* slash = std::strrchr(pattern, '/');
  const std::string folder = slash ? std::string(pattern, size_t(slash - pattern)) : std::string(".");
  const char* mask = slash ? slash + 1 : pattern;
  if (mask[0] != '*' || std::strchr(mask + 1, '*') || std::strchr(mask + 1, '?')) return false;
  const std::string suffix = mask + 1;

  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // The length test must come first, or the unsigned subtraction would wrap for a name shorter
    // than the suffix. For "a.map" and ".map" the comparison starts at 1. A bare "*" matches every
    // name, and the file test below then drops "." and "..".
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    struct stat st;
    const std::string path = folder + "/" + name;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names->push_back(name);
  }
  closedir(dir);
  // readdir promises no order, so sorting makes the result repeatable.
  std::sort(names->begin(), names->end(),
            [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
  return true;
}

void Win32_SetMessageBoxObserver(MessageBoxObserver observer) { g_boxObserver = observer; }

void Win32_SetMessageBoxPresenter(MessageBoxPresenter presenter) { g_boxPresenter = presenter; }

void Win32_SetClock(const Win32Clock* clock) {
  // The struct is copied, so the caller's need not outlive the call.
  if (clock) g_clock = *clock;
  else g_clock = Win32Clock{nullptr, nullptr, nullptr};
}
