// The game being played: cash, game type, score, campaign pack and progress, the entries of its
// index file, and the tile map, mission and story it owns.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/StoryPlayer.h"
#include "world/Mission.h"
#include "world/TileMap.h"

namespace GameType {
enum : uint32_t { Campaign = 0, Veteran = 1, Rescue = 2, Survival = 3, Cash = 4, Selfmade = 5 };
}

namespace MissionEndReason {
enum : uint32_t { SecondHqLost = 0, LastHqLost = 1, CiviliansKilled = 2, PlayerQuit = 4 };
}

// One entry of the campaign index: an operation or a story.
struct CCampaignEntry {
  float x;  // its point on the operation map, screen pixels
  float y;
  uint8_t done;
  char file[256];   // the ".op" or ".sty" file in the pack
  char text[256];   // caption shown while the mouse is over its point
  uint8_t isStory;
  uint32_t subMission;  // mission of the operation being played
};

static_assert(sizeof(CCampaignEntry) == 528, "campaign entry layout");

// Appends the entries of a campaign index file's bytes ("CampagneInfo.cfg"); reading stops at the
// first number that cannot be read, and the entry being read is still appended.
void ReadCampaignIndex(const char* data, unsigned int size, std::vector<CCampaignEntry>& entries);

class CCampaign {
 public:
  uint32_t entryCount;
  int32_t cash;
  int32_t shownCash;   // follows cash one unit per step
  float cashTick;      // ms gathered toward the next counter step
  uint32_t gameType;   // GameType
  float score;         // challenge score
  uint32_t hqsLost;    // HQs destroyed since the operation began
  uint32_t savedHqsLost;
  uint32_t endReason;  // MissionEndReason of the last mission
  char packPath[256];  // "none" while the game has no savegame
  uint32_t progress;   // entries 0..progress are open; the whole savegame
  CTileMap tileMap;
  CMission mission;
  CStory story;
  std::vector<CCampaignEntry> entries;
  uint32_t currentEntry;
  uint32_t checkpoint[5];  // cash and the four strike stocks at mission start

  CCampaign();
  void ResetStory();
  void UpdateCashCounter(float ms);
  // One unit toward the cash once more than 10 ms have gathered; snap closes a gap above 200 at once.
  void StepCashCounter(float ms, bool snap);
  void SaveCheckpoint();
  void RestoreCheckpoint();
  void SaveProgress();
  void MissionOver();
  void Update(float ms);
  bool LoadCampaign(const char* pack);
};

extern CCampaign campaign;
