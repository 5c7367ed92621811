// Every enemy of the running mission: types, spawning, area damage and drawing; behaviour
// (EnemyBehaviour.cpp) and weapons (EnemyWeapons.cpp) work on the same records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DaxVector.h"

struct CMapObject;

const int kEnemyTypes = 24;

namespace EnemyState {
enum : int32_t { FollowPath = 0, PathEnd = 1, Attack = 2, Approach = 3, Turn = 4 };
}

struct CEnemy {
  int32_t type;        // 0..23; 0 is the civilian
  CVector2 pos;
  float distToTarget;  // distance to the target it measured last; turrets rank enemies by it
  float halfSize;      // 0.8 * halfSize is the hit radius
  float speed;         // units per ms
  int32_t state;       // EnemyState
  int32_t region;      // the region it walks to; -1 for none
  CVector2 target;     // point it moves to or fires at
  float heading;       // drawing angle in degrees
  CVector2 dir;        // unit vector of movement
  int32_t objIdx;      // index into the HQ list of the object it attacks
  float turnTarget;    // heading a turn ends at
  int32_t stateAfterTurn;
  uint8_t turnLeft;    // 1 when the turn decreases the heading
  float trailTimer;
  float attackRange;   // for types 16 and 22 a squared distance
  float sightRange;
  float reload;        // ms between two uses of the weapon
  float reloadTimer;   // ms since the last use
  float health;        // dies below 0
  float shield;        // while above 0 no area damage, and a dome is drawn
  int32_t frame;
  float frameTimer;
  float frameWidth;    // 1/8, 1/2 or 1
};

class CEnemyManager {
 public:
  std::vector<CEnemy> enemies;  // in spawn order, erased in place
  int32_t textures[24];         // "Enemy_<name>.tga" per type

  bool Init();
  // Creates an enemy in a spawn region, or at (x, y) when region is -1.
  void AddEnemy(uint32_t type, int32_t x, int32_t y, int32_t region);
  // kind 0 ordinary, 1 fire; airOnly spares the ground units.
  void DamageArea(int32_t kind, CVector2 centre, float radius, float damage, bool airOnly);
  void Draw();
  // One step of every enemy (EnemyBehaviour.cpp).
  void Update(float ms);
  // The weapon of a type, used once (EnemyWeapons.cpp).
  void Fire(CVector2 pos, CVector2 target, float heading, int32_t objIdx, int32_t type);
  void Clear();

  // Erases one enemy in place. While Update walks the list, the enemy it is stepping stays the one
  // it steps: DamageArea may erase enemies from inside that pass (a beam setting off a barrel).
  void EraseEnemy(size_t index);

  int32_t walkIndex = -1;   // the enemy Update is stepping; -1 outside the pass
  bool walkErased = false;  // that enemy was erased while it was being stepped
};

extern CEnemyManager enemyManager;

// A nearest-object search: the distance and the HQ-list index; 100000 and -1 when there is none.
struct CNearestTarget {
  float distance;
  int32_t index;
};

// A random usable link of the region, or -1.
int32_t GetRandomLinkedRegion(int32_t region);
// The used region whose top-left corner is nearest to p, or -1.
int32_t FindNearestRegion(CVector2 p);
// The nearest intact object of the HQ list.
CNearestTarget FindNearestTarget(CVector2 p);
// The nearest intact real HQ (not a Fake HQ): the civilians' goal.
CNearestTarget FindNearestShelter(CVector2 p);
float GetDistance(CVector2 a, CVector2 b);
// The square of the distance, in float as GetDistance takes it.
float SquaredDistance(CVector2 a, CVector2 b);
// 40 < x < 2008 and 40 < y < 2008.
bool IsInsideMap(CVector2 p);
// Types 14, 15, 16, 17, 18 and 22.
bool IsAirborne(int32_t type);
// The HQ-list object of an index, or null for an index outside the list.
const CMapObject* HqObject(int32_t index);
// dir := the unit vector from one point toward another; false (dir unchanged) when they coincide.
bool DirectionTo(CVector2 from, CVector2 to, CVector2& dir);
// 2-D texturing and blending with source alpha, one minus source alpha.
void EnableAlphaBlend();
