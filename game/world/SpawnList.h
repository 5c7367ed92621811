// The wave scheduler: queued waves released over time, raising the mission's wave progress.
#pragma once

#include <cstdint>
#include <vector>

// One queued wave.
struct CSpawnEntry {
  float start;         // wave clock value after which the wave begins (units of 10 ms)
  float interval;      // units between two enemies
  float timer;         // units gathered toward the next enemy
  uint32_t spawned;    // enemies released so far
  uint32_t count;      // enemies the wave releases
  int32_t region;      // spawn region; -1 = at (x, y)
  uint32_t enemyType;  // 0 to 23
  uint8_t counted;     // 1: each released enemy adds percentPerEnemy to the progress
  float x;
  float y;
  uint32_t state;      // 0 waiting for start, 1 releasing
};

class CSpawnList {
 public:
  std::vector<CSpawnEntry> entries;
  float percentPerEnemy;  // progress one counted enemy adds
  float elapsed;          // the wave clock, units of 10 ms since the last reset

  void Update(float ms);
  void Reset();
};

extern CSpawnList spawnList;
