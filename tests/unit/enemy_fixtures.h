// Small worlds for the enemy and shot tests: regions, HQ-list objects, props and enemies placed by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "GameWorld.h"
#include "app/GameApp.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"

// Every region slot free, as a map without regions leaves them.
inline void FreeAllRegions() {
  for (CRegion& r : campaign.tileMap.regions) {
    r = CRegion();
    r.links[0] = kRegionFree;
    r.links[1] = r.links[2] = r.links[3] = kNoLink;
  }
}

inline void SetRegion(int index, float x1, float y1, float x2, float y2, int l0 = -1, int l1 = -1, int l2 = -1,
                      int l3 = -1) {
  CRegion& r = campaign.tileMap.regions[index];
  r.topLeft = CVector2(x1, y1);
  r.bottomRight = CVector2(x2, y2);
  r.links[0] = l0;
  r.links[1] = l1;
  r.links[2] = l2;
  r.links[3] = l3;
}

inline CMapObject& AddHq(float x, float y, float health = 100.0f, uint32_t type = 0, uint8_t destroyed = 0) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  o.destroyed = destroyed;
  objectManager.hqList.push_back(o);
  if (type == 0 && !destroyed) campaign.mission.intactHQs += 1;
  return objectManager.hqList.back();
}

inline CMapObject& AddProp(float x, float y, uint32_t type, float health = 10.0f) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  objectManager.props32.push_back(o);
  return objectManager.props32.back();
}

// An enemy spawned at a point; the last of the list.
inline CEnemy& SpawnAt(uint32_t type, int x, int y) {
  enemyManager.AddEnemy(type, x, y, -1);
  return enemyManager.enemies.back();
}

// An enemy of the given type placed by hand, bypassing the spawn rules, in state Attack on object 0.
inline CEnemy& PlaceEnemy(int32_t type, float x, float y, float health = 100.0f) {
  CEnemy e{};
  e.type = type;
  e.pos = CVector2(x, y);
  e.halfSize = 20.0f;
  e.speed = 0.1f;
  e.health = health;
  e.region = -1;
  e.objIdx = -1;
  e.state = EnemyState::PathEnd;
  e.frameWidth = 1.0f;
  e.reload = 1000.0f;
  enemyManager.enemies.push_back(e);
  return enemyManager.enemies.back();
}

inline bool Finite(CVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline void ExpectNear(CVector2 actual, float x, float y, float tolerance) {
  EXPECT_NEAR(actual.x, x, tolerance);
  EXPECT_NEAR(actual.y, y, tolerance);
}

// The headless world with no regions and no objects.
struct EnemyWorld : GameWorld {
  explicit EnemyWorld(const std::string& name, unsigned int seed = 1) : GameWorld(name, seed) { FreeAllRegions(); }
};
