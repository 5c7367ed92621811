// The end of the game when a campaign pack or a mission cannot be loaded.
#include "screens/LoadFailure.h"

#include <cstdio>

#include "app/GameApp.h"
#include "screens/ScreenStates.h"

namespace {

void EndGame() {
  quitRequested = true;
  abnormalEnd = true;
}

}  // namespace

void EndGameAfterCampaignFailure() {
  engine.gameLog << "Error: Cannot load campagne!" << "\n";
  EndGame();
}

void EndGameAfterMissionFailure(const char* file) {
  char line[320];
  std::snprintf(line, sizeof line, "ERROR: Cannot load mission '%s'!", file ? file : "");
  engine.gameLog << "\n" << line << "\n";
  EndGame();
}

void EndGameAfterSubMissionFailure() {
  engine.gameLog << "\n" << "ERROR: Cannot load sub mission 'DBG'!" << "\n";
  EndGame();
}
