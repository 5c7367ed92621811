// Operation files (".op"): two mission blocks read, the first loaded from disk and its waves run a while.
#include "FuzzSupport.h"
#include "hud/Hud.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/SpawnList.h"

namespace {
bool NoMap(const char*, const char*) { return true; }  // maps have a target of their own
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  COperationBlock second;
  ReadOperationBlock(reinterpret_cast<const char*>(data), unsigned(size), 1, second);
  operationMapLoader = NoMap;
  if (campaign.mission.LoadOperation(0, FuzzFile("input.op", data, size), nullptr))
    for (int frame = 0; frame < 4; ++frame) spawnList.Update(250.0f);
  spawnList.Reset();
  enemyManager.Clear();
  hud.ClearMessages();
  campaign.mission.Reset();
  return 0;
}
