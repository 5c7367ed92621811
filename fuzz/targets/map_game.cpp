// Map files (".map") as the game reads them from disk into the tile map and the map objects.
#include "FuzzSupport.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  campaign.tileMap.LoadMap(FuzzFile("input.map", data, size), nullptr);
  campaign.mission.CountIntactHQs();
  objectManager.Clear();
  return 0;
}
