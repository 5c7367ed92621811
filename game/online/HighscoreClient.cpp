// The online highscore client.
#include "online/HighscoreClient.h"

ScoreSubmitter submitOnlineScore = SubmitOnlineScore;

int32_t SubmitOnlineScore(int32_t, int32_t, const char*) { return -2; }  // not built yet: no connection
