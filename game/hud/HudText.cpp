// The bilingual text table of the game's screens (Windows-1252 bytes, 0xAE as line break).
#include "hud/Hud.h"

const char* CHud::GetText(int) { return ""; }  // not built yet
