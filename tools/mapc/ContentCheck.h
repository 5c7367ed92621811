// The checks every map and operation of the content passes before it is packed: waves find their way
// to an HQ, boats stay on water, the ground troops on land.
#pragma once

#include <string>
#include <vector>

class CMapSource;
class COpSource;

// A region lying wholly within this distance of an HQ's centre is where a walk may end: every enemy
// type that walks sees an HQ (300 units at the least) from anywhere in it.
const float kHqReach = 280.0f;

// Problems of a map: no HQ or an HQ on water, a region whose links lead to no region near an HQ,
// a region without links that lies away from the HQs, too few turret pads; with several HQs, a way
// on land that ends, or a region from which some HQ cannot be reached.
void CheckMapSource(const CMapSource& map, std::vector<std::string>* problems);
// Problems of an operation on its map: a wave of an unknown region or of a region without links,
// boats where the way is not all water, ground troops on a way over water, a mission without waves or
// without a turret on offer.
void CheckOpSource(const COpSource& op, const CMapSource& map, std::vector<std::string>* problems);

// Whether every tile under a region is water, and whether most of them are land.
bool RegionOnWater(const CMapSource& map, int region);
bool RegionMostlyLand(const CMapSource& map, int region);
// The regions reachable from a region by links, itself included.
std::vector<int> ReachableRegions(const CMapSource& map, int region);
