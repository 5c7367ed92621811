// Enemy types, spawning, area damage and drawing.
#include "world/EnemyManager.h"

CEnemyManager enemyManager;

bool CEnemyManager::Init() { return true; }  // not built yet: nothing loaded

void CEnemyManager::AddEnemy(uint32_t, int32_t, int32_t, int32_t) {}  // not built yet

void CEnemyManager::DamageArea(int32_t, CVector2, float, float, bool) {}  // not built yet

void CEnemyManager::Draw() {}  // not built yet

void CEnemyManager::Clear() {}  // not built yet

int32_t GetRandomLinkedRegion(int32_t) { return -1; }  // not built yet

int32_t FindNearestRegion(CVector2) { return -1; }  // not built yet

CNearestTarget FindNearestTarget(CVector2) { return {100000.0f, -1}; }  // not built yet

CNearestTarget FindNearestShelter(CVector2) { return {100000.0f, -1}; }  // not built yet

float GetDistance(CVector2, CVector2) { return 0.0f; }  // not built yet

bool IsInsideMap(CVector2) { return false; }  // not built yet

void EnableAlphaBlend() {}  // not built yet
