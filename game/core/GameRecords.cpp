// The local record files.
#include "GameRecords.h"

uint8_t veteranDone[8];
int32_t challengeHighscores[6];

void LoadRecords() {}  // not built yet

bool SaveVeteranDone() { return false; }  // not built yet

bool SaveChallengeHighscores() { return false; }  // not built yet
