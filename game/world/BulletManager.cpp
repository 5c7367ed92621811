// Shots, beams and mines.
#include "world/BulletManager.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxTexMan.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpriteQuad.h"

// Moves everything the two sides fire and decides where it does damage. Shots and beams share one
// list and mines lie in another; AddShot sorts a record by its type, while AddBeam deals its
// damage at once and leaves only a fading picture behind. Update flies the shots, hands impacts on
// to the effect, enemy, mission and object managers, then tests the mines against the enemies.
// Draw and DrawMines look textures up by shot type, so Init has to succeed first.
CBulletManager bulletManager;

namespace {

// The tables below are indexed by shot type; they and the 13 texture slots of the class have to
// grow together with this count.
const int kShotTypes = 13;
const int kBeam = 6;
const int kSmallMine = 9;
const int kBigMine = 10;
const int kFlak = 11;
const int kFlame = 12;

const char* const kTextures[kShotTypes] = {
    "Bullet001.tga", "Bullet001.tga", "Bullet002.tga", "Bullet003.tga", "Bullet004.tga",
    "Bullet005.tga", "Bullet006.tga", "Bullet007.tga", "Bullet008.tga", "explMine.tga",
    "explMineBig.tga", "Bullet003.tga", "Bullet009.dds"};

// Impact effect kind (-1: splash on water, else the ordinary kind 0) and damage radius per type.
const int kImpactEffect[kShotTypes] = {-1, -1, 4, 1, -1, 1, 4, 10, 1, 3, 1, 7, 0};
const float kRadius[kShotTypes] = {8, 2, 30, 50, 3, 30, 3, 64, 40, 20, 50, 40, 28};

// The smoke trail of a shot type: puff colour, size, fade, opacity, timer after a puff, decrease per ms.
struct TrailSpec {
  float r, g, b, size, fade, alpha, reset, decrease;
};

const TrailSpec* TrailOf(int32_t type) {
  static const TrailSpec rocket = {1.0f, 1.0f, 0.6f, 8.0f, 2.0f, 0.9f, 1.0f, 1.0f};
  static const TrailSpec pulse = {0.1f, 1.0f, 1.0f, 12.0f, 3.0f, 0.8f, 0.05f, 3.0f};
  static const TrailSpec acid = {0.1f, 1.0f, 0.2f, 12.0f, 3.0f, 0.7f, 0.02f, 3.0f};
  switch (type) {
    case 3: case 5: case 8: return &rocket;
    case 2: return &pulse;
    case 7: return &acid;
    default: return nullptr;
  }
}

bool Finite(CVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The length of v, rounded as Normalize rounds it.
float Length(CVector2 v) {
  // Squares too small for a float round to 0 here, so a tiny but nonzero vector counts as having
  // no length. Callers test for > 0 before they normalise.
  const float s = static_cast<float>(double(v.x) * v.x + double(v.y) * v.y);
  return static_cast<float>(std::sqrt(double(s)));
}

// Kind 0 impacts splash on water; a point off the map has no tile and shows kind 0.
int ImpactEffect(int32_t type, CVector2 pos) {
  const int kind = kImpactEffect[type];
  if (kind != -1) return kind;
  // Written as a negated range test so that NaN coordinates also end here, before they reach the
  // tile lookup.
  if (!(pos.x >= 0.0f && pos.x < 2048.0f && pos.y >= 0.0f && pos.y < 2048.0f)) return 0;
  const int tile = CTileMap::TileIndexAt(pos.x, pos.y);
  if (tile < 0 || tile >= 1024) return 0;
  return campaign.tileMap.type[tile] == TileWater ? 9 : 0;
}

}  // namespace

bool CBulletManager::Init() {
  for (int32_t& slot : textures) slot = -1;
  for (int type = 0; type < kShotTypes; ++type) {
    textures[type] = engine.texMan->Add(kTextures[type], false, "data/Graphics.dp3");
    if (textures[type] == -1) return false;
  }
  return true;
}

void CBulletManager::AddShot(CVector2 pos, CVector2 target, CVector2 halfSize, float speed, int32_t type,
                             CVector2 spread, float extraRange, float damage, uint8_t owner) {
  // The type later indexes the radius and texture tables, so a value outside 0..12 never enters a
  // list.
  if (type < 0 || type >= kShotTypes) return;
  const bool mine = type == kSmallMine || type == kBigMine;
  CVector2 aim = target - pos;
  const float distance = Length(aim);

  CBullet b{};
  b.isBeam = 0;
  b.owner = owner;
  b.damage = damage;
  b.halfWidth = halfSize.x;
  b.halfLength = halfSize.y;
  b.type = type;
  b.pos = pos;
  b.speed = speed;
  if (distance > 0.0f) {
    aim.Normalize();
    b.dir = aim;
    // The spread is added after normalising, so dir is not exactly a unit vector: (1, 0) plus (0,
    // 0.1) is about 1.005 long and flies that much faster than speed.
    b.dir += spread;
    b.heading = GetAngle(b.dir);
    b.remaining = distance + extraRange;
    // remaining is a true distance, so the end point needs a unit direction. From (0, 0) at (100,
    // 0) with no spread and extraRange 20, remaining is 120 and impact is (120, 0).
    CVector2 unit = b.dir;
    unit.Normalize();
    b.impact = pos;
    b.impact += unit * b.remaining;
  }

  if (mine) {
    // A mine only lies where it was put; a mine laid on its aim point keeps a still record.
    if (!(distance > 0.0f) || !std::isfinite(b.heading) || !Finite(b.impact)) {
      b.dir = CVector2();
      b.heading = 0.0f;
      b.impact = pos;
      b.remaining = extraRange;
    }
    mines.push_back(b);
    return;
  }
  // A shot without a direction (aimed at its own start) or off the number line is not created.
  if (!(distance > 0.0f) || !Finite(pos) || !Finite(b.dir) || !std::isfinite(b.heading) || !Finite(b.impact) ||
      !std::isfinite(b.remaining))
    return;
  shots.push_back(b);
}

void CBulletManager::AddBeam(float x1, float y1, float x2, float y2, float halfWidth, float damage,
                             uint8_t byPlayer) {
  const CVector2 start(x1, y1);
  const CVector2 end(x2, y2);
  // A beam of no length has no picture and hits nothing.
  if (!Finite(start) || !Finite(end) || !(Length(end - start) > 0.0f)) return;
  CBullet b{};
  b.isBeam = 1;
  b.owner = byPlayer;
  b.damage = damage;
  b.halfWidth = halfWidth;
  b.halfLength = halfWidth;
  b.type = kBeam;
  b.pos = start;
  b.heading = 0.0f;
  // The end point is kept in dir, so code that walks shots has to test isBeam before it treats dir
  // as a direction.
  b.dir = end;
  b.impact = CVector2();
  b.speed = 1.0f;
  b.remaining = 0.0f;
  shots.push_back(b);

  effectManager.AddEffect(4, end, 0.0f, true);
  if (byPlayer) {
    enemyManager.DamageArea(0, end, 3.0f, damage, false);
  } else {
    campaign.mission.DamageBuildingAt(end, damage);
  }
  objectManager.DamageProps(end, 3.0f, damage);
}

void CBulletManager::Update(float ms) {
  size_t i = 0;
  // i advances only when the record at i stays; after an erase the next record has moved into its
  // place.
  while (i < shots.size()) {
    CBullet& b = shots[i];
    if (b.isBeam) {
      // speed is the opacity here: from 1.0 at 0.005 per ms the beam fades out in about 200 ms.
      b.speed -= 0.005f * ms;
      if (!(b.speed > 0.0f)) {
        shots.erase(shots.begin() + std::ptrdiff_t(i));
      } else {
        ++i;
      }
      continue;
    }

    const CVector2 step = b.dir * b.speed * ms;
    b.pos += step;
    b.remaining -= Length(step);

    // A flame ends with its animation, not with its range. At 16 ms per call the timer needs one
    // call to fill and one to step, so it deals 31 damage ticks and is erased on call 64, after
    // about a second.
    if (b.type == kFlame) {
      if (b.frameTimer > 8.0f) {
        b.frameTimer = 0.0f;
        if (b.frame >= 31) {
          shots.erase(shots.begin() + std::ptrdiff_t(i));
          continue;
        }
        // Copied first: should the damage lead to a new shot, the vector may reallocate and b
        // would dangle.
        const CVector2 pos = b.pos;
        const float damage = b.damage;
        shots[i].frame += 1;
        enemyManager.DamageArea(1, pos, 28.0f, damage, false);
      } else {
        b.frameTimer += ms;
      }
      ++i;
      continue;
    }

    if (const TrailSpec* t = TrailOf(b.type)) {
      // The timer starts at 0, so the first call only runs it down. A rocket at 16 ms per call
      // goes from 1 to -15 in one call and leaves a puff on every second call.
      if (b.trailTimer < 0.0f) {
        b.trailTimer = t->reset;
        effectManager.AddSmoke(b.pos.x, b.pos.y, t->r, t->g, t->b, t->size, t->fade, t->alpha);
      } else {
        b.trailTimer -= t->decrease * ms;
      }
    }

    if (!(b.remaining < 0.0f)) {
      ++i;
      continue;
    }
    // The shot ends: its record goes before the damage, which may reach other managers.
    const CBullet hit = b;
    // The last step can overshoot: with 5 units left and a step of 16, pos lies 11 past the end.
    // The stored impact point keeps the hit independent of the frame time.
    const CVector2 pos = hit.impact;
    shots.erase(shots.begin() + std::ptrdiff_t(i));
    if (hit.type == kFlak) {
      effectManager.AddEffect(7, pos, 0.0f, true);
      if (hit.owner) enemyManager.DamageArea(0, pos, 40.0f, hit.damage, true);
      continue;
    }
    const float radius = kRadius[hit.type];
    effectManager.AddEffect(ImpactEffect(hit.type, pos), pos, 0.0f, true);
    if (hit.owner) {
      enemyManager.DamageArea(0, pos, radius, hit.damage, false);
    } else {
      campaign.mission.DamageBuildingAt(pos, hit.damage);
    }
    objectManager.DamageProps(pos, radius, hit.damage);
  }

  size_t m = 0;
  while (m < mines.size()) {
    const CBullet mine = mines[m];
    // The trigger distance is not the blast radius: a big mine goes off at 35 units and hits out
    // to 50.
    const float reach = mine.type == kSmallMine ? 20.0f : 35.0f;
    // Only noted inside the loop, because the damage below may change the enemy list being walked.
    bool exploded = false;
    for (const CEnemy& e : enemyManager.enemies) {
      if (e.type == 14 || e.type == 15 || e.type == 17 || e.type == 18) continue;
      if (GetDistance(e.pos, mine.pos) < reach) {
        exploded = true;
        break;
      }
    }
    if (!exploded) {
      ++m;
      continue;
    }
    mines.erase(mines.begin() + std::ptrdiff_t(m));
    if (mine.type == kSmallMine) {
      effectManager.AddEffect(3, mine.pos, 0.0f, true);
      enemyManager.DamageArea(0, mine.pos, 20.0f, mine.damage, false);
    } else {
      effectManager.AddEffect(1, mine.pos, 0.0f, true);
      enemyManager.DamageArea(0, mine.pos, 50.0f, mine.damage, false);
    }
  }
}

void CBulletManager::Draw() {
  if (!engine.texMan) return;
  EnableAlphaBlend();
  for (const CBullet& b : shots) {
    if (b.isBeam) {
      const CVector2 start = b.pos;
      const CVector2 end = b.dir;
      CVector2 u = end - start;
      if (!(Length(u) > 0.0f)) continue;
      u.Normalize();
      // Offset across the beam; the corners on either side of the line use +p and -p. The
      // texture's u runs across the beam and its v from 1 at the start to 0 at the end.
      const CVector2 p = AngleToVector(90.0f - GetAngle(u)) * 10.0f;
      engine.texMan->Bind(unsigned(textures[kBeam]));
      glColor4f(1.0f, 1.0f, 1.0f, b.speed);
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, 1.0f);
      glVertex2f(start.x + p.x, start.y + p.y);
      glTexCoord2f(1.0f, 1.0f);
      glVertex2f(start.x - p.x, start.y - p.y);
      glTexCoord2f(1.0f, 0.0f);
      glVertex2f(end.x - p.x, end.y - p.y);
      glTexCoord2f(0.0f, 0.0f);
      glVertex2f(end.x + p.x, end.y + p.y);
      glEnd();
      continue;
    }
    // Needed after a beam, whose fading alpha would otherwise carry over to the shots that follow.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    engine.texMan->Bind(unsigned(textures[b.type]));
    glTranslatef(b.pos.x, b.pos.y, 0.0f);
    if (b.type == kFlame) {
      DrawSpriteQuad(CVector2(float(b.frame) / 32.0f, 1.0f), CVector2(float(b.frame + 1) / 32.0f, 0.0f), b.halfWidth,
                     b.halfLength);
    } else {
      glRotatef(b.heading, 0.0f, 0.0f, 1.0f);
      DrawSpriteQuad(CVector2(0.0f, 1.0f), CVector2(1.0f, 0.0f), b.halfWidth, b.halfLength);
      // The matrix is not pushed, so rotation and translation are undone by hand, in the reverse
      // of the order they were applied.
      glRotatef(-b.heading, 0.0f, 0.0f, 1.0f);
    }
    glTranslatef(-b.pos.x, -b.pos.y, 0.0f);
  }
  glDisable(GL_BLEND);
}

void CBulletManager::DrawMines() {
  if (!engine.texMan) return;
  for (const CBullet& b : mines) {
    engine.texMan->Bind(unsigned(textures[b.type]));
    glTranslatef(b.pos.x, b.pos.y, 0.0f);
    EnableAlphaBlend();
    DrawSpriteQuad(CVector2(0.0f, 1.0f), CVector2(1.0f, 0.0f), b.halfWidth, b.halfLength);
    glDisable(GL_BLEND);
    glTranslatef(-b.pos.x, -b.pos.y, 0.0f);
  }
}

void CBulletManager::Clear() {
  shots.clear();
  mines.clear();
}

void CBulletManager::SaveMines() { savedMines = mines; }

// Mines that went off since the save come back and later ones vanish. The copy stays, so it can be
// restored repeatedly; without a save it is empty and no mine remains.
void CBulletManager::RestoreMines() { mines = savedMines; }
