// Decoration only: animated effects, particles, smoke puffs, the weather layer and the screen shake.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"

namespace Weather {
enum : int32_t { None = 0, Rain = 1, Snow = 2, Fog = 3, Night = 4 };
}

struct CEffect {
  CVector2 pos;  // world units in a mission, pixels in the menus
  float angle;   // degrees
  int32_t kind;  // 0..10
  float size;    // half the side of the drawn square
  int32_t strip;  // index into stripTextures
  int32_t frame;
  int32_t frames;  // 16 or 32
  float frameTimer;
  float frameWidth;  // 1 / frames
};

struct CParticle {
  CVector2 pos;
  int32_t kind;  // 0, 1 or 2
  float size;
  CVector2 velocity;  // units per ms
  float alpha;
  float trailTimer;  // kind 2
  int32_t frame;
  int32_t frames;
  float frameTimer;
  float frameWidth;
};

struct CSmoke {
  CVector2 pos;
  float size;   // half side
  float alpha;
  float fade;   // opacity lost per second
  float color[3];
};

class CEffectManager {
 public:
  std::vector<CEffect> effects;
  std::vector<CParticle> particles;
  std::vector<CSmoke> smoke;
  int32_t weather;            // Weather of the current mission
  CVector2 shakeOffset;       // whole units, added to the view translation
  float shakeTimer;           // 0 when still
  int32_t stripTextures[8];   // "Effect001.dds" .. "Effect008.dds"
  int32_t particleTextures[4];  // "Particle002.tga", "Particle001.tga", "Particle003.tga", "Particle004.tga"
  int32_t skyTextures[3];     // "skyRain.tga", "skySnow.tga", "skyFog.tga"
  CVector2 drift;             // weather texture offset: x is u, y is v, each in [0, 1]

  bool Init();
  void AddEffect(int32_t kind, CVector2 pos, float angle, bool sound);
  void AddParticle(int32_t kind, CVector2 pos);
  // So many particles of kind 0 (debris), then of kind 1 (sparks), at pos.
  void AddParticles(CVector2 pos, int debris, int sparks);
  // A wreck: the effect with its sound, then four debris and three sparks.
  void AddExplosion(int32_t kind, CVector2 pos);
  void AddSmoke(float x, float y, float r, float g, float b, float size, float fade, float alpha);
  void Update(float ms);
  void Draw();
  void DrawWeather();
  // Empties the lists and stops the shake; weather and drift stay.
  void Clear();
  void StartWeatherSound();
  void StopWeatherSound();
};

extern CEffectManager effectManager;
