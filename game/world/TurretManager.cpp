// The player's turrets: placing, aiming, reloading, firing and drawing.
#include "world/TurretManager.h"

#include <GL/gl.h>

#include <cstdio>

#include "DaxTexMan.h"
#include "GameRandom.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/EnemyManager.h"
#include "world/SpriteQuad.h"
#include "world/TileMap.h"

// Steps every placed turret once per Update: types 0 to 5 follow the mouse and shoot at it
// whenever their reload runs out, 6 to 9 pick an enemy from enemyManager, and the rest only aim
// and count down. Shots pass through FireWeapon to bulletManager. Reloaded restarts the timer and
// sets firing, which Animate then steps through four cells and Draw turns into texture
// coordinates. Init has to fill textures before Draw binds them.
CTurretManager turretManager;

namespace {

// Per type: drawn half size, ms between two shots, and the bound of the first reload timer.
struct TurretKind {
  float halfSize;
  float reload;
  int firstTimerBound;
};

// A short first bound lets a slow turret start soon: type 2 reloads in 1200 ms, but its first
// timer is at most 99. The bound is used as a divisor, so it must not be 0.
const TurretKind kKinds[13] = {
    {40, 160, 160}, {40, 80, 80},   {40, 1200, 100}, {30, 1100, 1100}, {45, 650, 650},
    {40, 50, 50},   {40, 240, 240}, {40, 100, 100},  {40, 1000, 100},  {40, 70, 70},
    {40, 1400, 100}, {40, 1700, 100}, {40, 1900, 100},
};

const uint8_t kPlayer = 1;

CVector2 Add(CVector2 a, CVector2 b) { return CVector2(a.x + b.x, a.y + b.y); }

// The heading toward d; a zero vector has none, so the old heading stays.
void AimAlong(CTurret& t, CVector2 d) {
  if (d.x != 0.0f || d.y != 0.0f) t.heading = GetAngle(d);
}

// One shot with its random extra range drawn before its spread.
void ShotWithRange(CVector2 start, CVector2 target, CVector2 halfSize, float speed, int32_t type, float spread,
                   float range, float damage) {
  // Two statements fix the order of the random draws; as call arguments, their order would be left
  // to the compiler.
  const float extra = RandomFloat(range);
  const CVector2 deviation = RandomVector(spread);
  bulletManager.AddShot(start, target, halfSize, speed, type, deviation, extra, damage, kPlayer);
}

// One shot that draws only its spread.
void ShotWithoutRange(CVector2 start, CVector2 target, CVector2 halfSize, float speed, int32_t type, float spread,
                      float damage) {
  const CVector2 deviation = RandomVector(spread);
  bulletManager.AddShot(start, target, halfSize, speed, type, deviation, 0.0f, damage, kPlayer);
}

// The weapon of the manual and automatic types; aim is the point fired at.
void FireWeapon(const CTurret& t, CVector2 aim) {
  // The angles 90 - heading and -heading - 90 lie 180 degrees apart (45 and -135 at heading 45),
  // so the paired shots of types 1 and 7 start on opposite sides of the centre.
  const CVector2 side = AngleToVector(90.0f - t.heading);
  switch (t.type) {
    case 0:
      ShotWithRange(t.pos, aim, CVector2(2, 26), 2.2f, 0, 0.02f, 24, 2);
      break;
    case 1:
      ShotWithRange(Add(t.pos, side * 10), aim, CVector2(4, 28), 2.5f, 1, 0.01f, 24, 1.5f);
      ShotWithRange(Add(t.pos, AngleToVector(-t.heading - 90.0f) * 10), aim, CVector2(4, 28), 2.5f, 1, 0.01f,
                    24, 1.5f);
      break;
    case 2:
      ShotWithRange(t.pos, aim, CVector2(16, 16), 1.6f, 2, 0.01f, 4, 18);
      break;
    case 3:
      ShotWithRange(t.pos, aim, CVector2(8, 16), 1.0f, 5, 0.01f, 4, 200);
      break;
    case 4:
      ShotWithoutRange(t.pos, aim, CVector2(8, 9), 1.7f, 11, 0.02f, 40);
      break;
    case 5:
      ShotWithoutRange(Add(t.pos, AngleToVector(-t.heading) * 30), aim, CVector2(32, 32), 0.4f, 12, 0.1f,
                       0.1f);
      break;
    case 6:
      ShotWithRange(t.pos, aim, CVector2(2, 26), 2.2f, 0, 0.02f, 24, 1.6f);
      break;
    case 7:
      ShotWithRange(Add(t.pos, side * 10), aim, CVector2(4, 28), 2.5f, 1, 0.02f, 24, 0.8f);
      ShotWithRange(Add(t.pos, AngleToVector(-t.heading - 90.0f) * 10), aim, CVector2(4, 28), 2.5f, 1, 0.02f,
                    24, 0.8f);
      break;
    case 8:
      // Each of the eight shots draws its own range and spread, so they scatter although they
      // share one aim.
      for (int i = 0; i < 8; ++i) ShotWithRange(t.pos, aim, CVector2(2, 26), 2.2f, 0, 0.1f, 64, 8);
      break;
    case 9:
      // The negative factor puts this single barrel where types 1 and 7 have their second one.
      ShotWithRange(Add(t.pos, side * -10), aim, CVector2(4, 28), 2.5f, 1, 0.01f, 9, 0.9f);
      break;
    default:
      break;
  }
}

// Counts the reload down; true when it ran out, restarting it from the full reload.
bool Reloaded(CTurret& t, float ms) {
  // A timer of exactly 0 is not ready yet. The restart drops the overshoot and gives at most one
  // shot per call: with a reload of 50 and steps of 16 the timer runs 34, 18, 2, -14 and fires on
  // the fourth call.
  t.reloadTimer -= ms;
  if (t.reloadTimer >= 0.0f) return false;
  t.firing = 1;
  t.reloadTimer = t.reload;
  return true;
}

// An automatic turret: choose, lead, turn, and fire when reloaded.
void UpdateAutomatic(CTurret& t, float ms) {
  const std::vector<CEnemy>& enemies = enemyManager.enemies;
  // Without a target the function leaves before Reloaded, so the reload timer stands still and the
  // heading stays.
  if (enemies.empty()) return;
  t.target = t.type == 9 ? turretManager.FindBestTarget() : turretManager.FindNearestEnemy(t.pos);
  if (t.target < 0) return;
  const CEnemy& e = enemies[size_t(t.target)];
  const bool moving = e.state == EnemyState::FollowPath || e.state == EnemyState::Approach;
  float lead = 0.0f;
  if (t.type == 8)
    lead = 15.0f;
  else if (moving)
    lead = t.type == 9 ? 15.0f : 10.0f;
  const CVector2 aim = Add(e.pos, e.dir * lead);
  AimAlong(t, CVector2(aim.x - t.pos.x, aim.y - t.pos.y));
  if (!Reloaded(t, ms)) return;
  // The shotgun turns with the lead but fires at the enemy itself.
  FireWeapon(t, t.type == 8 ? e.pos : aim);
}

// The call that changes the cell adds no time: with steps of 16 the timer goes 16, 32, and the
// third call moves on. A shot during the animation does not restart it, since Reloaded leaves
// frame alone.
void Animate(CTurret& t, float ms) {
  if (!t.firing) return;
  if (t.frameTimer <= 20.0f) {
    t.frameTimer += ms;
    return;
  }
  t.frameTimer = 0.0f;
  if (t.frame < 3) {
    t.frame += 1;
  } else {
    t.firing = 0;
    t.frame = 0;
  }
}

}  // namespace

bool CTurretManager::Init() {
  for (int i = 0; i < 13; ++i) {
    char file[32];
    std::snprintf(file, sizeof file, "Turret%d.tga", i + 1);
    textures[i] = engine.texMan->Add(file, false, "data/Graphics.dp3");
    if (textures[i] == -1) return false;
  }
  return true;
}

// type must be 0 to 12, as it indexes kKinds here and textures in Draw. Appending may move the
// list's storage, so references to older turrets do not outlast this call.
void CTurretManager::AddTurret(int type, int tile) {
  CTurret t = {};
  t.type = type;
  t.tile = tile;
  t.frame = 0;
  t.frameTimer = 0.0f;
  t.firing = 0;
  t.heading = 45.0f;
  t.pos = CTileMap::TileCenter(tile);
  t.target = FindNearestEnemy(t.pos);
  const TurretKind& kind = kKinds[type];
  t.halfSize = kind.halfSize;
  t.reload = kind.reload;
  const int first = GameRand() % kind.firstTimerBound;
  t.reloadTimer = float(first);
  turrets.push_back(t);
}

void CTurretManager::Update(float ms) {
  for (CTurret& t : turrets) {
    const CVector2 d(mouseMap.x - t.pos.x, mouseMap.y - t.pos.y);
    // The manual types need no mouse button: they fire at the pointer each time the reload runs
    // out.
    if (t.type <= 5) {
      AimAlong(t, d);
      if (Reloaded(t, ms)) FireWeapon(t, mouseMap);
    } else if (t.type <= 9) {
      UpdateAutomatic(t, ms);
    } else {
      // Triggered: the timer stops at its first value below 0 until the mouse fires the turret.
      AimAlong(t, d);
      if (t.reloadTimer >= 0.0f) t.reloadTimer -= ms;
    }
    Animate(t, ms);
  }
}

void CTurretManager::Draw() {
  for (const CTurret& t : turrets) {
    engine.texMan->Bind(unsigned(textures[t.type]));
    glPushMatrix();
    glTranslatef(t.pos.x, t.pos.y, 0.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Rotating after the translation turns the sprite about its own centre rather than the map's
    // origin.
    glRotatef(t.heading, 0.0f, 0.0f, 1.0f);
    const float h = t.halfSize;
    // The four cells lie side by side, each a quarter of the texture wide: frame 2 covers 0.5 to
    // 0.75.
    const float u0 = float(t.frame) * 0.25f;
    const float u1 = float(t.frame + 1) * 0.25f;
    DrawSpriteQuad(CVector2(u0, 1.0f), CVector2(u1, 0.0f), h, h);
    glDisable(GL_BLEND);
    glPopMatrix();
  }
}

void CTurretManager::Clear() { turrets.clear(); }

int CTurretManager::FindNearestEnemy(CVector2 pos) {
  // This start value is also a range limit: enemies at 10000 or farther are not found. On equal
  // distances the earlier one in the list stays.
  float best = 10000.0f;
  int result = -1;
  for (size_t i = 0; i < enemyManager.enemies.size(); ++i) {
    const CEnemy& e = enemyManager.enemies[i];
    if (e.type == 0) continue;
    const float d = GetDistance(pos, e.pos);
    if (d < best) {
      best = d;
      result = int(i);
    }
  }
  return result;
}

int CTurretManager::FindBestTarget() {
  float best = -100000.0f;
  int result = -1;
  for (size_t i = 0; i < enemyManager.enemies.size(); ++i) {
    const CEnemy& e = enemyManager.enemies[i];
    // Near and weak enemies score higher, and the bonuses outweigh moderate distances: an attacker
    // at distance 0 with health 100 gets 4900, a type 13 enemy on its way at distance 800 with
    // health 1000 gets 3200.
    float score = -e.distToTarget - e.health;
    if (e.state == EnemyState::Attack) score += 5000.0f;
    if (e.type == 13) score += 5000.0f;
    if (e.type == 0 || e.shield > 0.0f) continue;
    if (score > best) {
      best = score;
      result = int(i);
    }
  }
  return result;
}
