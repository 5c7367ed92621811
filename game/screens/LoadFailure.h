// The end of the game when a campaign pack or a mission cannot be loaded: the log lines, then the
// normal shut-down after this frame with exit code 1.
#pragma once

// "Error: Cannot load campagne!" and a line break.
void EndGameAfterCampaignFailure();
// A line break, "ERROR: Cannot load mission '<file>'!" and a line break.
void EndGameAfterMissionFailure(const char* file);
// A line break, "ERROR: Cannot load sub mission 'DBG'!" and a line break.
void EndGameAfterSubMissionFailure();
