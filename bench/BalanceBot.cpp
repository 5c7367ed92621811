// The headless balancing player: a shop plan per strategy, put down through the shop's and the map
// view's own callbacks, then the fight: the view, a crosshair that moves like a hand, the triggered
// turrets and the strikes, each frame before the world's frame.
#include "BalanceBot.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

#include "GameWorld.h"
#include "screens/GameScreen.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "screens/ShopMap.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/TileMap.h"
#include "world/TurretManager.h"

namespace {

// The constants of the enemy types that the player weighs: health, half size, speed, airborne.
struct EnemyKind {
  float health, halfSize, speed;
  bool air;
};
const EnemyKind kEnemy[kEnemyTypes] = {
    {5, 18, 0.06f, false},   {8, 18, 0.05f, false},    {10, 18, 0.055f, false}, {15, 20, 0.08f, false},
    {15, 18, 0.035f, false}, {20, 18, 0.085f, false},  {50, 32, 0.1f, false},   {120, 32, 0.05f, false},
    {300, 40, 0.04f, false}, {80, 33, 0.04f, false},   {110, 32, 0.12f, false}, {60, 32, 0.11f, false},
    {100, 32, 0.08f, false}, {90, 32, 0.07f, false},   {10, 18, 0.35f, true},   {45, 42, 0.2f, true},
    {40, 42, 0.22f, true},   {40, 32, 0.3f, true},     {60, 32, 0.3f, true},    {40, 32, 0.26f, false},
    {980, 64, 0.03f, false}, {1800, 64, 0.02f, false}, {120, 42, 0.15f, true},  {90, 32, 0.065f, false}};

enum Turret { MG = 0, Minigun, Pulse, Rocket, Flak, Flame, AutoMG, AutoMinigun, Shotgun, SmartGun, Artillery, Cluster, Railgun };
enum Strike { Acid = 0, Napalm, FireWall, Shield };

const float kViewW = 1024.0f, kViewH = 768.0f;

float Dist(CVector2 a, CVector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool IsCivilian(const CEnemy& e) { return e.type == 0; }
bool Standing(const CEnemy& e) {
  return e.state == EnemyState::Attack || e.state == EnemyState::PathEnd || e.state == EnemyState::Turn;
}
CVector2 Centre(const CRegion& r) {
  return CVector2((r.topLeft.x + r.bottomRight.x) * 0.5f, (r.topLeft.y + r.bottomRight.y) * 0.5f);
}
bool RegionUsed(int i) { return i >= 0 && i < 128 && campaign.tileMap.regions[i].links[0] != kRegionFree; }

bool IsRealHq(const CMapObject& o) { return o.type != 14 && o.type != 15; }

// Indices of the real HQs of the HQ list (Fake HQs left out), intact or not.
std::vector<int> RealHqs() {
  std::vector<int> hqs;
  for (size_t i = 0; i < objectManager.hqList.size(); ++i)
    if (IsRealHq(objectManager.hqList[i])) hqs.push_back(int(i));
  return hqs;
}

// Distance to the nearest intact object of the HQ list (Fake HQs too): what enemies make for.
float NearestTargetDistance(CVector2 p) {
  float best = 1e9f;
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed) best = std::min(best, Dist(o.pos, p));
  return best;
}

float NearestRealHqDistance(CVector2 p) {
  float best = 1e9f;
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed && IsRealHq(o)) best = std::min(best, Dist(o.pos, p));
  return best;
}

CVector2 ClampScroll(CVector2 s) {
  return CVector2(std::trunc(std::clamp(s.x, -1024.0f, 0.0f)), std::trunc(std::clamp(s.y, -1280.0f, 0.0f)));
}
// The scroll offset that centres a map point in the view.
CVector2 ScrollCentring(CVector2 p) { return ClampScroll(CVector2(512.0f - p.x, 384.0f - p.y)); }

bool InView(CVector2 p, float margin) {
  const float x = p.x + scrollOffset.x, y = p.y + scrollOffset.y;
  return x > margin && x < kViewW - margin && y > margin && y < kViewH - margin;
}

// ---------------------------------------------------------------------------------------------
// The shop, through its own callbacks and those of the map view.

void SetMouse(CVector2 screen) {
  mouseScreen = screen;
  mouseMap = CVector2(screen.x - scrollOffset.x, screen.y - scrollOffset.y);
}

void ShopClick(float x, float y, unsigned button) {
  SetMouse(CVector2(x, y));
  OnMouseShop(true, button, int(x), int(y));
}

// A click of a map view's callback on a map point; the mouse stands clear of the minimap and Back.
void MapViewClick(void (*callback)(bool, unsigned int, int, int), CVector2 map) {
  mouseScreen = CVector2(500.0f, 400.0f);
  mouseMap = map;
  callback(true, 1, 500, 400);
}

int g_spent = 0;

bool BuyTurret(int type, int tile) {
  if (!campaign.mission.turretAvailable[type] || campaign.cash < turretPrices[type]) return false;
  if (campaign.tileMap.type[tile] != TileFreeConcrete) return false;
  selectedTurretType = type;
  selectedTurretPrice = turretPrices[type];
  const int before = campaign.cash;
  MapViewClick(OnMousePlaceTurret, CTileMap::TileCenter(tile));
  g_spent += before - campaign.cash;
  return campaign.tileMap.type[tile] == TileTurret;
}

void SellEveryTurret() {
  while (!turretManager.turrets.empty()) {
    const int before = campaign.cash;
    MapViewClick(OnMouseSellTurret, CTileMap::TileCenter(turretManager.turrets.front().tile));
    g_spent -= campaign.cash - before;
  }
}

bool BuyStrike(int strike) {
  const int before = campaign.cash;
  ShopClick(722.0f + 80.0f * float(strike), 292.0f, 1);
  g_spent += before - campaign.cash;
  return campaign.cash < before;
}

void SellEveryStrike() {
  for (int s = 0; s < 4; ++s)
    while (campaign.tileMap.strikeStock[s] > 0) {
      const int before = campaign.cash;
      ShopClick(722.0f + 80.0f * float(s), 292.0f, 3);
      g_spent -= campaign.cash - before;
    }
}

// Object 0 small mine, 1 big mine, 2 Fake HQ, 3 repair kit, put down at a map point.
bool BuyObject(int object, CVector2 at) {
  if (!campaign.mission.objectAvailable[object] || campaign.cash < objectPrices[object]) return false;
  selectedObjectType = object;
  selectedObjectPrice = objectPrices[object];
  const int before = campaign.cash;
  MapViewClick(OnMousePlaceObject, at);
  g_spent += before - campaign.cash;
  return campaign.cash < before;
}

// The free pad nearest a point, -1 when none is left.
int NearestFreePad(CVector2 p) {
  int best = -1;
  float bestDistance = 1e9f;
  for (int i = 0; i < 1024; ++i) {
    if (campaign.tileMap.type[i] != TileFreeConcrete) continue;
    const float d = Dist(CTileMap::TileCenter(i), p);
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

bool Offered(int turret) { return campaign.mission.turretAvailable[turret] != 0; }

// ---------------------------------------------------------------------------------------------
// What the mission sends: the counted waves by kind, the roads from every spawn region and the
// share of the attack that each HQ draws.

struct Threat {
  float infantry = 0, vehicles = 0, armour = 0, air = 0, ships = 0, total = 0;
  int count = 0;
  bool shielders = false, spiders = false, civilians = false;
  std::vector<float> hqWeight;                  // per entry of RealHqs()
  std::vector<std::vector<CVector2>> roads;     // each a list of points toward an HQ, ground only
  std::vector<float> roadWeight;
};

// Every way on from a region along its links, as region lists ending where the links end.
void CollectRoutes(int region, std::vector<int>& path, std::vector<std::vector<int>>& out) {
  if (out.size() >= 32) return;
  path.push_back(region);
  bool any = false;
  const CRegion& r = campaign.tileMap.regions[region];
  for (int k = 0; k < 4; ++k) {
    const int next = r.links[k];
    if (!RegionUsed(next) || std::find(path.begin(), path.end(), next) != path.end() || path.size() > 40) continue;
    any = true;
    CollectRoutes(next, path, out);
  }
  if (!any) out.push_back(path);
  path.pop_back();
}

Threat ReadThreat() {
  Threat t;
  const std::vector<int> hqs = RealHqs();
  t.hqWeight.assign(hqs.size(), 0.0f);
  for (const CSpawnEntry& w : spawnList.entries) {
    if (!w.counted || w.enemyType >= uint32_t(kEnemyTypes)) continue;
    const int type = int(w.enemyType);
    const float n = float(std::max<uint32_t>(w.count, 1));
    float hp = n * kEnemy[type].health;
    t.count += int(n);
    if (type == 0) {
      t.civilians = true;
      continue;
    }
    if (type <= 5) t.infantry += hp;
    else if (type == 6 || type == 11 || type == 19) t.vehicles += hp;
    else if (type == 10) t.vehicles += hp, t.infantry += n * 102.0f;  // the soldiers it unloads
    else if (kEnemy[type].air) t.air += hp;
    else if (type == 20 || type == 21) t.ships += hp;
    else t.armour += hp;
    if (type == 21) t.air += n * 8 * 40.0f;  // the jets it launches
    if (type == 13) t.shielders = true;
    if (type == 9) t.spiders = true;
    t.total += hp;

    // Ground roads from the spawn region, each ending at the HQ nearest its end.
    std::vector<std::vector<int>> routes;
    std::vector<int> path;
    if (RegionUsed(w.region)) CollectRoutes(w.region, path, routes);
    if (kEnemy[type].air || routes.empty() || hqs.empty()) {
      for (float& h : t.hqWeight) h += hp / float(hqs.size());
      continue;
    }
    for (const std::vector<int>& route : routes) {
      const CVector2 end = Centre(campaign.tileMap.regions[route.back()]);
      int nearest = 0;
      for (size_t k = 1; k < hqs.size(); ++k)
        if (Dist(objectManager.hqList[hqs[k]].pos, end) < Dist(objectManager.hqList[hqs[nearest]].pos, end))
          nearest = int(k);
      t.hqWeight[nearest] += hp / float(routes.size());
      if (type == 19) continue;  // boats keep to the water
      std::vector<CVector2> road;
      for (int r : route) road.push_back(Centre(campaign.tileMap.regions[r]));
      road.push_back(objectManager.hqList[hqs[nearest]].pos);
      t.roads.push_back(road);
      t.roadWeight.push_back(hp / float(routes.size()));
    }
  }
  return t;
}

// The point at distance d before the end of a road, walking back along it, and the road's
// direction there.
bool PointBeforeEnd(const std::vector<CVector2>& road, float d, CVector2* at, CVector2* dir) {
  for (size_t i = road.size() - 1; i > 0; --i) {
    const CVector2 a = road[i - 1], b = road[i];
    const float len = Dist(a, b);
    if (len <= 0.0f) continue;
    if (d <= len) {
      const float f = d / len;
      *at = CVector2(b.x + (a.x - b.x) * f, b.y + (a.y - b.y) * f);
      *dir = CVector2((b.x - a.x) / len, (b.y - a.y) / len);
      return true;
    }
    d -= len;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The shop plans.

void ShopSimple() {
  // The content player's rule: dearest automatic turret the cash pays for, else the dearest gun.
  for (;;) {
    int type = -1;
    for (int t : {AutoMG, AutoMinigun, Shotgun, SmartGun})
      if (Offered(t) && turretPrices[t] <= campaign.cash && (type < 0 || turretPrices[t] > turretPrices[type])) type = t;
    if (type < 0)
      for (int t : {MG, Minigun, Pulse, Rocket})
        if (Offered(t) && turretPrices[t] <= campaign.cash && (type < 0 || turretPrices[t] > turretPrices[type]))
          type = t;
    if (type < 0) return;
    int pad = -1;
    float best = 1e9f;
    for (int i = 0; i < 1024; ++i) {
      if (campaign.tileMap.type[i] != TileFreeConcrete) continue;
      const float d = NearestRealHqDistance(CTileMap::TileCenter(i));
      if (d < best) best = d, pad = i;
    }
    if (pad < 0 || !BuyTurret(type, pad)) return;
  }
}

void ShopNovice() {
  // Two of the cheapest gun beside the first HQ, once.
  if (!turretManager.turrets.empty()) return;
  const std::vector<int> hqs = RealHqs();
  if (hqs.empty()) return;
  int type = -1;
  for (int t = 0; t < 13; ++t)
    if (Offered(t) && (type < 0 || turretPrices[t] < turretPrices[type])) type = t;
  for (int k = 0; k < 2 && type >= 0; ++k) {
    const int pad = NearestFreePad(objectManager.hqList[hqs[0]].pos);
    if (pad < 0 || !BuyTurret(type, pad)) break;
  }
}

// Buys n of a type, each for the HQ whose share is least served so far.
void BuyForHqs(int type, int n, const Threat& t, std::vector<float>& served) {
  const std::vector<int> hqs = RealHqs();
  if (hqs.empty()) return;
  for (int k = 0; k < n; ++k) {
    int pick = 0;
    float lowest = 1e30f;
    for (size_t h = 0; h < hqs.size(); ++h) {
      const CMapObject& hq = objectManager.hqList[hqs[h]];
      if (hq.destroyed) continue;
      const float share = std::max(t.hqWeight[h], 0.05f * t.total + 1.0f);
      const float ratio = served[h] / share;
      if (ratio < lowest) lowest = ratio, pick = int(h);
    }
    const int pad = NearestFreePad(objectManager.hqList[hqs[pick]].pos);
    if (pad < 0 || !BuyTurret(type, pad)) return;
    served[pick] += float(turretPrices[type]);
  }
}

// Where the hand-aimed guns stand: the pads nearest the HQs' weighted middle.
CVector2 GunSite(const Threat& t) {
  const std::vector<int> hqs = RealHqs();
  CVector2 sum;
  float w = 0.0f;
  for (size_t h = 0; h < hqs.size(); ++h) {
    const CMapObject& hq = objectManager.hqList[hqs[h]];
    if (hq.destroyed) continue;
    const float k = t.hqWeight[h] + 1.0f;
    sum = CVector2(sum.x + hq.pos.x * k, sum.y + hq.pos.y * k);
    w += k;
  }
  return w > 0.0f ? CVector2(sum.x / w, sum.y / w) : CVector2(1024, 1024);
}

void BuyNear(int type, int n, CVector2 site) {
  for (int k = 0; k < n; ++k) {
    const int pad = NearestFreePad(site);
    if (pad < 0 || !BuyTurret(type, pad)) return;
  }
}

int Affordable(int type, int budget) { return Offered(type) ? std::max(0, budget / turretPrices[type]) : 0; }

void LayMines(const Threat& t, int budget) {
  if (!campaign.mission.objectAvailable[1] || t.roads.empty()) return;
  int mines = std::min(41, budget / objectPrices[1]);
  float totalWeight = 0.0f;
  for (float w : t.roadWeight) totalWeight += w;
  // Lines of three across each road, from 200 units before its HQ outward, the busy roads first.
  std::vector<size_t> order(t.roads.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return t.roadWeight[a] > t.roadWeight[b]; });
  std::vector<CVector2> laid;
  for (int pass = 0; pass < 4 && mines > 0; ++pass) {
    for (size_t i : order) {
      if (mines <= 0) break;
      CVector2 at, dir;
      if (!PointBeforeEnd(t.roads[i], 220.0f + 110.0f * float(pass), &at, &dir)) continue;
      for (float side : {0.0f, -55.0f, 55.0f}) {
        const CVector2 p(at.x - dir.y * side, at.y + dir.x * side);
        bool near = false;
        for (const CVector2& q : laid) near = near || Dist(p, q) < 40.0f;
        if (near || !CTileMap::OnMap(p.x, p.y) || mines <= 0) continue;
        if (BuyObject(1, p)) laid.push_back(p), --mines;
      }
    }
  }
}

float LowestHqHealth() {
  float lowest = 100.0f;
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed && IsRealHq(o)) lowest = std::min(lowest, o.health);
  return lowest;
}

// Shields bought to mend HQs that an earlier mission of the operation left damaged.
int HealingShields() {
  const float lowest = LowestHqHealth();
  return lowest < 90.0f ? std::min(5, int(std::ceil((100.0f - lowest) / 20.0f))) : 0;
}

bool StrikeOffered(int s) { return campaign.mission.strikeAvailable[s] != 0; }

void PlanGood();

void ShopGood(float cashShare) {
  SellEveryTurret();
  SellEveryStrike();
  // In the Cash challenge the money not meant for the fight stays out of the plan.
  const int held = campaign.gameType == GameType::Cash ? campaign.cash - int(float(campaign.cash) * cashShare) : 0;
  campaign.cash -= held;
  PlanGood();
  campaign.cash += held;
}

void PlanGood() {
  const bool rescue = campaign.gameType == GameType::Rescue;  // nothing that hits a crowd
  const Threat t = ReadThreat();
  const std::vector<int> hqs = RealHqs();
  int intact = 0;
  for (int h : hqs) intact += objectManager.hqList[size_t(h)].destroyed ? 0 : 1;
  const int budget = campaign.cash;

  // Decoys on every decoy pad near an HQ.
  if (campaign.mission.objectAvailable[2])
    for (int i = 0; i < 1024 && campaign.cash >= objectPrices[2] + budget / 2; ++i)
      if (campaign.tileMap.type[i] == TileDecoyGround && NearestRealHqDistance(CTileMap::TileCenter(i)) < 700.0f)
        BuyObject(2, CTileMap::TileCenter(i));

  // Shields to mend the HQs at the start, then strikes for the emergencies: about a sixth.
  if (StrikeOffered(Shield))
    for (int k = HealingShields(); k > 0 && campaign.cash >= budget / 2; --k) BuyStrike(Shield);
  int strikeBudget = budget / 6;
  const float ground = t.infantry + t.vehicles + t.armour + t.ships;
  std::vector<int> wish;
  if (StrikeOffered(Shield)) wish.push_back(Shield);
  if (StrikeOffered(Acid) && !rescue) wish.push_back(Acid);
  if (StrikeOffered(Napalm) && ground > 1200.0f && !rescue) wish.push_back(Napalm);
  if (StrikeOffered(FireWall) && t.infantry > 300.0f && !t.civilians) wish.push_back(FireWall);
  if (StrikeOffered(Acid) && !rescue) wish.push_back(Acid);
  if (StrikeOffered(Napalm) && ground > 2500.0f && !rescue) wish.push_back(Napalm);
  for (int round = 0; round < 3; ++round)
    for (int s : wish)
      if (strikePrices[s] <= strikeBudget && BuyStrike(s)) strikeBudget -= strikePrices[s];

  // Mines on the roads: a twelfth.
  if (t.infantry + t.vehicles + t.armour > 0 && !rescue) LayMines(t, budget / 12);

  std::vector<float> served(hqs.size(), 0.0f);
  const CVector2 site = GunSite(t);
  const int money = campaign.cash;

  // Automatic guns, half the money: they fire at any range all the time, and at every HQ while the
  // crosshair is at one; in a Rescue they are the only guns (they never aim at civilians).
  int autoType = -1;
  if ((t.shielders || t.spiders) && Offered(SmartGun)) autoType = SmartGun;
  else if (Offered(AutoMinigun)) autoType = AutoMinigun;
  else if (Offered(SmartGun)) autoType = SmartGun;
  else if (Offered(AutoMG)) autoType = AutoMG;
  if (autoType >= 0) {
    const int share = rescue ? money * 2 / 3 : money / 2;
    int n = Affordable(autoType, share);
    if (intact > 1 && n < intact && Offered(AutoMG) && Affordable(AutoMG, share) >= intact)
      autoType = AutoMG, n = Affordable(AutoMG, share);
    BuyForHqs(autoType, n, t, served);
  }
  // The crosshair's battery: flak against aircraft, railguns against armour and ships, rockets
  // against everything on the ground, then machine guns and Dual-Miniguns.
  const int battery = campaign.cash;
  if (t.air > 0 && Offered(Flak))
    BuyNear(Flak, std::min(std::clamp(int(std::ceil(t.air / 250.0f)), 2, 5), Affordable(Flak, battery * 3 / 10)), site);
  if (t.armour + t.ships > 500.0f && Offered(Railgun))
    BuyNear(Railgun, std::min(std::clamp(int(std::ceil((t.armour + t.ships) / 900.0f)), 1, 4),
                              Affordable(Railgun, battery * 35 / 100)), site);
  if (ground > 400.0f && Offered(Rocket) && !rescue) BuyNear(Rocket, std::min(5, Affordable(Rocket, campaign.cash / 2)), site);
  int mgs = 0;
  for (; !rescue;) {
    int type = -1;
    if (Offered(MG) && (mgs < 6 || !Offered(Minigun)) && campaign.cash >= turretPrices[MG]) type = MG;
    else if (Offered(Minigun) && campaign.cash >= turretPrices[Minigun]) type = Minigun;
    else if (Offered(MG) && campaign.cash >= turretPrices[MG]) type = MG;
    if (type < 0) break;
    const int pad = NearestFreePad(site);
    if (pad < 0 || !BuyTurret(type, pad)) break;
    if (type == MG) ++mgs;
  }
  // Left-over money in automatic guns anywhere.
  for (int type : {AutoMinigun, AutoMG})
    if (Offered(type)) BuyForHqs(type, Affordable(type, campaign.cash), t, served);
}

// ---------------------------------------------------------------------------------------------
// The hand on the mouse.

struct AimSkill {
  float reactionMs;    // from a change on the screen to the hand acting on it
  float retargetMs;    // how often the hand looks for a more urgent target
  float speed;         // crosshair speed, pixels per ms
  float errorPx;       // spread of the aim around the point meant
  float errorHoldMs;   // how long one aim error holds
  float clickGapMs;    // least time between two clicks
  float lead;          // share of its motion over the reaction time the eye runs ahead of a target
  bool nearestToHand;  // takes the enemy nearest the crosshair, not the most dangerous one
};
const AimSkill kGoodHand = {220.0f, 400.0f, 2.5f, 8.0f, 250.0f, 200.0f, 0.8f, false};
const AimSkill kClumsyHand = {600.0f, 1000.0f, 0.8f, 30.0f, 220.0f, 300.0f, 0.0f, true};

// The hand of a strategy; a hand given in the settings replaces the good player's.
AimSkill HandFor(BotStrategy strategy, const BotSettings& settings) {
  AimSkill s = strategy == BotStrategy::Novice ? kClumsyHand : kGoodHand;
  if (strategy == BotStrategy::Good && settings.hand[0] >= 0.0f) {
    s.reactionMs = settings.hand[0];
    s.retargetMs = settings.hand[1];
    s.speed = settings.hand[2];
    s.errorPx = settings.hand[3];
    s.lead = settings.hand[4];
  }
  return s;
}

bool BesideCivilian(CVector2 p) {
  for (const CEnemy& e : enemyManager.enemies)
    if (IsCivilian(e) && Dist(e.pos, p) < 45.0f) return true;
  return false;
}

bool HasTurret(int type) {
  for (const CTurret& t : turretManager.turrets)
    if (t.type == type) return true;
  return false;
}

// How much the hand wants to shoot at an enemy: attackers and those near an HQ first, aircraft
// when there is flak.
float Urgency(const CEnemy& e, bool flak) {
  float score = -NearestTargetDistance(e.pos);
  if (e.state == EnemyState::Attack) score += 400.0f;
  if (kEnemy[e.type].air && flak) score += 250.0f;
  return score;
}

class Hand {
 public:
  Hand(const AimSkill& skill, unsigned seed) : skill_(skill), random_(seed) {}

  CVector2 crosshair{512.0f, 374.0f};  // screen pixels

  // Follows the target (or the point it was told), moves the crosshair one frame.
  void Update(float ms, bool hasPoint, CVector2 point) {
    now_ += ms;
    Track(ms);
    if (hasPoint) {
      goalValid_ = true;
      perceived_ = point;
    } else {
      if ((valid_ && now_ >= nextPick_) || (!valid_ && now_ - lostAt_ >= skill_.reactionMs)) Pick();
      goalValid_ = valid_ || !history_.empty();
      if (!history_.empty()) perceived_ = Perceived();
    }
    if (now_ >= nextError_) {
      std::normal_distribution<float> n(0.0f, skill_.errorPx);
      error_ = CVector2(n(random_), n(random_));
      nextError_ = now_ + skill_.errorHoldMs;
    }
    if (!goalValid_ || now_ < moveFrom_) return;
    const CVector2 goal(perceived_.x + scrollOffset.x + error_.x, perceived_.y + scrollOffset.y + error_.y);
    const float d = Dist(goal, crosshair);
    const float step = skill_.speed * ms;
    if (d <= step) crosshair = goal;
    else crosshair = CVector2(crosshair.x + (goal.x - crosshair.x) * step / d, crosshair.y + (goal.y - crosshair.y) * step / d);
    crosshair.x = std::clamp(crosshair.x, 100.0f, 924.0f);
    crosshair.y = std::clamp(crosshair.y, 100.0f, 668.0f);
    if (crosshair.x < 150.0f && crosshair.y < 150.0f) crosshair.x = 150.0f;  // off the minimap
  }

  // The enemy now followed, or null.
  const CEnemy* Target() const { return valid_ ? &enemyManager.enemies[size_t(index_)] : nullptr; }
  CVector2 CrosshairMap() const { return CVector2(crosshair.x - scrollOffset.x, crosshair.y - scrollOffset.y); }
  // The crosshair is where the hand believes the target (or the point) is.
  bool OnBelieved(float radius) const { return goalValid_ && Dist(CrosshairMap(), perceived_) < radius; }
  bool MayClick() const { return now_ - lastClick_ >= skill_.clickGapMs; }
  void Clicked() { lastClick_ = now_; }
  // A new look at the field soon (the view moved, a strike was thrown).
  void Refocus() { nextPick_ = std::min(nextPick_, now_ + skill_.reactionMs); }

 private:
  void Track(float ms) {
    if (!valid_) return;
    int found = -1;
    float best = 40.0f + kEnemy[type_].speed * ms * 3.0f;
    for (size_t i = 0; i < enemyManager.enemies.size(); ++i) {
      const CEnemy& e = enemyManager.enemies[i];
      if (e.type != type_) continue;
      const float d = Dist(e.pos, last_);
      if (d < best) best = d, found = int(i);
    }
    if (found < 0 || !InView(enemyManager.enemies[size_t(found)].pos, 0.0f)) {
      valid_ = false;
      lostAt_ = now_;
      return;
    }
    index_ = found;
    last_ = enemyManager.enemies[size_t(found)].pos;
    history_.push_back({now_, last_});
    while (history_.size() > 2 && history_[1].first < now_ - skill_.reactionMs - 150.0f) history_.pop_front();
  }

  CVector2 At(float t) const {
    CVector2 p = history_.front().second;
    for (const auto& h : history_)
      if (h.first <= t) p = h.second;
    return p;
  }

  // What the eye saw a reaction time ago, run ahead along the motion it saw then.
  CVector2 Perceived() const {
    const float at = now_ - skill_.reactionMs;
    const CVector2 p = At(at), q = At(at - 100.0f);
    const float k = skill_.lead * skill_.reactionMs / 100.0f;
    return CVector2(p.x + (p.x - q.x) * k, p.y + (p.y - q.y) * k);
  }

  void Pick() {
    nextPick_ = now_ + skill_.retargetMs * std::uniform_real_distribution<float>(0.7f, 1.3f)(random_);
    int pick = -1;
    float best = -1e30f;
    const bool flak = HasTurret(Flak);
    for (size_t i = 0; i < enemyManager.enemies.size(); ++i) {
      const CEnemy& e = enemyManager.enemies[i];
      if (IsCivilian(e) || !InView(e.pos, 24.0f) || (!skill_.nearestToHand && BesideCivilian(e.pos))) continue;
      float score = skill_.nearestToHand ? -Dist(e.pos, CrosshairMap()) : Urgency(e, flak);
      if (valid_ && int(i) == index_) score += 250.0f;  // stays on a target rather than flitting
      if (score > best) best = score, pick = int(i);
    }
    if (pick < 0) return;
    const bool same = valid_ && pick == index_;
    valid_ = true;
    index_ = pick;
    type_ = enemyManager.enemies[size_t(pick)].type;
    last_ = enemyManager.enemies[size_t(pick)].pos;
    if (!same) {
      history_.clear();
      history_.push_back({now_, last_});
      moveFrom_ = now_ + skill_.reactionMs * 0.5f;
    }
  }

  AimSkill skill_;
  std::mt19937 random_;
  float now_ = 0.0f, nextPick_ = 0.0f, lostAt_ = -1e9f, nextError_ = 0.0f, moveFrom_ = 0.0f, lastClick_ = -1e9f;
  bool valid_ = false, goalValid_ = false;
  int index_ = -1, type_ = 0;
  CVector2 last_, perceived_, error_;
  std::deque<std::pair<float, CVector2>> history_;
};

// ---------------------------------------------------------------------------------------------
// The fight.

bool ReadyTurret(int type) {
  for (const CTurret& t : turretManager.turrets)
    if (t.type == type && t.reloadTimer < 0.0f) return true;
  return false;
}

void Press(unsigned key) {
  mouseMap = CVector2(mouseScreen.x - scrollOffset.x, mouseScreen.y - scrollOffset.y);
  OnKeyGame(true, key);
}

void ClickGame(unsigned button) {
  mouseMap = CVector2(mouseScreen.x - scrollOffset.x, mouseScreen.y - scrollOffset.y);
  OnMouseGame(true, button, int(mouseScreen.x), int(mouseScreen.y));
}

class Fighter {
 public:
  Fighter(BotStrategy strategy, const BotSettings& settings)
      : strategy_(strategy), hand_(HandFor(strategy, settings), settings.seed) {
    hqs_ = RealHqs();
    if (strategy_ == BotStrategy::Simple) {
      CVector2 sum;
      for (int h : hqs_) sum = CVector2(sum.x + objectManager.hqList[h].pos.x, sum.y + objectManager.hqList[h].pos.y);
      if (!hqs_.empty()) scrollOffset = ScrollCentring(CVector2(sum.x / hqs_.size(), sum.y / hqs_.size()));
    } else if (strategy_ == BotStrategy::Novice) {
      bool seen = false;
      for (int h : hqs_) seen = seen || InView(objectManager.hqList[h].pos, 64.0f);
      if (!seen && !hqs_.empty()) scrollOffset = ScrollCentring(objectManager.hqList[hqs_[0]].pos);
    }
    viewGoal_ = scrollOffset;
    hand_.crosshair = CVector2(512.0f, 374.0f);
  }

  void Act(float ms) {
    now_ += ms;
    switch (strategy_) {
      case BotStrategy::Idle: mouseScreen = CVector2(512.0f, 374.0f); return;
      case BotStrategy::Simple: ActSimple(); return;
      case BotStrategy::Novice: hand_.Update(ms, false, CVector2()); break;
      case BotStrategy::Good: ActGood(ms); break;
    }
    mouseScreen = hand_.crosshair;
  }

 private:
  void ActSimple() {
    if (now_ < nextSimple_) return;
    nextSimple_ = now_ + 200.0f;
    const CEnemy* target = nullptr;
    float best = 1e9f;
    for (const CEnemy& e : enemyManager.enemies) {
      const float h = NearestRealHqDistance(e.pos);
      if (!IsCivilian(e) && h < best) best = h, target = &e;
    }
    if (target)
      mouseScreen = CVector2(std::clamp(target->pos.x + scrollOffset.x, 110.0f, 914.0f),
                             std::clamp(target->pos.y + scrollOffset.y, 110.0f, 658.0f));
  }

  // The view follows the most urgent enemy and the ones about it: the attackers at an HQ, else
  // the head of the column that comes nearest.
  void ChooseView() {
    if (now_ < nextView_) return;
    nextView_ = now_ + 1000.0f;
    const bool flak = HasTurret(Flak);
    const CEnemy* focus = nullptr;
    float best = -1e30f;
    for (const CEnemy& e : enemyManager.enemies) {
      if (IsCivilian(e) || !IsInsideMap(e.pos)) continue;
      float u = Urgency(e, flak);
      if (e.type == 23) u += 300.0f;  // the beam tank hits from anywhere
      if (u > best) best = u, focus = &e;
    }
    CVector2 centre;
    if (focus) {
      CVector2 sum;
      float w = 0.0f;
      for (const CEnemy& e : enemyManager.enemies) {
        if (IsCivilian(e) || Dist(e.pos, focus->pos) > 350.0f) continue;
        const float k = std::min(e.health, 300.0f) + 20.0f;
        sum = CVector2(sum.x + e.pos.x * k, sum.y + e.pos.y * k);
        w += k;
      }
      centre = CVector2((sum.x / w + focus->pos.x) * 0.5f, (sum.y / w + focus->pos.y) * 0.5f);
    } else {
      // Nobody on the map: the first HQ still standing.
      bool found = false;
      for (int h : hqs_)
        if (!found && !objectManager.hqList[size_t(h)].destroyed) centre = objectManager.hqList[size_t(h)].pos, found = true;
      if (!found) return;
    }
    const CVector2 goal = ScrollCentring(centre);
    if (Dist(goal, viewGoal_) > 150.0f) {
      viewGoal_ = goal;
      hand_.Refocus();
    }
  }

  void GlideView(float ms) {
    const float d = Dist(viewGoal_, scrollOffset);
    const float step = 2.0f * ms;
    if (d <= step) scrollOffset = viewGoal_;
    else
      scrollOffset = ClampScroll(CVector2(scrollOffset.x + (viewGoal_.x - scrollOffset.x) * step / d,
                                          scrollOffset.y + (viewGoal_.y - scrollOffset.y) * step / d));
  }

  void ActGood(float ms) {
    ChooseView();
    GlideView(ms);
    Strikes();
    hand_.Update(ms, pointValid_, point_);
    mouseScreen = hand_.crosshair;
    if (pointValid_) {
      if (hand_.OnBelieved(30.0f)) {
        Press(pointKey_);
        pointValid_ = false;
        hand_.Refocus();
      } else if (now_ > pointUntil_) {
        pointValid_ = false;
      }
      return;
    }
    Triggered();
  }

  // Railguns at anything sturdy under the crosshair, artillery at what stands still.
  void Triggered() {
    const CEnemy* e = hand_.Target();
    if (!e || !hand_.MayClick()) return;
    const float radius = 0.8f * e->halfSize;
    if (ReadyTurret(Railgun) && (e->health >= 30.0f || e->state == EnemyState::Attack) && hand_.OnBelieved(radius)) {
      ClickGame(3);
      hand_.Clicked();
      return;
    }
    const bool still = Standing(*e) || e->speed * 900.0f < 40.0f;
    if ((ReadyTurret(Cluster) || ReadyTurret(Artillery)) && still && hand_.OnBelieved(radius + 20.0f)) {
      ClickGame(1);
      hand_.Clicked();
    }
  }

  void Strikes() {
    int32_t* stock = campaign.tileMap.strikeStock;
    // Shield to mend: while nobody is near, HQs below 80 get a shield.
    if (stock[Shield] > 1 && !strikeManager.shieldActive && LowestHqHealth() < 80.0f && now_ > nextShield_) {
      bool quiet = true;
      for (int h : hqs_)
        if (!objectManager.hqList[size_t(h)].destroyed) quiet = quiet && EnemiesNear(objectManager.hqList[size_t(h)].pos, 700.0f) == 0;
      if (quiet) {
        Press('4');
        nextShield_ = now_ + 4100.0f;
      }
    }
    // Shield: an HQ low and under fire.
    if (stock[Shield] > 0 && !strikeManager.shieldActive && now_ > nextShield_) {
      for (int h : hqs_) {
        const CMapObject& o = objectManager.hqList[h];
        if (!o.destroyed && o.health < 45.0f && EnemiesNear(o.pos, 650.0f) > 0) {
          Press('4');
          nextShield_ = now_ + 4500.0f;
          break;
        }
      }
    }
    // FireWall: soldiers at the gates and no civilians about.
    if (stock[FireWall] > 0 && now_ > nextFireWall_) {
      float burn = 0.0f;
      bool civilians = false;
      for (const CMapObject& o : objectManager.hqList) {
        if (o.destroyed) continue;
        for (const CEnemy& e : enemyManager.enemies) {
          if (Dist(e.pos, o.pos) > 150.0f) continue;
          if (IsCivilian(e)) civilians = true;
          else if (e.type <= 5) burn += std::min(e.health, 40.0f);
          else if (!kEnemy[e.type].air) burn += 8.0f;
        }
      }
      if (burn >= 70.0f && !civilians) {
        Press('3');
        nextFireWall_ = now_ + 1500.0f;
      }
    }
    // Napalm: plenty on the ground across the view.
    if (stock[Napalm] > 0 && now_ > nextNapalm_) {
      float worth = 0.0f;
      int civilians = 0;
      const float left = -scrollOffset.x - 150.0f, top = -scrollOffset.y;
      for (const CEnemy& e : enemyManager.enemies) {
        if (e.pos.x < left || e.pos.x > left + 1250.0f || e.pos.y < top - 20.0f || e.pos.y > top + 720.0f) continue;
        if (IsCivilian(e)) ++civilians;
        else worth += std::min(e.health, 110.0f);
      }
      if (worth >= 330.0f && civilians < 2) {
        Press('2');
        nextNapalm_ = now_ + 4200.0f;
      }
    }
    // Acid: a cluster that stands in view.
    if (stock[Acid] > 0 && now_ > nextAcid_ && !pointValid_) {
      float bestWorth = 0.0f;
      CVector2 best;
      for (const CEnemy& c : enemyManager.enemies) {
        if (IsCivilian(c) || kEnemy[c.type].air || !InView(c.pos, 100.0f)) continue;
        float worth = 0.0f;
        for (const CEnemy& e : enemyManager.enemies) {
          if (std::fabs(e.pos.x - c.pos.x) > 100.0f || std::fabs(e.pos.y - c.pos.y) > 100.0f) continue;
          if (IsCivilian(e)) worth -= 200.0f;
          else if (!kEnemy[e.type].air) worth += std::min(e.health, 300.0f) * (Standing(e) ? 1.0f : 0.4f);
        }
        if (worth > bestWorth) bestWorth = worth, best = c.pos;
      }
      if (bestWorth >= 150.0f) {
        pointValid_ = true;
        point_ = best;
        pointKey_ = '1';
        pointUntil_ = now_ + 1500.0f;
        nextAcid_ = now_ + 2500.0f;
      }
    }
  }

  static int EnemiesNear(CVector2 p, float r) {
    int n = 0;
    for (const CEnemy& e : enemyManager.enemies)
      if (!IsCivilian(e) && Dist(e.pos, p) < r) ++n;
    return n;
  }

  BotStrategy strategy_;
  Hand hand_;
  std::vector<int> hqs_;
  float now_ = 0.0f, nextSimple_ = 0.0f, nextView_ = 0.0f;
  float nextShield_ = 0.0f, nextFireWall_ = 0.0f, nextNapalm_ = 0.0f, nextAcid_ = 0.0f;
  CVector2 viewGoal_;
  bool pointValid_ = false;
  CVector2 point_;
  unsigned pointKey_ = 0;
  float pointUntil_ = 0.0f;
};

}  // namespace

const char* StrategyName(BotStrategy strategy) {
  switch (strategy) {
    case BotStrategy::Idle: return "idle";
    case BotStrategy::Simple: return "simple";
    case BotStrategy::Novice: return "novice";
    case BotStrategy::Good: return "good";
  }
  return "?";
}

bool StrategyFromName(const std::string& name, BotStrategy* strategy) {
  for (BotStrategy s : {BotStrategy::Idle, BotStrategy::Simple, BotStrategy::Novice, BotStrategy::Good})
    if (name == StrategyName(s)) {
      *strategy = s;
      return true;
    }
  return false;
}

bool g_botTrace = false;

namespace {

// Every 5 seconds of a traced fight: the HQs' health, the enemies alive by type, the stock.
void TraceLine(float t) {
  std::fprintf(stderr, "%5.0fs hq", t / 1000.0f);
  for (const CMapObject& o : objectManager.hqList) std::fprintf(stderr, " %s%.0f", IsRealHq(o) ? "" : "d", o.destroyed ? -1.0f : o.health);
  int count[kEnemyTypes] = {};
  for (const CEnemy& e : enemyManager.enemies) ++count[e.type];
  std::fprintf(stderr, " | %3.0f%% enemies", campaign.mission.progress);
  for (int i = 0; i < kEnemyTypes; ++i)
    if (count[i]) std::fprintf(stderr, " %d:%d", i, count[i]);
  if (enemyManager.enemies.size() <= 2)
    for (const CEnemy& e : enemyManager.enemies)
      std::fprintf(stderr, " [type %d at %.0f,%.0f state %d region %d health %.1f shield %.0f]", e.type, e.pos.x, e.pos.y,
                   e.state, e.region, e.health, e.shield);
  std::fprintf(stderr, " | stock %d %d %d %d\n", campaign.tileMap.strikeStock[0], campaign.tileMap.strikeStock[1],
               campaign.tileMap.strikeStock[2], campaign.tileMap.strikeStock[3]);
}


void TraceShop() {
  int count[13] = {};
  for (const CTurret& t : turretManager.turrets) ++count[t.type];
  std::fprintf(stderr, "shop: cash %d, turrets", campaign.cash);
  for (int i = 0; i < 13; ++i)
    if (count[i]) std::fprintf(stderr, " %d:%d", i, count[i]);
  std::fprintf(stderr, ", strikes %d %d %d %d, mines %zu\n", campaign.tileMap.strikeStock[0],
               campaign.tileMap.strikeStock[1], campaign.tileMap.strikeStock[2], campaign.tileMap.strikeStock[3],
               bulletManager.mines.size());
}
}  // namespace

BotResult PlayLoadedMission(BotStrategy strategy, const BotSettings& settings) {
  const float frameMs = settings.frameMs, maxSeconds = settings.maxSeconds;
  BotResult result;
  screenState = ScreenState::Shop;
  g_spent = 0;
  switch (strategy) {
    case BotStrategy::Idle: break;
    case BotStrategy::Simple: ShopSimple(); break;
    case BotStrategy::Novice: ShopNovice(); break;
    case BotStrategy::Good: ShopGood(settings.cashShare); break;
  }
  result.spent = g_spent;
  if (g_botTrace) TraceShop();
  ShopClick(814.0f, 610.0f, 1);  // Start
  if (screenState != ScreenState::Game) return result;
  for (int h : RealHqs())
    if (!objectManager.hqList[size_t(h)].destroyed) ++result.hqsTotal;

  Fighter fighter(strategy, settings);
  const uint32_t gameType = campaign.gameType;
  float t = 0.0f;
  while (screenState == ScreenState::Game && t < maxSeconds * 1000.0f) {
    // What the mission looks like before the frame that may end it (the end clears the world).
    result.won = !campaign.mission.ended;
    result.progress = std::min(campaign.mission.progress, 100.0f);
    result.hqsLeft = int(campaign.mission.intactHQs);
    result.cashLeft = campaign.cash;
    result.kills = int(campaign.mission.kills);
    result.score = campaign.score;
    result.hqHealth = 0.0f;
    bool first = true;
    for (int h : RealHqs()) {
      const CMapObject& o = objectManager.hqList[size_t(h)];
      if (o.destroyed) continue;
      result.hqHealth = first ? o.health : std::min(result.hqHealth, o.health);
      first = false;
    }
    if (g_botTrace && std::fmod(t, 5000.0f) < frameMs) TraceLine(t);
    fighter.Act(frameMs);
    SimFrame(frameMs);
    t += frameMs;
  }
  result.seconds = t / 1000.0f;
  if (screenState == ScreenState::Game) {
    result.timedOut = true;
    result.won = false;
    // Leave as the quit dialog does, so the caller finds the world cleared.
    campaign.mission.endFade = -1.0f;
    campaign.mission.ended = 1;
    campaign.endReason = MissionEndReason::PlayerQuit;
    campaign.MissionOver();
  }
  if (!result.won && (gameType == GameType::Rescue || gameType == GameType::Cash)) result.score = 0.0f;
  return result;
}
