// Enemy behaviour: the per-frame states and movement of every enemy.
#include "world/EnemyManager.h"

void CEnemyManager::Update(float) {}  // not built yet
