// The mission being played: briefing, offers, progress and end state; operation files and HQ damage.
#pragma once

#include <cstdint>

#include "DaxVector.h"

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
};
