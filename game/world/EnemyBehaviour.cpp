// Enemy behaviour: the per-frame states and movement of every enemy.
#include <cmath>

#include "DaxMath.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"

namespace {

using namespace EnemyState;

CEnemy& Current(CEnemyManager& m) { return m.enemies[size_t(m.walkIndex)]; }

// Uses the weapon of the enemy being stepped; false when the shot's consequences removed it.
bool FireCurrent(CEnemyManager& m, CVector2 target, int32_t objIdx) {
  const CEnemy& e = Current(m);
  m.Fire(e.pos, target, e.heading, objIdx, e.type);
  return !m.walkErased;
}

void RemoveCurrent(CEnemyManager& m) { m.EraseEnemy(size_t(m.walkIndex)); }

const CRegion* WalkRegion(const CEnemy& e) {
  if (e.region < 0 || e.region >= 128) return nullptr;
  return &campaign.tileMap.regions[e.region];
}

bool Reloaded(const CEnemy& e) { return e.reloadTimer > e.reload; }

bool Sees(const CEnemy& e, const CNearestTarget& r) { return HqObject(r.index) && r.distance < e.sightRange; }

// The object it attacks counts as destroyed when its index has no object.
bool ObjectDestroyed(const CEnemy& e) {
  const CMapObject* o = HqObject(e.objIdx);
  return !o || o->destroyed;
}

// A heading that is a number; false for a zero or degenerate vector.
bool HeadingOf(CVector2 v, float& heading) {
  if (v.x == 0.0f && v.y == 0.0f) return false;
  const float h = GetAngle(v);
  if (!std::isfinite(h)) return false;
  heading = h;
  return true;
}

void Move(CEnemy& e, float ms) { e.pos += e.dir * e.speed * ms; }

void WalkAnimation(CEnemy& e, float ms) {
  if (e.frameTimer > 100.0f) {
    e.frameTimer = 0.0f;
    e.frame = e.frame >= 7 ? 1 : e.frame + 1;
  } else {
    e.frameTimer += ms;
  }
}

void RotorAnimation(CEnemy& e, float ms) {
  if (e.frameTimer > 10.0f) {
    e.frameTimer = 0.0f;
    e.frame = e.frame >= 7 ? 0 : e.frame + 1;
  } else {
    e.frameTimer += ms;
  }
}

// One smoke puff behind the enemy every time the trail timer runs out.
void Trail(CEnemy& e, float ms, float r, float g, float b, float size, float fade, float life) {
  e.trailTimer -= 0.1f * ms;
  if (e.trailTimer < 0.0f) {
    e.trailTimer = 1.0f;
    const CVector2 p = e.pos - e.dir * 30.0f;
    effectManager.AddSmoke(p.x, p.y, r, g, b, size, fade, life);
  }
}

// Heading and dir toward the target at once; both stay when it stands on the target.
void HeadForTarget(CEnemy& e) {
  float heading;
  CVector2 dir;
  if (HeadingOf(e.pos - e.target, heading) && DirectionTo(e.pos, e.target, dir)) {
    e.heading = heading;
    e.dir = dir;
  }
}

void TurnSetup(CEnemy& e, CVector2 aim, int32_t next) {
  CDaxMath& math = engine.math;
  float aimHeading;
  CVector2 toAim;
  if (!HeadingOf(e.pos - aim, aimHeading) || !DirectionTo(e.pos, aim, toAim)) {
    e.state = next;  // standing on the aim point: nothing to turn to
    return;
  }
  e.turnTarget = math.CorrectAngle(aimHeading);
  e.stateAfterTurn = next;
  e.state = Turn;
  e.heading = math.CorrectAngle(e.heading);
  const float a = math.CorrectAngle(e.turnTarget - e.heading);
  const float b = math.CorrectAngle(e.heading - e.turnTarget);
  if (a < 3.0f || b < 3.0f) {
    e.heading = e.turnTarget;
    e.state = next;
    // Taken at once, the small turn also points the movement at the aim.
    e.dir = toAim;
  }
  if (a <= b) {
    e.turnLeft = 0;
    if (e.turnTarget < e.heading) e.heading -= 360.0f;
  } else {
    e.turnLeft = 1;
    if (e.turnTarget > e.heading) e.heading += 360.0f;
  }
}

void TurnStep(CEnemy& e, float ms) {
  if (e.turnLeft == 0) {
    e.heading += 0.2f * ms;
    if (e.heading >= e.turnTarget) {
      e.heading = e.turnTarget;
      e.state = e.stateAfterTurn;
    }
  } else {
    e.heading -= 0.2f * ms;
    if (e.heading <= e.turnTarget) {
      e.heading = e.turnTarget;
      e.state = e.stateAfterTurn;
    }
  }
  CVector2 d = AngleToVector(180.0f - e.heading);
  d.Normalize();
  e.dir = d;
}

// The attacked object is gone: a new point of the walk region, headed for at once. Without a walk
// region there is no path to go back to, and the enemy stands.
void BackToPath(CEnemy& e) {
  e.frame = 0;
  const CRegion* r = WalkRegion(e);
  if (!r) {
    e.state = PathEnd;
    return;
  }
  e.target = engine.math.RandomPointInQuad(r->topLeft, r->bottomRight);
  HeadForTarget(e);
  e.state = FollowPath;
}

// Inside the walk region: on to a linked region, or endState when it has no usable link. A target on
// the edge of its region, walked at along that edge, can be passed a hair outside it (the steps are
// floats): an enemy more than a step past its target counts as arrived, or it would walk on for ever.
void RegionReached(CEnemy& e, float ms, bool turns, int32_t endState) {
  const CRegion* r = WalkRegion(e);
  if (!r) return;
  const float ahead = (e.target.x - e.pos.x) * e.dir.x + (e.target.y - e.pos.y) * e.dir.y;
  if (!engine.math.ColTest_PointQuad(e.pos, r->topLeft, r->bottomRight) && ahead >= -e.speed * ms) return;
  e.region = GetRandomLinkedRegion(e.region);
  const CRegion* next = WalkRegion(e);
  if (!next) {
    e.state = endState;
    return;
  }
  e.target = engine.math.RandomPointInQuad(next->topLeft, next->bottomRight);
  if (turns) {
    TurnSetup(e, e.target, FollowPath);
  } else {
    HeadForTarget(e);
  }
}

// Moving straight at the attacked object until it is in range.
void ApproachStep(CEnemy& e, float ms, bool walks) {
  Move(e, ms);
  if (walks) WalkAnimation(e, ms);
  const CMapObject* o = HqObject(e.objIdx);
  if (!o) {
    BackToPath(e);
    return;
  }
  e.distToTarget = GetDistance(e.pos, o->pos);
  if (o->destroyed) {
    BackToPath(e);
  } else if (e.distToTarget < e.attackRange) {
    e.state = Attack;
  }
}

void TakeTarget(CEnemy& e, const CNearestTarget& r) {
  e.objIdx = r.index;
  e.target = objectManager.hqList[size_t(r.index)].pos;
}

// Groups A and B: soldiers, the spider and the drone.
void StepOnFoot(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  const bool drone = e->type == 14;
  switch (e->state) {
    case FollowPath: {
      if (drone) Trail(*e, ms, 0.0f, 0.7f, 1.0f, 20.0f, 3.0f, 0.6f);
      const CNearestTarget r = e->type == 0 ? FindNearestShelter(e->pos) : FindNearestTarget(e->pos);
      e->distToTarget = r.distance;
      if (Sees(*e, r)) {
        TakeTarget(*e, r);
        HeadForTarget(*e);
        e->state = Approach;
      } else {
        Move(*e, ms);
        WalkAnimation(*e, ms);
        RegionReached(*e, ms, false, PathEnd);
      }
      break;
    }
    case Approach:
      if (drone) Trail(*e, ms, 0.0f, 0.7f, 1.0f, 20.0f, 3.0f, 0.6f);
      ApproachStep(*e, ms, true);
      break;
    case Attack: {
      if (e->type == 9) e->shield = 0.0f;
      if (!Reloaded(*e)) {
        e->reloadTimer += ms;
        if (e->reloadTimer > 80.0f) e->frame = 1;
        break;
      }
      if (e->type == 0) {
        // Rescued in its shelter, standing or not.
        if (campaign.gameType == GameType::Rescue) campaign.score += 1.0f;
        PlaySample(sndCivillian);
        RemoveCurrent(m);
        break;
      }
      if (!FireCurrent(m, e->target, e->objIdx)) break;
      e = &Current(m);
      if (e->type == 5) {
        RemoveCurrent(m);
        break;
      }
      e->reloadTimer = 0.0f;
      e->frame = 0;
      if (ObjectDestroyed(*e) && !drone) BackToPath(*e);
      break;
    }
    default:
      break;
  }
}

// Group C: vehicles and ships that turn on the spot.
void StepVehicle(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  switch (e->state) {
    case FollowPath: {
      const CNearestTarget r = FindNearestTarget(e->pos);
      e->distToTarget = r.distance;
      const CMapObject* nearest = HqObject(r.index);
      if (e->type == 23 && Reloaded(*e) && nearest) {
        // The stank's beam reaches the nearest object from anywhere.
        if (!FireCurrent(m, nearest->pos, 0)) break;
        e = &Current(m);
        e->frame = 1;
        e->reloadTimer = 0.0f;
      } else {
        e->reloadTimer += ms;
        if (e->reloadTimer > 150.0f) e->frame = 0;
      }
      if (Sees(*e, r)) {
        TakeTarget(*e, r);
        TurnSetup(*e, e->target, Approach);
      } else {
        Move(*e, ms);
        if (e->type == 19) Trail(*e, ms, 0.1f, 0.8f, 1.0f, 14.0f, 1.2f, 0.3f);
        RegionReached(*e, ms, true, PathEnd);
      }
      break;
    }
    case Turn:
      TurnStep(*e, ms);
      break;
    case Approach:
      ApproachStep(*e, ms, false);
      break;
    case Attack:
      if (!Reloaded(*e)) {
        e->reloadTimer += ms;
        if (e->reloadTimer > 50.0f) e->frame = 0;
        break;
      }
      if (!FireCurrent(m, e->target, e->objIdx)) break;
      e = &Current(m);
      if (e->type == 11) {
        RemoveCurrent(m);
        break;
      }
      e->reloadTimer = 0.0f;
      e->frame = 1;
      if (ObjectDestroyed(*e)) BackToPath(*e);
      break;
    default:
      break;
  }
}

// Group D: the truck that unloads soldiers and the shielder.
void StepCarrierVehicle(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  const bool shielder = e->type == 13;
  switch (e->state) {
    case FollowPath: {
      const CNearestTarget r = FindNearestTarget(e->pos);
      e->distToTarget = r.distance;
      if (Sees(*e, r)) {
        TakeTarget(*e, r);
        TurnSetup(*e, e->target, Approach);
        break;
      }
      if (shielder) {
        if (Reloaded(*e)) {
          if (!FireCurrent(m, e->target, e->objIdx)) break;
          e = &Current(m);
          e->reloadTimer = 0.0f;
        } else {
          e->reloadTimer += ms;
        }
      }
      Move(*e, ms);
      RegionReached(*e, ms, true, PathEnd);
      break;
    }
    case Turn:
      TurnStep(*e, ms);
      break;
    case Approach:
      ApproachStep(*e, ms, false);
      if (e->state == Attack) e->frame = 1;
      break;
    case Attack:
      if (!shielder) {
        // The truck unloads its wave once.
        if (e->reloadTimer == 0.0f) {
          e->reloadTimer = 1.0f;
          FireCurrent(m, e->target, e->objIdx);
        }
      } else if (Reloaded(*e)) {
        if (!FireCurrent(m, e->target, e->objIdx)) break;
        e = &Current(m);
        e->reloadTimer = 0.0f;
        if (ObjectDestroyed(*e)) BackToPath(*e);
      } else {
        e->reloadTimer += ms;
      }
      break;
    default:
      break;
  }
}

// Group E, and the dive bomber and helicopter that have no object: circling the target point.
void StepCircling(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  float a;
  if (HeadingOf(e->target - e->pos, a)) {
    e->heading = a + 90.0f;
    const CVector2 v = AngleToVector(-(a + 90.0f));
    CVector2 d(-v.x, -v.y);
    d.Normalize();
    e->dir = d;
  }
  Move(*e, ms);
  if (e->type == 17 || e->type == 18) Trail(*e, ms, 0.9f, 0.9f, 0.6f, 6.0f, 3.0f, 0.6f);
  const CMapObject* o = HqObject(e->objIdx);
  if (!o || o->destroyed || !(GetDistance(e->pos, o->pos) < e->attackRange)) return;
  if (Reloaded(*e)) {
    if (!FireCurrent(m, e->target, e->objIdx)) return;
    e = &Current(m);
    e->frame = 1;
    e->reloadTimer = 0.0f;
  } else {
    e->reloadTimer += ms;
    if (e->reloadTimer > 50.0f) e->frame = 0;
  }
}

// Group F: the kamikaze plane dives at its object.
void StepDiver(CEnemyManager& m, float ms) {
  CEnemy& e = Current(m);
  if (!HqObject(e.objIdx)) {
    StepCircling(m, ms);
    return;
  }
  if (SquaredDistance(e.pos, e.target) < e.attackRange) {
    if (FireCurrent(m, e.target, e.objIdx)) RemoveCurrent(m);
  } else {
    Move(e, ms);
  }
}

// Group G: the carrier sails its path and launches jets.
void StepCarrier(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  switch (e->state) {
    case FollowPath: {
      Move(*e, ms);
      const CNearestTarget r = FindNearestTarget(e->pos);
      e->distToTarget = r.distance;
      if (Sees(*e, r) && IsInsideMap(e->pos)) {
        e->state = Attack;
        TakeTarget(*e, r);
      } else {
        RegionReached(*e, ms, true, Attack);
      }
      break;
    }
    case Turn:
      TurnStep(*e, ms);
      break;
    case Attack:
      if (Reloaded(*e)) {
        if (!FireCurrent(m, e->target, e->objIdx)) break;
        e = &Current(m);
        e->frame = 1;
        e->reloadTimer = 0.0f;
      } else {
        e->reloadTimer += ms;
        if (e->reloadTimer > 50.0f) e->frame = 0;
      }
      break;
    default:
      break;
  }
}

// Group H: the helicopter flies at its object and hovers there.
void StepHeli(CEnemyManager& m, float ms) {
  CEnemy* e = &Current(m);
  if (!HqObject(e->objIdx)) {
    StepCircling(m, ms);
  } else if (e->state == FollowPath) {
    if (SquaredDistance(e->pos, e->target) < e->attackRange) {
      e->state = Attack;
    } else {
      Move(*e, ms);
    }
  } else if (e->state == Attack) {
    if (Reloaded(*e)) {
      if (!FireCurrent(m, e->target, e->objIdx)) return;
      e = &Current(m);
      e->reloadTimer = 0.0f;
    } else {
      e->reloadTimer += ms;
    }
  }
  if (m.walkErased) return;
  RotorAnimation(Current(m), ms);
}

void StepEnemy(CEnemyManager& m, float ms) {
  CEnemy& e = Current(m);
  if (e.shield > 0.0f && e.type != 9) e.shield -= 0.2f * ms;
  switch (e.type) {
    case 0: case 1: case 3: case 5:
    case 2: case 4: case 9: case 14:
      StepOnFoot(m, ms);
      break;
    case 6: case 7: case 8: case 11: case 12: case 19: case 20: case 23:
      StepVehicle(m, ms);
      break;
    case 10: case 13:
      StepCarrierVehicle(m, ms);
      break;
    case 15: case 17: case 18:
      StepCircling(m, ms);
      break;
    case 16:
      StepDiver(m, ms);
      break;
    case 21:
      StepCarrier(m, ms);
      break;
    case 22:
      StepHeli(m, ms);
      break;
    default:
      break;
  }
}

}  // namespace

void CEnemyManager::Update(float ms) {
  walkIndex = 0;
  while (size_t(walkIndex) < enemies.size()) {
    walkErased = false;
    StepEnemy(*this, ms);
    if (!walkErased) ++walkIndex;
  }
  walkIndex = -1;
  walkErased = false;
}
