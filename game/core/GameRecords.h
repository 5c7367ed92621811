// The local record files: veteran missions won and the best challenge scores.
#pragma once

#include <cstdint>

// "data/VeteranDone.bk3": flag i at offset i, 1 = veteran mission i won.
extern uint8_t veteranDone[8];
// "data/ChallengeHS.bk3": six little-endian i32, Rescue1, Rescue2, Survival1, Survival2, Cash1, Cash2.
extern int32_t challengeHighscores[6];

// Reads both files; a file that cannot be read is created holding zeros.
void LoadRecords();
// Replace the files with the arrays; false when a file cannot be written.
bool SaveVeteranDone();
bool SaveChallengeHighscores();
