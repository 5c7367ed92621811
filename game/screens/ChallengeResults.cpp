// The challenge results.
#include "screens/ChallengeResults.h"

char playerName[12] = "           ";
int32_t playerNameLength = 0;
int32_t onlineResult = 0;

void ScreenChallengeResults(float) {}  // not built yet

void OnMouseChallengeResults(bool, unsigned int, int, int) {}  // not built yet

void OnKeyNameEntry(bool, unsigned int) {}  // not built yet

void ResetPlayerName() {}  // not built yet
