// Effects, particles, smoke and weather.
#include "world/EffectManager.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxTexMan.h"
#include "GameRandom.h"
#include "RecordList.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "screens/ScreenStates.h"
#include "world/SpriteQuad.h"

// Runs the decoration of the game: strip effects, particles, smoke, weather and the shake of the
// view. The Add methods append records to three lists, Update ages them and drops the finished
// ones, and Draw shows what is left, while DrawWeather covers the screen with the weather image.
// Particles of kind 2 feed the smoke list as they fly. Init loads the textures that the drawing
// indexes and clears drift and shake, but weather has to be set from outside.
CEffectManager effectManager;

namespace {

const char kGraphicsPack[] = "data/Graphics.dp3";

struct EffectKind {
  int32_t strip;
  float size;
  int32_t frames;
  int32_t* sound;  // the sample global, read when played; null: silent
};

// By effect kind 0..10.
const EffectKind kEffectKinds[] = {
    {0, 16.0f, 16, nullptr},        {1, 64.0f, 32, &sndExplosion}, {2, 24.0f, 16, &sndSplatter},
    {1, 24.0f, 32, &sndExplosionMini}, {3, 40.0f, 16, &sndWave},   {1, 128.0f, 32, &sndExplosion},
    {3, 20.0f, 16, &sndWave},       {4, 60.0f, 16, &sndFlak},      {5, 16.0f, 16, &sndBurn},
    {6, 26.0f, 16, nullptr},        {7, 96.0f, 32, &sndBurn},
};
const int32_t kEffectKindCount = int32_t(sizeof kEffectKinds / sizeof kEffectKinds[0]);
const int32_t kLargeExplosion = 5;

// A unit vector of the two drawn components; no direction stays (0, 0) rather than NaN.
CVector2 Direction(int x, int y) {
  CVector2 v{float(x), float(y)};
  if (x != 0 || y != 0) v.Normalize();
  return v;
}

// One square of half side s centred on the origin, showing the strip cells u0..u1.
void CellQuad(float s, float u0, float u1) { DrawSpriteQuad(CVector2(u0, 1.0f), CVector2(u1, 0.0f), s, s); }

void Bind(int32_t slot) { engine.texMan->Bind(unsigned(slot)); }

// The whole screen with the weather image repeated across x high times, drifted by (du, dv) and
// moved with the map by k per unit of scroll.
void SkyQuad(float k, float across, float high, float du, float dv) {
  // k matches the tiling: 0.007813 * 1024 is about 8, the repeats across, so one unit of scroll
  // shifts the image by one pixel. v falls as y grows, hence the opposite signs for the two axes.
  const float s = k * -scrollOffset.x + du;
  const float t = k * scrollOffset.y + dv;
  glBegin(GL_QUADS);
  glTexCoord2f(s, t + high);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(s + across, t + high);
  glVertex2f(1024.0f, 0.0f);
  glTexCoord2f(s + across, t);
  glVertex2f(1024.0f, 768.0f);
  glTexCoord2f(s, t);
  glVertex2f(0.0f, 768.0f);
  glEnd();
}

}  // namespace

bool CEffectManager::Init() {
  if (!engine.texMan) return false;
  static const char* const kFiles[15] = {
      "Effect001.dds",   "Effect002.dds",   "Effect003.dds",   "Effect004.dds",   "Effect005.dds",
      "Effect006.dds",   "Effect007.dds",   "Effect008.dds",   "Particle002.tga", "Particle001.tga",
      "Particle003.tga", "Particle004.tga", "skyRain.tga",     "skySnow.tga",     "skyFog.tga"};
  // The order here has to follow kFiles: eight strips, four particles, three skies.
  int32_t* slots[15];
  for (int i = 0; i < 8; ++i) slots[i] = &stripTextures[i];
  for (int i = 0; i < 4; ++i) slots[8 + i] = &particleTextures[i];
  for (int i = 0; i < 3; ++i) slots[12 + i] = &skyTextures[i];
  for (int i = 0; i < 15; ++i) {
    *slots[i] = engine.texMan->Add(kFiles[i], false, kGraphicsPack);
    if (*slots[i] == -1) return false;
  }
  drift = CVector2();
  shakeOffset = CVector2();
  shakeTimer = 0.0f;
  return true;
}

void CEffectManager::AddEffect(int32_t kind, CVector2 pos, float angle, bool sound) {
  if (kind < 0 || kind >= kEffectKindCount) return;
  const EffectKind& k = kEffectKinds[kind];
  CEffect e;
  e.pos = pos;
  e.angle = angle;
  e.kind = kind;
  e.size = k.size;
  e.strip = k.strip;
  e.frame = 0;
  e.frames = k.frames;
  e.frameTimer = 0.0f;
  e.frameWidth = 1.0f / float(k.frames);
  if (sound && k.sound) PlaySample(*k.sound);
  // Shakes add up: Update takes off 0.1 per ms, so one large explosion lasts 1000 ms and a second
  // one lengthens the shake.
  if (kind == kLargeExplosion) shakeTimer += 100.0f;
  effects.push_back(e);
}

void CEffectManager::AddParticle(int32_t kind, CVector2 pos) {
  CParticle p;
  p.pos = pos;
  p.kind = kind;
  p.alpha = 1.0f;
  p.trailTimer = 0.0f;
  p.frame = 0;
  p.frameTimer = 0.0f;
  if (kind == 0 || kind == 1) {
    const int x = GameRand() % 100 - 50;
    const int y = GameRand() % 100 - 50;
    // Normalising leaves only the direction to chance: debris flies at 0.1 and sparks at 0.2 units
    // per ms. A draw of (0, 0) gives a particle that stays put.
    p.velocity = Direction(x, y) * (kind == 0 ? 0.1f : 0.2f);
    p.frames = kind == 0 ? 8 : 16;
    p.frameWidth = kind == 0 ? 0.125f : 0.0625f;
    p.size = kind == 0 ? 10.0f : 22.0f;
  } else if (kind == 2) {
    const int x = GameRand() % 90 - 45;
    const int y = -(GameRand() % 100);
    const int speed = GameRand() % 700 + 50;
    const int size = GameRand() % 100 + 50;
    // For non-negative draws y is at most 0, so the particle starts against the pull that Update
    // adds to y, at a speed between 0.05 and 0.749 units per ms.
    p.velocity = Direction(x, y) * float(speed) * 0.001f;
    // A single frame tells Update to end this particle by fading instead of by animation.
    p.frames = 1;
    p.frameWidth = 1.0f;
    p.size = float(size) * 0.1f;
  } else {
    return;
  }
  particles.push_back(p);
}

void CEffectManager::AddParticles(CVector2 pos, int debris, int sparks) {
  for (int i = 0; i < debris; ++i) AddParticle(0, pos);
  for (int i = 0; i < sparks; ++i) AddParticle(1, pos);
}

void CEffectManager::AddExplosion(int32_t kind, CVector2 pos) {
  AddEffect(kind, pos, 0.0f, true);
  AddParticles(pos, 4, 3);
}

void CEffectManager::AddSmoke(float x, float y, float r, float g, float b, float size, float fade, float alpha) {
  CSmoke s;
  s.pos = CVector2(x, y);
  s.size = size;
  s.alpha = alpha;
  s.fade = fade;
  s.color[0] = r;
  s.color[1] = g;
  s.color[2] = b;
  smoke.push_back(s);
}

void CEffectManager::Update(float ms) {
  if (shakeTimer > 0.0f) {
    shakeTimer -= 0.1f * ms;
    // The timer doubles as an angle in radians, so the offset jumps from call to call; truncating
    // keeps it to whole units no larger than 2.
    shakeOffset = CVector2(std::trunc(2.0f * std::sin(shakeTimer)), std::trunc(2.0f * std::cos(shakeTimer)));
    if (!(shakeTimer > 0.0f)) shakeOffset = CVector2();
  }

  // A cell shows until its timer has passed 30 ms; the stepping frame adds no time.
  StepAndDropFinished(effects, [ms](CEffect& e) {
    // At 16 ms per call a cell lasts three calls, two to pass 30 ms and one to step, so 16 cells
    // run for about 768 ms.
    if (!(e.frameTimer > 30.0f)) {
      e.frameTimer += ms;
      return false;
    }
    e.frameTimer = 0.0f;
    if (e.frame < e.frames - 1) {
      ++e.frame;
      return false;
    }
    return true;
  });

  StepAndDropFinished(particles, [this, ms](CParticle& p) {
    if (p.kind == 2) {
      if (p.trailTimer >= 0.0f) {
        p.trailTimer -= 0.08f * ms;
      } else {
        p.trailTimer = 1.0f;
        // smoke is a different list from the one being walked, so appending does not disturb the
        // walk; the new puff is already aged once by the pass below.
        AddSmoke(p.pos.x, p.pos.y, 1.0f, 1.0f, 0.1f, 8.0f, 5.0f, 0.6f);
      }
      p.pos += p.velocity * ms;
      p.velocity.y += 0.002f * ms;
    } else {
      p.pos += p.velocity * ms;
    }
    if (p.frames == 1) {
      // From 1.0 this takes about 1000 ms. Animated particles keep full opacity and end after
      // their last cell.
      p.alpha -= 0.001f * ms;
      return p.alpha < 0.0f;
    }
    if (p.frameTimer > 50.0f) {
      p.frameTimer = 0.0f;
      if (p.frame < p.frames - 1) ++p.frame;
      else return true;
    } else {
      p.frameTimer += ms;
    }
    return false;
  });

  StepAndDropFinished(smoke, [ms](CSmoke& puff) {
    // fade counts per second: a puff with alpha 0.9 and fade 2 is gone after about 450 ms.
    puff.alpha -= puff.fade * 0.001f * ms;
    return puff.alpha < 0.0f;
  });

  switch (weather) {
    case Weather::Rain:
      drift.x += 0.0005f * ms;
      drift.y += 0.009f * ms;
      break;
    case Weather::Snow:
      drift.x += 0.0001f * ms;
      drift.y += 0.0003f * ms;
      break;
    case Weather::Fog:
      drift.x += 0.0003f * ms;
      drift.y += 0.0001f * ms;
      break;
    default:
      break;
  }
  // The image repeats every 1.0, so the wrap does not show; this holds for the second snow layer
  // too, since it uses twice the drift, a whole multiple.
  if (drift.x > 1.0f) drift.x -= 1.0f;
  if (drift.y > 1.0f) drift.y -= 1.0f;
}

void CEffectManager::Draw() {
  if (!engine.texMan) return;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // No colour is set for effects, so they take the one current at the call; particles and smoke
  // then set their own.
  for (const CEffect& e : effects) {
    Bind(stripTextures[e.strip]);
    glPushMatrix();
    glTranslatef(e.pos.x, e.pos.y, 0.0f);
    glRotatef(e.angle, 0.0f, 0.0f, 1.0f);
    CellQuad(e.size, float(e.frame) * e.frameWidth, float(e.frame + 1) * e.frameWidth);
    glPopMatrix();
  }
  for (const CParticle& p : particles) {
    Bind(particleTextures[p.kind]);
    glPushMatrix();
    glTranslatef(p.pos.x, p.pos.y, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, p.alpha);
    CellQuad(p.size, float(p.frame) * p.frameWidth, float(p.frame + 1) * p.frameWidth);
    glPopMatrix();
  }
  for (const CSmoke& s : smoke) {
    Bind(particleTextures[3]);
    glPushMatrix();
    glTranslatef(s.pos.x, s.pos.y, 0.0f);
    glColor4f(s.color[0], s.color[1], s.color[2], s.alpha);
    CellQuad(s.size, 0.0f, 1.0f);
    glPopMatrix();
  }
}

void CEffectManager::DrawWeather() {
  if (!engine.texMan) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The identity matrix takes the layer out of the map's translation and shake; only SkyQuad's
  // texture offset follows the scroll.
  glLoadIdentity();
  glEnable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  switch (weather) {
    case Weather::Rain:
      Bind(skyTextures[0]);
      SkyQuad(0.007813f, 8.0f, 6.0f, drift.x, drift.y);
      break;
    case Weather::Snow:
      Bind(skyTextures[1]);
      SkyQuad(0.011719f, 12.0f, 9.0f, drift.x, drift.y);
      // A coarser layer, 8 repeats instead of 12, so its flakes are larger, and twice the drift
      // makes it fall faster.
      SkyQuad(0.007813f, 8.0f, 6.0f, 2.0f * drift.x, 2.0f * drift.y);
      break;
    case Weather::Fog:
      Bind(skyTextures[2]);
      SkyQuad(0.003906f, 4.0f, 3.0f, drift.x, drift.y);
      break;
    case Weather::Night:
      glDisable(GL_TEXTURE_2D);
      glColor4f(0.0f, 0.0f, 0.1f, 0.7f);
      glBegin(GL_QUADS);
      glVertex2f(0.0f, 0.0f);
      glVertex2f(1024.0f, 0.0f);
      glVertex2f(1024.0f, 768.0f);
      glVertex2f(0.0f, 768.0f);
      glEnd();
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      glEnable(GL_TEXTURE_2D);
      break;
    default:
      break;
  }
  glPopMatrix();
}

void CEffectManager::Clear() {
  particles.clear();
  effects.clear();
  smoke.clear();
  // Needed along with the timer: Update touches the offset only while the timer is above 0.
  shakeOffset = CVector2();
  shakeTimer = 0.0f;
}

void CEffectManager::StartWeatherSound() {
  if (weather == Weather::Rain) PlaySample(sndRain);
}

void CEffectManager::StopWeatherSound() {
  // Looks at the current weather, so this has to run before weather changes, or the rain sample is
  // not stopped.
  if (weather == Weather::Rain) StopSample(sndRain);
}
