// The player's strikes.
#include "world/StrikeManager.h"

CStrikeManager strikeManager;

bool CStrikeManager::Init() { return true; }  // not built yet: nothing loaded

void CStrikeManager::AddStrike(int32_t, float, float) {}  // not built yet

void CStrikeManager::Update(float) {}  // not built yet

void CStrikeManager::Draw() {}  // not built yet

void CStrikeManager::Clear() {}  // not built yet
