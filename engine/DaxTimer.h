// Frame timer: elapsed seconds between calls and frames per second.
#pragma once

#include <cstdint>

#include "DaxExport.h"

class DAX_API CDaxTimer {
 public:
  uint32_t fpsTick;     // tick count at which the current second began
  uint32_t lastFps;     // frames of the last completed second
  uint32_t frameCount;  // frames so far in the current second
  int64_t startCount;   // high-resolution counter at Init
  int64_t frequency;    // counts per second

  bool Init();
  void UnInit();
  float GetElapsedSeconds();
  void AddFrame();
  unsigned int GetLastFps();

  // Forgets the process-wide previous reading (for tests).
  static void ResetPreviousReading();
};
