// The challenge results: the score, the player's typed name, Send online and Back.
#pragma once

#include <cstdint>

// Eleven characters and a zero; places not typed hold blanks.
extern char playerName[12];
extern int32_t playerNameLength;  // 0 to 11
// OnlineResult of the last submission: 0 nothing sent, 1..6 or 101 a rank, -1 a statement
// failed, -2 no connection, -3 not ranked.
extern int32_t onlineResult;

void ScreenChallengeResults(float ms);
void OnMouseChallengeResults(bool pressed, unsigned int button, int x, int y);
void OnKeyNameEntry(bool pressed, unsigned int key);
// playerName := eleven blanks, playerNameLength := 0.
void ResetPlayerName();
