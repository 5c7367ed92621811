// The game's random generator.
#include "GameRandom.h"

#include <cstdint>

namespace {
// One shared 32-bit state, advanced by each GameRand call, which returns bits 16 to 30.
uint32_t g_gameRandomState = 1;
}

int GameRand() {
  g_gameRandomState = g_gameRandomState * 214013u + 2531011u;
  return int((g_gameRandomState >> 16) & 0x7FFFu);
}

void GameSeedRandom(unsigned int seed) { g_gameRandomState = seed; }
