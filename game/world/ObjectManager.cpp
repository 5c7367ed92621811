// Every object on the map.
#include "world/ObjectManager.h"

CObjectManager objectManager;

bool CObjectManager::Init() { return true; }  // not built yet: nothing loaded

void CObjectManager::SetTile(int, unsigned int, unsigned int) {}  // not built yet

void CObjectManager::Draw() {}  // not built yet

void CObjectManager::DamageProps(CVector2, float, float) {}  // not built yet

void CObjectManager::RemoveDestroyedFakeHQs() {}  // not built yet

void CObjectManager::Clear() {}  // not built yet

void CObjectManager::SaveTargets() {}  // not built yet

void CObjectManager::RestoreTargets() {}  // not built yet
