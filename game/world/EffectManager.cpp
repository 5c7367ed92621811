// Effects, particles, smoke and weather.
#include "world/EffectManager.h"

CEffectManager effectManager;

bool CEffectManager::Init() { return true; }  // not built yet: nothing loaded

void CEffectManager::AddEffect(int32_t, CVector2, float, bool) {}  // not built yet

void CEffectManager::AddParticle(int32_t, CVector2) {}  // not built yet

void CEffectManager::AddSmoke(float, float, float, float, float, float, float, float) {}  // not built yet

void CEffectManager::Update(float) {}  // not built yet

void CEffectManager::Draw() {}  // not built yet

void CEffectManager::DrawWeather() {}  // not built yet

void CEffectManager::Clear() {}  // not built yet

void CEffectManager::StartWeatherSound() {}  // not built yet

void CEffectManager::StopWeatherSound() {}  // not built yet
