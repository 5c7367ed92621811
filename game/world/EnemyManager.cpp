// Enemy types, spawning, area damage and drawing.
#include "world/EnemyManager.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxMath.h"
#include "DaxTexMan.h"
#include "GameRandom.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"
#include "world/SpriteQuad.h"
#include "world/StrikeManager.h"

// Holds the live enemies: a per-type table supplies the constants, AddEnemy turns a spawn request
// into a record with a first target and state, DamageArea lowers health and books deaths with the
// mission, and Draw renders those left. Init must succeed before Draw, which binds the texture ids
// it stored. The targeting helpers search the tile map's regions and the HQ list and hand back
// indices, with -1 for none. The stepping pass works on the same vector, so a single enemy is
// removed through EraseEnemy, which keeps walkIndex in line.
CEnemyManager enemyManager;

namespace {

// The constants of one enemy type; rangeMod > 0 draws the attack range as rand() % rangeMod + rangeBase.
struct EnemyTypeInfo {
  const char* texture;
  // Share of the texture's width one frame takes: 0.125 means eight frames side by side, 1.0 a
  // single picture.
  float frameWidth;
  float halfSize;
  float speed;
  float health;
  float sightRange;
  int rangeMod;
  // Smallest attack range, or the fixed one when rangeMod is 0. With modulus 100 and base 180, a
  // draw of 250 gives 50 + 180 = 230. The 80000 of type 22 is squared, about 283 units.
  int rangeBase;
  float reload;
};

// The row number is the type number used by the switches here and by the shot table, so inserting
// or reordering rows changes what every later type does.
const EnemyTypeInfo kTypes[kEnemyTypes] = {
    {"Enemy_civilian.tga", 0.125f, 18, 0.06f, 5, 300, 0, 60, 300},
    {"Enemy_solim.tga", 0.125f, 18, 0.05f, 8, 300, 0, 60, 500},
    {"Enemy_solir.tga", 0.125f, 18, 0.055f, 10, 300, 100, 180, 600},
    {"Enemy_solis.tga", 0.125f, 20, 0.08f, 15, 300, 0, 60, 400},
    {"Enemy_solib.tga", 0.125f, 18, 0.035f, 15, 400, 50, 350, 2000},
    {"Enemy_solik.tga", 0.125f, 18, 0.085f, 20, 300, 0, 60, 200},
    {"Enemy_jeep.tga", 0.5f, 32, 0.1f, 50, 300, 40, 220, 400},
    {"Enemy_tank.tga", 0.5f, 32, 0.05f, 120, 300, 20, 250, 800},
    {"Enemy_htank.tga", 0.5f, 40, 0.04f, 300, 400, 60, 300, 1000},
    {"Enemy_spider.tga", 0.125f, 33, 0.04f, 80, 300, 30, 240, 900},
    {"Enemy_truck.tga", 0.5f, 32, 0.12f, 110, 500, 20, 460, 200},
    {"Enemy_truckn.tga", 0.5f, 32, 0.11f, 60, 300, 0, 60, 400},
    {"Enemy_orgel.tga", 0.5f, 32, 0.08f, 100, 400, 20, 350, 550},
    {"Enemy_shielder.tga", 0.5f, 32, 0.07f, 90, 400, 20, 360, 200},
    {"Enemy_drone.tga", 0.125f, 18, 0.35f, 10, 300, 0, 320, 800},
    {"Enemy_plane.tga", 1.0f, 42, 0.2f, 45, 300, 20, 220, 230},
    {"Enemy_planek.tga", 1.0f, 42, 0.22f, 40, 60, 0, 800, 230},
    {"Enemy_ljet.tga", 1.0f, 32, 0.3f, 40, 300, 20, 260, 700},
    {"Enemy_hjet.tga", 1.0f, 32, 0.3f, 60, 330, 20, 300, 800},
    {"Enemy_speedboat.tga", 0.5f, 32, 0.26f, 40, 300, 80, 190, 300},
    {"Enemy_battleship.tga", 1.0f, 64, 0.03f, 980, 660, 60, 540, 1000},
    {"Enemy_carrier.tga", 1.0f, 64, 0.02f, 1800, 600, 80, 470, 6500},
    {"Enemy_heli.tga", 0.125f, 42, 0.15f, 120, 200, 0, 80000, 650},
    {"Enemy_stank.tga", 0.5f, 32, 0.065f, 90, 300, 20, 250, 3500},
};

bool IsRegionIndex(int32_t region) { return region >= 0 && region < 128; }

// Fire damage factor of a type (ordinary damage is taken unchanged).
float FireFactor(int32_t type) {
  // A fire hit of 10 takes 12 health from type 1, 2 from type 6 and nothing from type 15. A new
  // type burns only if it is listed here.
  switch (type) {
    case 0: case 1: case 2: case 3: return 1.2f;
    case 4: case 5: return 2.0f;
    case 6: case 7: case 9: case 10: case 19: case 23: return 0.2f;
    case 8: case 11: case 12: case 20: case 21: return 0.1f;
    case 13: return 0.5f;
    case 14: return 1.0f;
    default: return 0.0f;  // the aircraft 15 to 18 and 22 do not burn
  }
}

// The death effects of a type at pos.
void DeathEffects(int32_t type, CVector2 pos, float heading, bool fire) {
  // Soldiers leave their body: a splatter, or a burnt one after fire, turned like the soldier.
  const int body = fire ? 8 : 2;
  const float bodyAngle = heading + 180.0f;
  switch (type) {
    case 0: case 1: case 2: case 3:
      effectManager.AddEffect(body, pos, bodyAngle, true);
      break;
    case 4:
      effectManager.AddEffect(3, pos, 0.0f, true);
      effectManager.AddEffect(body, pos, bodyAngle, true);
      break;
    case 5:
      effectManager.AddEffect(1, pos, 0.0f, true);
      effectManager.AddEffect(body, pos, bodyAngle, true);
      break;
    case 8: case 11: case 12: case 20: case 21:
      effectManager.AddEffect(5, pos, 0.0f, true);
      effectManager.AddParticles(pos, 5, 4);
      break;
    case 14:
      effectManager.AddEffect(4, pos, 0.0f, true);
      effectManager.AddEffect(3, pos, 0.0f, true);
      effectManager.AddParticles(pos, 2, 1);
      break;
    default:  // 6, 7, 9, 10, 13, 15 to 19, 22, 23
      effectManager.AddExplosion(1, pos);
      break;
  }
}

}  // namespace

// Not the same set as the types that do not burn: type 14 flies, yet takes full fire damage.
bool IsAirborne(int32_t type) {
  return type == 14 || type == 15 || type == 16 || type == 17 || type == 18 || type == 22;
}

const CMapObject* HqObject(int32_t index) {
  // The sign is tested before the cast, since -1 as size_t would be huge. Destroyed objects are
  // returned too, and the pointer lasts only until the list is changed.
  if (index < 0 || size_t(index) >= objectManager.hqList.size()) return nullptr;
  return &objectManager.hqList[size_t(index)];
}

bool DirectionTo(CVector2 from, CVector2 to, CVector2& dir) {
  CVector2 d = to - from;
  if (d.x == 0.0f && d.y == 0.0f) return false;
  d.Normalize();
  // Catches a difference too extreme to normalise; dir is written only after this test, so callers
  // keep their old direction on failure.
  if (!std::isfinite(d.x) || !std::isfinite(d.y)) return false;
  dir = d;
  return true;
}

bool CEnemyManager::Init() {
  // Marks all slots as not loaded first, because the loop below returns at the first texture that
  // fails.
  for (int32_t& slot : textures) slot = -1;
  for (int type = 0; type < kEnemyTypes; ++type) {
    textures[type] = engine.texMan->Add(kTypes[type].texture, false, "data/Graphics.dp3");
    if (textures[type] == -1) return false;
  }
  return true;
}

void CEnemyManager::AddEnemy(uint32_t type, int32_t x, int32_t y, int32_t region) {
  // The type is unsigned, so a negative number passed in wraps to a large one and is rejected by
  // this one comparison.
  if (type >= uint32_t(kEnemyTypes)) return;
  const EnemyTypeInfo& info = kTypes[type];
  const CTileMap& map = campaign.tileMap;
  if (!IsRegionIndex(region)) region = -1;

  CEnemy e{};
  e.type = int32_t(type);
  e.objIdx = -1;
  e.pos = CVector2(float(x), float(y));

  int32_t walk;
  if (region == -1) {
    walk = FindNearestRegion(e.pos);
  } else {
    // Starts at a random point of the spawn region and walks to a linked one. Without a usable
    // link walk is -1, and the enemy heads for an object instead.
    walk = GetRandomLinkedRegion(region);
    e.pos = engine.math.RandomPointInQuad(map.regions[region].topLeft, map.regions[region].bottomRight);
  }
  e.region = walk;

  if (walk != -1) {
    e.target = engine.math.RandomPointInQuad(map.regions[walk].topLeft, map.regions[walk].bottomRight);
    e.state = EnemyState::FollowPath;
  } else {
    e.objIdx = FindNearestTarget(e.pos).index;
    if (const CMapObject* object = HqObject(e.objIdx)) {
      e.target = object->pos;
      e.state = EnemyState::Approach;
    } else {
      // Neither a path nor an intact object: it stands where it is.
      e.target = e.pos;
      e.state = EnemyState::PathEnd;
    }
  }

  // A zero-length direction leaves heading 0 and dir (0, 0) until the next target.
  if (DirectionTo(e.pos, e.target, e.dir)) e.heading = GetAngle(e.pos - e.target);

  // Measured even for an enemy on a path, so the ranking by distance has a value from the start;
  // it is 100000 when no intact object exists.
  e.distToTarget = FindNearestTarget(e.pos).distance;
  e.frameWidth = info.frameWidth;
  e.halfSize = info.halfSize;
  e.speed = info.speed;
  e.health = info.health;
  e.sightRange = info.sightRange;
  if (info.rangeMod > 0) {
    const int r = GameRand();
    e.attackRange = float(r % info.rangeMod + info.rangeBase);
  } else {
    e.attackRange = float(info.rangeBase);
  }
  e.reload = info.reload;
  // DamageArea skips a shielded enemy, so this type takes no area damage until the shield is used
  // up.
  if (type == 9) e.shield = 100.0f;

  // These aircraft replace the target chosen above with one based on an HQ object; type 14 keeps
  // its path.
  if ((type >= 15 && type <= 18) || type == 22) {
    const size_t count = objectManager.hqList.size();
    if (count > 0) {
      const int r = GameRand();
      e.objIdx = int32_t(size_t(r) % count);
      // The random pick may be a destroyed object. Only type 22 then switches to the nearest
      // intact one, which can be -1 and leads to the branch without an object.
      if (type == 22 && objectManager.hqList[size_t(e.objIdx)].destroyed) e.objIdx = FindNearestTarget(e.pos).index;
    } else {
      e.objIdx = -1;
    }
    const CMapObject* object = HqObject(e.objIdx);
    if (!object) {
      // No object to attack: it circles the point where it appeared.
      e.objIdx = -1;
      e.target = e.pos;
    } else if (type == 16 || type == 22) {
      e.target = object->pos;
      if (DirectionTo(e.pos, e.target, e.dir)) e.heading = GetAngle(e.dir) + 180.0f;
    } else {
      // Halfway to the object: from (100, 200) toward (500, 400) the first target is (300, 300).
      e.target = CVector2((e.pos.x + object->pos.x) * 0.5f, (e.pos.y + object->pos.y) * 0.5f);
    }
  }

  // May move the whole vector, so no reference to an enemy may be held across a call to AddEnemy.
  enemies.push_back(e);
}

void CEnemyManager::EraseEnemy(size_t index) {
  enemies.erase(enemies.begin() + std::ptrdiff_t(index));
  if (walkIndex < 0) return;
  // Erasing index 2 while 5 is being stepped moves that enemy to 4, and walkIndex follows. If 5
  // itself goes, its slot holds the next enemy, which walkErased reports. Later indices need no
  // correction.
  if (int32_t(index) < walkIndex) {
    --walkIndex;
  } else if (int32_t(index) == walkIndex) {
    walkErased = true;
  }
}

void CEnemyManager::DamageArea(int32_t kind, CVector2 centre, float radius, float damage, bool airOnly) {
  const bool fire = kind == 1;
  size_t i = 0;
  // The index advances only past survivors: after an erase the next enemy already sits at i, and
  // stepping on would skip it.
  while (i < enemies.size()) {
    CEnemy& e = enemies[i];
    // A blast of radius 30 reaches an enemy of half size 18 below 0.8 * 18 + 30 = 44.4 units. A
    // shield blocks either kind of damage entirely.
    if (!(GetDistance(e.pos, centre) < 0.8f * e.halfSize + radius) || e.shield > 0.0f) {
      ++i;
      continue;
    }
    const bool air = IsAirborne(e.type);
    if (!airOnly || air) {
      if (fire) {
        e.health -= damage * FireFactor(e.type);
      } else {
        e.health -= damage;
      }
    }
    // Death needs health below zero: 5 damage to an enemy with 5 health leaves it alive at 0.
    if (e.health >= 0.0f) {
      if (e.type >= 6) {
        const int r = GameRand() % 10;
        // Particles appear for r of 6 to 9, or 4 to 9 for type 14, and never from fire.
        if (r > (e.type == 14 ? 3 : 5) && !fire) effectManager.AddParticle(0, e.pos);
      }
      ++i;
      continue;
    }

    // Copied before EraseEnemy, after which e refers to the next enemy or to no element.
    const int32_t type = e.type;
    const CVector2 pos = e.pos;
    DeathEffects(type, pos, e.heading, fire);
    EraseEnemy(i);
    CMission& mission = campaign.mission;
    if (type == 0) {
      mission.civiliansKilled += 1;
    } else {
      mission.kills += 1;
    }
    // Five civilian deaths are tolerated and the sixth ends the mission, except in Rescue. The
    // loop still finishes the remaining enemies.
    if (type <= 3 && mission.civiliansKilled > 5 && campaign.gameType != GameType::Rescue) {
      campaign.endReason = MissionEndReason::CiviliansKilled;
      mission.ended = 1;
    }
  }
}

void CEnemyManager::Draw() {
  if (!engine.texMan) return;
  EnableAlphaBlend();
  for (const CEnemy& e : enemies) {
    engine.texMan->Bind(unsigned(textures[e.type]));
    const float h = e.halfSize;
    // Frame 3 at width 0.125 spans 0.375 to 0.5 of the texture.
    const float s0 = float(e.frame) * e.frameWidth;
    const float s1 = float(e.frame + 1) * e.frameWidth;
    glTranslatef(e.pos.x, e.pos.y, 0.0f);
    glRotatef(e.heading, 0.0f, 0.0f, 1.0f);
    DrawSpriteQuad(CVector2(s0, 1.0f), CVector2(s1, 0.0f), h, h);
    // Undoes the transform in reverse order, rotation first; otherwise each enemy would shift the
    // ones drawn after it.
    glRotatef(-e.heading, 0.0f, 0.0f, 1.0f);
    glTranslatef(-e.pos.x, -e.pos.y, 0.0f);

    if (e.shield > 0.0f) {
      engine.texMan->Bind(unsigned(strikeManager.shieldTexture));
      // Drawn in map coordinates after the transform is undone, so the dome does not turn with the
      // enemy. For half size 33 it reaches 42.9 units each way.
      const float s = 1.3f * e.halfSize;
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, 0.0f);
      glVertex2f(e.pos.x - s, e.pos.y - s);
      glTexCoord2f(1.0f, 0.0f);
      glVertex2f(e.pos.x - s, e.pos.y + s);
      glTexCoord2f(1.0f, 1.0f);
      glVertex2f(e.pos.x + s, e.pos.y + s);
      glTexCoord2f(0.0f, 1.0f);
      glVertex2f(e.pos.x + s, e.pos.y - s);
      glEnd();
    }
  }
}

// Textures stay loaded, so the next mission can spawn without another Init.
void CEnemyManager::Clear() { enemies.clear(); }

int32_t GetRandomLinkedRegion(int32_t region) {
  if (!IsRegionIndex(region)) return -1;
  int order[4] = {0, 1, 2, 3};
  // Shuffles the four link slots by three random swaps, so the first usable link found below
  // varies. Swapping slots 0 and 2 gives 2, 1, 0, 3; a equal to b changes nothing.
  for (int n = 0; n < 3; ++n) {
    const int a = GameRand() % 4;
    const int b = GameRand() % 4;
    const int t = order[a];
    order[a] = order[b];
    order[b] = t;
  }
  const CRegion& r = campaign.tileMap.regions[region];
  for (int slot : order) {
    const int32_t link = r.links[slot];
    if (IsRegionIndex(link)) return link;
  }
  return -1;
}

int32_t FindNearestRegion(CVector2 p) {
  float best = 100000.0f;
  int32_t index = -1;
  for (int32_t i = 0; i < 128; ++i) {
    const CRegion& r = campaign.tileMap.regions[i];
    // The first link doubles as the marker of an unused region, whose corners must not be
    // considered.
    if (r.links[0] == kRegionFree) continue;
    const float d = GetDistance(p, r.topLeft);
    // Strictly less, so the lower index wins a tie, and a region 100000 or more units away is
    // never chosen.
    if (d < best) {
      best = d;
      index = i;
    }
  }
  return index;
}

namespace {

CNearestTarget FindNearestObject(CVector2 p, bool sheltersOnly) {
  CNearestTarget nearest{100000.0f, -1};
  const std::vector<CMapObject>& list = objectManager.hqList;
  for (size_t i = 0; i < list.size(); ++i) {
    const CMapObject& o = list[i];
    if (o.destroyed) continue;
    // Only the shelter search passes over fakes; the general search accepts them as targets.
    if (sheltersOnly && IsFakeHQ(o.type)) continue;
    const float d = GetDistance(p, o.pos);
    if (d < nearest.distance) {
      nearest.distance = d;
      nearest.index = int32_t(i);
    }
  }
  return nearest;
}

}  // namespace

CNearestTarget FindNearestTarget(CVector2 p) { return FindNearestObject(p, false); }

CNearestTarget FindNearestShelter(CVector2 p) { return FindNearestObject(p, true); }

float GetDistance(CVector2 a, CVector2 b) { return std::sqrt(SquaredDistance(a, b)); }

// Saves the square root when comparing with a squared limit: offsets 3 and 4 give 25, where
// GetDistance gives 5.
float SquaredDistance(CVector2 a, CVector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The borders are excluded: x = 40 is outside, x = 41 inside.
bool IsInsideMap(CVector2 p) { return 40.0f < p.x && p.x < 2008.0f && 40.0f < p.y && p.y < 2008.0f; }

// Leaves these states switched on; later drawing that needs them off must disable them itself.
void EnableAlphaBlend() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
