// The checks every map and operation of the content passes before it is packed: waves find their way
// to an HQ, boats stay on water, the ground troops on land.
#include "ContentCheck.h"

#include <algorithm>
#include <cmath>

#include "MapSource.h"
#include "OpSource.h"

namespace {

const uint32_t kWater = 128;
const uint32_t kFreeConcrete = 112;
const int kMinTurretPads = 4;

bool IsHq(const CMapSourceObject& o) { return o.sizeClass == 128 && o.cell == 0; }

// The tiles a region's rectangle covers: columns c0..c1, rows r0..r1.
void RegionTiles(const CMapSourceRegion& r, int* c0, int* c1, int* r0, int* r1) {
  *c0 = std::max(0, int(std::floor(r.topLeft.x / 64.0f)));
  *r0 = std::max(0, int(std::floor(r.topLeft.y / 64.0f)));
  *c1 = std::min(kSourceMapSide - 1, int(std::ceil(r.bottomRight.x / 64.0f)) - 1);
  *r1 = std::min(kSourceMapSide - 1, int(std::ceil(r.bottomRight.y / 64.0f)) - 1);
}

// An enemy notices an HQ once it comes within sight; from a region that ends its walk it must see
// one from wherever it entered, so the region's farthest corner counts.
float FarthestCorner(CVector2 p, const CMapSourceRegion& r) {
  const float dx = std::max(std::fabs(p.x - r.topLeft.x), std::fabs(p.x - r.bottomRight.x));
  const float dy = std::max(std::fabs(p.y - r.topLeft.y), std::fabs(p.y - r.bottomRight.y));
  return std::sqrt(dx * dx + dy * dy);
}

bool NearHq(const CMapSource& map, const CMapSourceRegion& r) {
  for (const CMapSourceObject& o : map.objects)
    if (IsHq(o) && FarthestCorner(o.pos, r) < kHqReach) return true;
  return false;
}

// The sight of the three ships (the speedboat, the battleship and the carrier), less a margin.
bool ShipSeesHq(const CMapSource& map, const CMapSourceRegion& r, int type) {
  const float sight = type == 19 ? 300.0f : type == 20 ? 660.0f : 600.0f;
  for (const CMapSourceObject& o : map.objects)
    if (IsHq(o) && FarthestCorner(o.pos, r) < sight - 20.0f) return true;
  return false;
}

}  // namespace

bool RegionOnWater(const CMapSource& map, int region) {
  int c0, c1, r0, r1;
  RegionTiles(map.regions[region], &c0, &c1, &r0, &r1);
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column)
      if (map.SourceType(column, row) != kWater) return false;
  return true;
}

bool RegionMostlyLand(const CMapSource& map, int region) {
  int c0, c1, r0, r1;
  RegionTiles(map.regions[region], &c0, &c1, &r0, &r1);
  int land = 0, all = 0;
  for (int row = r0; row <= r1; ++row) {
    for (int column = c0; column <= c1; ++column) {
      ++all;
      land += map.SourceType(column, row) != kWater;
    }
  }
  return 2 * land > all;
}

std::vector<int> ReachableRegions(const CMapSource& map, int region) {
  std::vector<int> found{region};
  for (size_t i = 0; i < found.size(); ++i)
    for (int next : map.regions[found[i]].links)
      if (std::find(found.begin(), found.end(), next) == found.end()) found.push_back(next);
  return found;
}

void CheckMapSource(const CMapSource& map, std::vector<std::string>* problems) {
  const std::string where = "map " + map.name + ": ";
  int hqs = 0;
  for (const CMapSourceObject& o : map.objects) {
    if (!IsHq(o)) continue;
    ++hqs;
    const int column = int(o.pos.x / 64.0f), row = int(o.pos.y / 64.0f);
    if (map.SourceType(std::min(column, kSourceMapSide - 1), std::min(row, kSourceMapSide - 1)) == kWater)
      problems->push_back(where + "an HQ stands on water");
  }
  if (hqs == 0) problems->push_back(where + "no HQ");
  int pads = 0;
  for (uint32_t t : map.types) pads += t == kFreeConcrete;
  if (pads < kMinTurretPads)
    problems->push_back(where + "fewer than " + std::to_string(kMinTurretPads) + " turret pads");

  // Regions from which an HQ region can be reached: walk the links backwards from the HQ regions.
  const int n = int(map.regions.size());
  std::vector<bool> leads(n, false);
  // A water region that ends a way is where ships stop; whether they see an HQ from there depends on
  // the ship and is checked with the waves.
  auto endsAtHq = [&](int i) {
    return NearHq(map, map.regions[i]) || (map.regions[i].links.empty() && RegionOnWater(map, i));
  };
  for (int i = 0; i < n; ++i) leads[i] = endsAtHq(i);
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < n; ++i) {
      if (leads[i]) continue;
      for (int next : map.regions[i].links) {
        if (leads[next]) {
          leads[i] = grew = true;
          break;
        }
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    const CMapSourceRegion& r = map.regions[i];
    if (!leads[i]) problems->push_back(where + "region " + r.name + " leads to no HQ");
    if (r.links.empty() && !endsAtHq(i))
      problems->push_back(where + "region " + r.name + " ends the way away from every HQ");
  }
  if (hqs < 2) return;
  // With several HQs one may fall: an enemy that was heading for it goes back to its way and must
  // find another, so no way on land ends, and every region leads to every HQ.
  for (const CMapSourceObject& hq : map.objects) {
    if (!IsHq(hq)) continue;
    std::vector<bool> reaches(n, false);
    for (int i = 0; i < n; ++i) reaches[i] = FarthestCorner(hq.pos, map.regions[i]) < kHqReach;
    for (bool grew = true; grew;) {
      grew = false;
      for (int i = 0; i < n; ++i)
        for (int next : map.regions[i].links)
          if (!reaches[i] && reaches[next]) reaches[i] = grew = true;
    }
    for (int i = 0; i < n; ++i) {
      if (RegionOnWater(map, i)) continue;  // ships keep to their lanes
      if (!reaches[i]) {
        problems->push_back(where + "region " + map.regions[i].name + " leads to no way to the HQ at " +
                            std::to_string(int(hq.pos.x)) + ", " + std::to_string(int(hq.pos.y)));
      }
    }
  }
  for (int i = 0; i < n; ++i)
    if (map.regions[i].links.empty() && !RegionOnWater(map, i))
      problems->push_back(where + "region " + map.regions[i].name + " ends the way: with several HQs it must lead on");
}

void CheckOpSource(const COpSource& op, const CMapSource& map, std::vector<std::string>* problems) {
  for (size_t k = 0; k < op.missions.size(); ++k) {
    const COpMission& m = op.missions[k];
    const std::string where = "operation " + op.name + " mission " + std::to_string(k) + ": ";
    if (m.waves.empty()) problems->push_back(where + "no waves: the mission would never be won");
    if (std::none_of(std::begin(m.turrets), std::end(m.turrets), [](bool b) { return b; }))
      problems->push_back(where + "no turret on offer");
    for (const COpWave& wave : m.waves) {
      const int region = map.RegionIndex(wave.region);
      const std::string what = where + kEnemyNames[wave.enemy] + " from " + wave.region + ": ";
      if (region < 0) {
        problems->push_back(what + "the map has no such region");
        continue;
      }
      // An enemy created in a region without links has no walk region: a carrier or a helicopter then
      // stays where it is and a boat heads straight for the nearest HQ across the land; the others go
      // straight for the HQ, which the map's check keeps near such a region.
      const bool needsWay = EnemyNeedsWater(wave.enemy) || wave.enemy == 22;
      if (needsWay && map.regions[region].links.empty())
        problems->push_back(what + "the region has no link to walk on");
      if (EnemyFlies(wave.enemy)) continue;  // aircraft and the drone cross land and water alike
      for (int r : ReachableRegions(map, region)) {
        if (EnemyNeedsWater(wave.enemy) && !RegionOnWater(map, r))
          problems->push_back(what + "needs water, region " + map.regions[r].name + " is not all water");
        if (EnemyNeedsWater(wave.enemy) && map.regions[r].links.empty() && !ShipSeesHq(map, map.regions[r], wave.enemy))
          problems->push_back(what + "stops at region " + map.regions[r].name + " out of sight of every HQ");
        if (!EnemyNeedsWater(wave.enemy) && !RegionMostlyLand(map, r))
          problems->push_back(what + "walks on land, region " + map.regions[r].name + " is mostly water");
      }
    }
  }
}
