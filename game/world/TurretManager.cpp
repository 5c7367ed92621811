// The player's turrets.
#include "world/TurretManager.h"

CTurretManager turretManager;

bool CTurretManager::Init() { return true; }  // not built yet: nothing loaded

void CTurretManager::AddTurret(int, int) {}  // not built yet

void CTurretManager::Update(float) {}  // not built yet

void CTurretManager::Draw() {}  // not built yet

void CTurretManager::Clear() {}  // not built yet

int CTurretManager::FindNearestEnemy(CVector2) { return -1; }  // not built yet

int CTurretManager::FindBestTarget() { return -1; }  // not built yet
