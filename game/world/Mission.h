// The mission being played: briefing, offers, progress and end state; operation files and HQ damage.
#pragma once

#include <cstdint>
#include <vector>

#include "DaxVector.h"
#include "hud/Hud.h"
#include "world/SpawnList.h"

// What one mission block of an operation file asks for, read before anything of it is applied.
struct COperationBlock {
  bool hasNumMissions, hasTitle, hasDesc1, hasDesc2, hasCashA, hasCashB, hasMap;
  uint32_t numMissions;
  char title[128];
  char desc1[128];
  char desc2[256];
  int32_t cashA;
  int32_t cashB;
  int32_t sky;                      // 0 when the block names no weather
  std::vector<int32_t> music;       // MUSIC values in file order
  uint8_t turretDisabled[13];
  uint8_t strikeDisabled[4];
  uint8_t objectDisabled[4];
  char mapFile[256];                // TILES of block 0, only when mission 0 is read
  std::vector<CRadioMessage> messages;
  std::vector<CSpawnEntry> waves;
  uint64_t countedEnemies;          // sum of the counts of the waves above
  std::vector<const char*> refused;  // keyword of every MSG or SPAWN line left out as out of range
  bool stoppedAtBadNumber;          // a number could not be read; the rest of the file was not read

  COperationBlock();
};

// Reads the block of mission index from an operation file's bytes; false only without data.
bool ReadOperationBlock(const char* data, unsigned int size, uint32_t index, COperationBlock& block);

// Reads the map an operation names (file, pack or null for disk); tests may put their own here.
typedef bool (*OperationMapLoader)(const char* file, const char* pack);
extern OperationMapLoader operationMapLoader;

class CMission {
 public:
  char title[128];             // TITLE
  char desc1[128];             // DESC1
  char desc2[256];             // DESC2
  int32_t cashB;               // bonus paid at the end of a Campaign or Selfmade mission
  char opName[64];             // operation file, set when mission 0 is loaded
  uint8_t turretAvailable[13];  // 1 offered, 0 after DISABLE_TUR
  uint8_t strikeAvailable[4];   // 1 offered, 0 after DISABLE_STRIKE
  uint8_t objectAvailable[4];   // small mine, big mine, Fake HQ, tile repair kit
  uint32_t intactHQs;          // intact HQs of the HQ list, Fake HQs not counted
  uint32_t numMissions;        // NUM_MISSIONS
  float progress;              // percent of the counted enemies spawned, 0 to 100
  uint8_t ended;               // 1 once lost or given up
  uint32_t kills;              // enemies killed other than civilians
  uint32_t civiliansKilled;
  float endFade;               // 100 after a reset; runs down once the mission is over

  void Reset();
  // Loads mission index (0 based) of an operation file from the pack (null: from disk).
  bool LoadOperation(uint32_t index, const char* opFile, const char* pack);
  // The only damage that HQs and Fake HQs take.
  void DamageBuildingAt(CVector2 pos, float damage);
  // True when the operation has a mission after subMission (never with no missions).
  bool HasNextMission(uint32_t subMission) const;
  // intactHQs := the intact HQs of the HQ list, Fake HQs not counted.
  void CountIntactHQs();
  // Counts a destroyed HQ and ends the mission when the rules say so.
  void LoseHq();
};
