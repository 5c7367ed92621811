// The mission being played, its operation file and the damage to HQs.
#include "world/Mission.h"

void CMission::Reset() {}  // not built yet

bool CMission::LoadOperation(uint32_t, const char*, const char*) { return false; }  // not built yet

void CMission::DamageBuildingAt(CVector2, float) {}  // not built yet
