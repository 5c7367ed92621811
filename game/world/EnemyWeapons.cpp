// Enemy weapons: shots, close and suicide attacks, beams, reinforcements and shield pulses.
#include "GameVector.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"

namespace {

// Where a shot leaves the enemy: its centre, or offset across or along its facing.
enum Origin { Centre, PlusSide, MinusSide, Forward };

// One enemy shot; aimed at the attacked object, or else at the enemy's target point.
struct ShotSpec {
  int32_t enemyType;
  Origin from;
  float offset;
  bool atObject;
  int32_t shotType;
  float width;
  float length;
  float speed;
  float spread;
  float extraRange;
  float damage;
};

// In firing order per type.
const ShotSpec kShots[] = {
    {2, Centre, 0, false, 4, 2, 16, 2.4f, 0.05f, 4, 1.2f},
    {4, Centre, 0, false, 5, 4, 10, 0.5f, 0.05f, 4, 9},
    {6, Centre, 0, false, 4, 4, 20, 1.5f, 0.05f, 4, 2},
    {7, Centre, 0, false, 4, 4, 20, 1.5f, 0.05f, 4, 4},
    {8, Centre, 0, false, 4, 2, 20, 2.2f, 0.05f, 4, 2},
    {8, PlusSide, 20, false, 5, 6, 12, 0.5f, 0.05f, 4, 10},
    {8, MinusSide, 20, false, 5, 6, 12, 0.5f, 0.05f, 4, 10},
    {9, Centre, 0, false, 2, 16, 16, 1.6f, 0.01f, 4, 12},
    {12, Centre, 0, false, 5, 2, 20, 0.4f, 0.08f, 50, 5},
    {14, Centre, 0, true, 2, 16, 16, 1.6f, 0.01f, 4, 8},
    {15, MinusSide, 20, true, 4, 4, 12, 2.5f, 0.05f, 4, 0.5f},
    {15, PlusSide, 20, true, 4, 4, 12, 2.5f, 0.05f, 4, 0.5f},
    {17, Forward, 20, true, 5, 6, 13, 0.8f, 0.05f, 4, 10},
    {18, MinusSide, 20, true, 5, 6, 15, 0.8f, 0.05f, 4, 7},
    {18, PlusSide, 20, true, 5, 6, 15, 0.8f, 0.05f, 4, 7},
    {19, Centre, 0, false, 4, 2, 20, 2.2f, 0.05f, 4, 2},
    {20, Centre, 0, false, 4, 6, 22, 1.3f, 0.08f, 12, 8},
    {22, MinusSide, 15, true, 5, 6, 15, 0.8f, 0.05f, 4, 3},
    {22, PlusSide, 15, true, 5, 6, 15, 0.8f, 0.05f, 4, 3},
};

// Damage to the attacked building, with the attacker's explosion for the suicide units.
void StrikeBuilding(const CMapObject* object, float damage) {
  if (object) campaign.mission.DamageBuildingAt(object->pos, damage);
}

// A wave entry released at (x, y) shortly after, not counted toward the mission's progress.
void OrderReinforcement(uint32_t type, float x, float y) {
  CSpawnEntry entry{};
  entry.start = 0.0f;
  entry.interval = 1.0f;
  entry.timer = 0.0f;
  entry.spawned = 0;
  entry.count = 1;
  entry.region = -1;
  entry.enemyType = type;
  entry.counted = 0;
  entry.x = x;
  entry.y = y;
  entry.state = 0;
  spawnList.entries.push_back(entry);
}

}  // namespace

void CEnemyManager::Fire(CVector2 pos, CVector2 target, float heading, int32_t objIdx, int32_t type) {
  const CMapObject* object = HqObject(objIdx);
  switch (type) {
    case 1:
      StrikeBuilding(object, 1.0f);
      effectManager.AddParticle(0, pos);
      return;
    case 3:
      StrikeBuilding(object, 1.6f);
      effectManager.AddParticle(0, pos);
      return;
    case 5:
      StrikeBuilding(object, 15.0f);
      effectManager.AddExplosion(1, pos);
      return;
    case 11:
      StrikeBuilding(object, 45.0f);
      effectManager.AddExplosion(5, pos);
      return;
    case 16:
      StrikeBuilding(object, 25.0f);
      effectManager.AddExplosion(1, pos);
      return;
    case 10: {
      const uint32_t wave[] = {5, 5, 2, 2, 2, 1, 1, 1, 1};
      for (uint32_t soldier : wave) {
        const float r2 = RandomFloat(50.0f);
        const float r1 = RandomFloat(50.0f);
        OrderReinforcement(soldier, pos.x + r1, pos.y + r2);
      }
      return;
    }
    case 21:
      OrderReinforcement(17, pos.x, pos.y);
      return;
    case 13:
      for (CEnemy& other : enemies) {
        if (other.type == 0 || other.type == 13) continue;
        if (SquaredDistance(other.pos, pos) < 60000.0f) other.shield = 100.0f;
      }
      return;
    case 23:
      PlaySample(sndEnergy);
      bulletManager.AddBeam(pos.x, pos.y, target.x, target.y, 4.0f, 18.0f, 0);
      return;
    default:
      break;
  }

  // side = (cos h, sin h) across the facing, forward = (sin h, -cos h) along it.
  const CVector2 facing = AngleToVector(heading);
  const CVector2 side(facing.y, facing.x);
  const CVector2 forward(facing.x, -facing.y);
  for (const ShotSpec& s : kShots) {
    if (s.enemyType != type) continue;
    if (s.atObject && !object) return;  // nothing to aim at
    CVector2 start = pos;
    switch (s.from) {
      case PlusSide: start += side * s.offset; break;
      case MinusSide: start += side * -s.offset; break;
      case Forward: start += forward * s.offset; break;
      default: break;
    }
    const CVector2 aim = s.atObject ? object->pos : target;
    const float extra = RandomFloat(s.extraRange);
    const CVector2 spread = RandomVector(s.spread);
    bulletManager.AddShot(start, aim, CVector2(s.width, s.length), s.speed, s.shotType, spread, extra, s.damage, 0);
  }
}
