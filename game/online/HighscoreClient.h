// The online highscore client: stores a challenge score on the MySQL server and reports its rank.
#pragma once

#include <cstdint>

// Stores one row in table "hs_bk3_<challengeIndex>" and ranks it; returns the OnlineResult
// (1..6 or 101 a rank, -1 a statement failed, -2 no connection, -3 not ranked).
int32_t SubmitOnlineScore(int32_t challengeIndex, int32_t score, const char* name);

// The submission the results screen calls: SubmitOnlineScore, or a test's stand-in.
typedef int32_t (*ScoreSubmitter)(int32_t challengeIndex, int32_t score, const char* name);
extern ScoreSubmitter submitOnlineScore;
