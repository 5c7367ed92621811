// The player's strikes: acid bombs, the napalm planes, the fire rings and the shield.
#include "world/StrikeManager.h"

#include <GL/gl.h>

#include "DaxTexMan.h"
#include "GameRandom.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "world/BulletManager.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"

// Runs the launched strikes until their time is up. AddStrike queues one with its duration and
// timer, and Update counts these down, releasing bombs and salvos, setting fire rings or healing
// HQs, and removes what has ended. Enemies are hurt through bulletManager and enemyManager, while
// shieldActive is the flag that CMission::DamageBuildingAt reads before it harms an HQ.
CStrikeManager strikeManager;

namespace {

// These values index kDuration and kFirstTimer, so the order of all three must match.
enum : int32_t { Acid = 0, Napalm = 1, FireWall = 2, Shield = 3 };

// Duration and first timer per type, units of 10 ms.
const float kDuration[4] = {500, 400, 600, 400};
// Napalm's 10 delays the first salvo by 100 ms; Acid's 0 turns negative in the first Update with
// ms above 0, which drops a bomb right away.
const float kFirstTimer[4] = {0, 10, 0, 0};

// Point k (0..11) of the chevron of a napalm shower at p.
CVector2 NapalmPoint(CVector2 p, int k) {
  // Six points run down and right from p to (+160, +320), six more down and left from (+160, +384)
  // to (0, +704). Draw and NapalmSalvo share them, so the blasts appear under the planes.
  if (k < 6) return CVector2(p.x + 32.0f * float(k), p.y + 64.0f * float(k));
  const int j = k - 6;
  return CVector2(p.x + 160.0f - 32.0f * float(j), p.y + 384.0f + 64.0f * float(j));
}

// Point k (0..7) of the fire ring around an object at p.
CVector2 RingPoint(CVector2 p, int k) {
  const CVector2 offsets[8] = {{0, -70}, {0, 70}, {-70, 0}, {70, 0}, {-60, -60}, {-60, 60}, {60, -60}, {60, 60}};
  return CVector2(p.x + offsets[k].x, p.y + offsets[k].y);
}

void DropAcidBomb(CVector2 p) {
  // Drawn in separate statements, because the evaluation order of call arguments is not fixed and
  // the use of the random sequence would depend on it.
  const int r1 = GameRand() % 200;
  const int r2 = GameRand() % 200;
  const int r3 = GameRand() % 200;
  bulletManager.AddShot(CVector2(p.x + float(r1) - 100.0f, 0.0f),
                        CVector2(p.x + float(r2) - 100.0f, p.y + float(r3) - 100.0f), CVector2(6, 92), 2.5f, 7,
                        CVector2(0, 0), 0.0f, 25.0f, 1);
}

void NapalmSalvo(CVector2 p) {
  PlaySample(sndExplosion);
  for (int k = 0; k < 12; ++k) {
    const CVector2 point = NapalmPoint(p, k);
    effectManager.AddEffect(1, point, 0.0f, false);
    enemyManager.DamageArea(0, point, 40.0f, 30.0f, false);
  }
}

// A ring of fire around every intact object of the HQ list, Fake HQs too.
void FireRings() {
  // The HQ list is walked by index: nothing here adds to it.
  for (size_t i = 0; i < objectManager.hqList.size(); ++i) {
    if (objectManager.hqList[i].destroyed) continue;
    const CVector2 centre = objectManager.hqList[i].pos;
    PlaySample(sndFireRing);
    for (int k = 0; k < 8; ++k) {
      const CVector2 point = RingPoint(centre, k);
      effectManager.AddEffect(1, point, 0.0f, false);
      enemyManager.DamageArea(1, point, 70.0f, 30.0f, false);
    }
  }
}

void HealHQs(float ms) {
  for (CMapObject& o : objectManager.hqList) {
    // A ruin must not heal: DamageBuildingAt turns hits away by health, so it could be hit again.
    if (o.destroyed || IsFakeHQ(o.type)) continue;
    // That is 5 health per second, about 20 over a Shield's 4 seconds.
    o.health += 0.005f * ms;
    if (o.health > 100.0f) o.health = 100.0f;
  }
}

}  // namespace

bool CStrikeManager::Init() {
  planeTexture = engine.texMan->Add("FriendlyPlane001.tga", false, "data/Graphics.dp3");
  if (planeTexture == -1) return false;
  shieldTexture = engine.texMan->Add("Shield.tga", false, "data/Graphics.dp3");
  return shieldTexture != -1;
}

// type must be 0 to 3, as it indexes the tables unchecked.
void CStrikeManager::AddStrike(int32_t type, float x, float y) {
  CStrike s;
  s.type = type;
  s.pos = CVector2(x, y);
  s.duration = kDuration[type];
  s.timer = kFirstTimer[type];
  if (type == Shield) {
    PlaySample(sndShieldOn);
    // Raised here so that hits before the next Update are already blocked.
    shieldActive = 1;
  }
  strikes.push_back(s);
}

void CStrikeManager::Update(float ms) {
  bool shieldRunning = false;
  for (size_t i = 0; i < strikes.size();) {
    CStrike& s = strikes[i];
    bool ended = false;
    switch (s.type) {
      case Acid:
        s.duration -= 0.1f * ms;
        s.timer -= 0.1f * ms;
        if (s.duration < 0.0f) {
          ended = true;
        } else if (s.timer < 0.0f) {
          // Restarted at 20 rather than raised by 20: a long frame drops one bomb, not several,
          // and the overshoot is lost.
          s.timer = 20.0f;
          DropAcidBomb(s.pos);
        }
        break;
      case Napalm:
        s.duration -= 0.1f * ms;
        s.timer -= 0.1f * ms;
        s.pos.x += 0.3f * ms;
        if (s.duration < 0.0f) {
          ended = true;
        } else if (s.timer < 0.0f) {
          s.timer = 20.0f;
          NapalmSalvo(s.pos);
        }
        break;
      case FireWall:
        FireRings();
        ended = true;
        break;
      case Shield:
        // Set even if this Shield ends just below, so shieldActive drops one Update later. With
        // two Shields the flag stays up until both are gone.
        shieldRunning = true;
        s.duration -= 0.1f * ms;
        s.timer -= 0.1f * ms;
        if (s.duration < 0.0f) {
          PlaySample(sndShieldOff);
          ended = true;
        } else {
          HealHQs(ms);
        }
        break;
      default:
        break;
    }
    if (ended)
      strikes.erase(strikes.begin() + long(i));
    else
      ++i;
  }
  if (!shieldRunning) shieldActive = 0;
}

void CStrikeManager::Draw() {
  glEnable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  for (const CStrike& s : strikes) {
    if (s.type == Napalm) {
      engine.texMan->Bind(unsigned(planeTexture));
      for (int k = 0; k < 12; ++k) {
        const CVector2 c = NapalmPoint(s.pos, k);
        engine.gfx.DrawQuad(c.x - 32.0f, c.x + 32.0f, c.y - 32.0f, c.y + 32.0f);
      }
    } else if (s.type == Shield) {
      engine.texMan->Bind(unsigned(shieldTexture));
      // The strike's own pos plays no part; the picture goes around the same HQs that HealHQs
      // heals.
      for (const CMapObject& o : objectManager.hqList) {
        if (o.destroyed || IsFakeHQ(o.type)) continue;
        engine.gfx.DrawQuad(CVector2(o.pos.x - 90.0f, o.pos.y - 90.0f), CVector2(o.pos.x + 90.0f, o.pos.y + 90.0f));
      }
    }
  }
}

void CStrikeManager::Clear() { strikes.clear(); }
