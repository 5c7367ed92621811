// The wave scheduler.
#include "world/SpawnList.h"

CSpawnList spawnList;

void CSpawnList::Update(float) {}  // not built yet

void CSpawnList::Reset() {}  // not built yet
