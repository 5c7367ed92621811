// The settings record and its file.
#include "GameConfig.h"

CGameConfig gameConfig;

void SetDefaultConfig() {}  // not built yet

void LoadConfig() {}  // not built yet

bool SaveConfig() { return false; }  // not built yet

void ConfigToBytes(const CGameConfig&, unsigned char*) {}  // not built yet

CGameConfig ConfigFromBytes(const CGameConfig& base, const unsigned char*, unsigned int) { return base; }  // not built yet
