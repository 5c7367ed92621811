// Win32 services that the engine and the game call, met on Linux (see platform/unix/win32.cpp).
//
// Contract:
// - MessageBoxA writes "caption: text" to standard error, tells the observer (tests) and returns
//   IDOK without blocking; where a program has set a presenter (the editor's windows), the box is
//   also shown by it and its answer is returned. It writes nothing to any log; callers log as
//   they need.
// - GetTickCount: milliseconds of CLOCK_MONOTONIC as u32 (wraps after 49.7 days).
// - QueryPerformanceCounter/Frequency: nanoseconds of CLOCK_MONOTONIC, frequency 10^9.
//   Both return false only when a test clock says so.
// - DeleteFileA: unlink; false when nothing was deleted.
// - Win32_RegularFileSize: size of a regular file (directories and devices fail).
// - Win32_FindFiles: the C runtime's file search for a "folder/*suffix" pattern: the names (without
//   the folder) of the regular files there (links followed) whose names end in suffix, exactly as
//   written (case counts), sorted by strcmp; false when the pattern has another form or the folder
//   cannot be read. Other patterns are not supported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DaxExport.h"

typedef void* HWND;

// MessageBox type flags and results used by the system.
enum : unsigned int {
  MB_OK = 0x00000000u,
  MB_YESNO = 0x00000004u,
  MB_ICONQUESTION = 0x00000020u,
  MB_ICONEXCLAMATION = 0x00000030u,
  MB_ICONINFORMATION = 0x00000040u,
};
enum : int { IDOK = 1, IDYES = 6, IDNO = 7 };

DAX_API int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned int type);
DAX_API uint32_t GetTickCount();
DAX_API bool QueryPerformanceCounter(int64_t* count);
DAX_API bool QueryPerformanceFrequency(int64_t* frequency);
DAX_API bool DeleteFileA(const char* path);
DAX_API bool Win32_RegularFileSize(const char* path, uint64_t* size);
DAX_API bool Win32_FindFiles(const char* pattern, std::vector<std::string>* names);

// Shows a box to the user and returns the answer (IDOK, IDYES, IDNO); null: boxes are not shown.
typedef int (*MessageBoxPresenter)(const char* text, const char* caption, unsigned int type);
DAX_API void Win32_SetMessageBoxPresenter(MessageBoxPresenter presenter);

// Test seams.
typedef void (*MessageBoxObserver)(HWND owner, const char* text, const char* caption, unsigned int type);
DAX_API void Win32_SetMessageBoxObserver(MessageBoxObserver observer);

struct Win32Clock {
  uint32_t (*tickCount)();
  bool (*counter)(int64_t* count);
  bool (*frequency)(int64_t* frequency);
};
// A null clock (or a null member) restores the system clock.
DAX_API void Win32_SetClock(const Win32Clock* clock);
