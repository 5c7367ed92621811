// Enemy weapons: shots, close and suicide attacks, beams, reinforcements and shield pulses.
#include "world/EnemyManager.h"

void CEnemyManager::Fire(CVector2, CVector2, float, int32_t, int32_t) {}  // not built yet
