// Shots, beams and mines.
#include "world/BulletManager.h"

CBulletManager bulletManager;

bool CBulletManager::Init() { return true; }  // not built yet: nothing loaded

void CBulletManager::AddShot(CVector2, CVector2, CVector2, float, int32_t, CVector2, float, float, uint8_t) {}  // not built yet

void CBulletManager::AddBeam(float, float, float, float, float, float, uint8_t) {}  // not built yet

void CBulletManager::Update(float) {}  // not built yet

void CBulletManager::Draw() {}  // not built yet

void CBulletManager::DrawMines() {}  // not built yet

void CBulletManager::Clear() {}  // not built yet

void CBulletManager::SaveMines() {}  // not built yet

void CBulletManager::RestoreMines() {}  // not built yet
