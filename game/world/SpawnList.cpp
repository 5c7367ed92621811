// The wave scheduler.
#include "world/SpawnList.h"

#include <cmath>

#include "world/Campaign.h"
#include "world/EnemyManager.h"

CSpawnList spawnList;

namespace {

// Truncation toward zero, held inside the i32 range (a point far off the map stays far off).
int32_t TruncatedCoordinate(float v) {
  if (v != v) return 0;
  if (v < -2147483648.0f) return -2147483647 - 1;
  if (v >= 2147483648.0f) return 2147483647;
  return static_cast<int32_t>(v);
}

}  // namespace

void CSpawnList::Update(float ms) {
  const float d = 0.1f * ms;  // the wave clock counts units of 10 ms
  elapsed += d;
  for (size_t i = 0; i < entries.size();) {
    CSpawnEntry& e = entries[i];
    if (e.state == 0) {
      if (e.start < elapsed) e.state = 1;  // releases from the next frame on
      ++i;
      continue;
    }
    if (e.state != 1) {
      ++i;
      continue;
    }
    e.timer += d;
    if (e.timer > e.interval) {
      e.timer = 0.0f;  // the surplus is dropped
      e.spawned += 1;
      enemyManager.AddEnemy(e.enemyType, TruncatedCoordinate(e.x), TruncatedCoordinate(e.y), e.region);
      if (e.counted) campaign.mission.progress += percentPerEnemy;
    }
    if (e.spawned >= e.count) {
      entries.erase(entries.begin() + i);  // the next entry moves here and is handled in this pass
      continue;
    }
    ++i;
  }
}

void CSpawnList::Reset() {
  percentPerEnemy = 0.0f;
  elapsed = 0.0f;
  entries.clear();
}
