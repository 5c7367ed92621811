// The game's random generator: the classic 15-bit C library sequence, seeded at start-up.
#pragma once

// 0 to 32767.
int GameRand();
void GameSeedRandom(unsigned int seed);
