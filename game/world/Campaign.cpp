// The game being played and its savegame.
#include "world/Campaign.h"

#include <cstring>

CCampaign campaign;

CCampaign::CCampaign()
    : entryCount(0), cash(0), shownCash(0), cashTick(0), gameType(0), score(0), hqsLost(0), savedHqsLost(0),
      endReason(0), packPath(), progress(0), tileMap(), mission(), story(), entries(), currentEntry(0),
      checkpoint() {
  std::strcpy(packPath, "none");
}

void CCampaign::ResetStory() {}  // not built yet

void CCampaign::UpdateCashCounter(float) {}  // not built yet

void CCampaign::SaveCheckpoint() {}  // not built yet

void CCampaign::RestoreCheckpoint() {}  // not built yet

void CCampaign::SaveProgress() {}  // not built yet

void CCampaign::MissionOver() {}  // not built yet

void CCampaign::Update(float) {}  // not built yet

bool CCampaign::LoadCampaign(const char*) { return false; }  // not built yet
