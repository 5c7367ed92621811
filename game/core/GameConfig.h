// The settings record and its file "data/BK3Config.cfg".
#pragma once

#include <cstdint>

// The whole settings file: 20 bytes, little-endian, no header.
struct CGameConfig {
  uint32_t mouseScrollSpeed;  // 0 to 10
  uint32_t keyScrollSpeed;    // 0 to 10
  uint32_t volume;            // 0 to 10, applied as volume * 25.6 on the 0..256 scale
  uint8_t useCg;              // shader-lit menu backgrounds
  uint8_t animatedWater;
  uint8_t multitexturing;
  uint8_t menuParticles;
  uint8_t english;            // 1 English, 0 German
  uint8_t filling[3];         // kept as read
};
static_assert(sizeof(CGameConfig) == 20, "the settings record is 20 bytes");

extern CGameConfig gameConfig;

// Defaults for every field but the language and the filling.
void SetDefaultConfig();
// The defaults, then the file's bytes over them when it exists (a short file replaces its prefix).
void LoadConfig();
// Writes the record to the settings file, with the shader switch as the file had it.
bool SaveConfig();
// The sound-effect master volume (0..256) of a volume setting: volume * 25.6, truncated; settings
// above 10 count as 10.
int SfxMasterVolume(uint32_t volume);
// The record as the file holds it, and back.
void ConfigToBytes(const CGameConfig& config, unsigned char out[20]);
// base with the first count (at most 20) bytes of a file over it.
CGameConfig ConfigFromBytes(const CGameConfig& base, const unsigned char* bytes, unsigned int count);
