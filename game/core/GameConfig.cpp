// The settings record and its file.
#include "GameConfig.h"

#include <cstdio>
#include <cstring>

#include "ByteOrder.h"
#include "atomicfile.h"

// Keeps the settings in memory and moves them to and from a 20-byte file. LoadConfig lays the
// file's bytes over the defaults and SaveConfig replaces the whole file; both use the byte
// converters, so the stored order does not depend on the machine. g_fileUseCg links the two:
// loading sets it, and saving writes it in place of the current switch.
CGameConfig gameConfig;

namespace {

const char kConfigFile[] = "data/BK3Config.cfg";

// The shader switch as the file had it (1 without a file): start-up may clear the switch for the
// run when the shaders fail, but the file keeps the player's choice.
uint8_t g_fileUseCg = 1;

}  // namespace

void ConfigToBytes(const CGameConfig& config, unsigned char out[20]) {
  PutU32LE(out, config.mouseScrollSpeed);
  PutU32LE(out + 4, config.keyScrollSpeed);
  PutU32LE(out + 8, config.volume);
  out[12] = config.useCg;
  out[13] = config.animatedWater;
  out[14] = config.multitexturing;
  out[15] = config.menuParticles;
  out[16] = config.english;
  std::memcpy(out + 17, config.filling, 3);
}

CGameConfig ConfigFromBytes(const CGameConfig& base, const unsigned char* bytes, unsigned int count) {
  unsigned char record[20];
  ConfigToBytes(base, record);
  // Bytes the file lacks keep base's values: a count of 13 replaces the three numbers and useCg
  // only. Nothing is range-checked here.
  std::memcpy(record, bytes, count < 20 ? count : 20);
  CGameConfig config;
  config.mouseScrollSpeed = GetU32LE(record);
  config.keyScrollSpeed = GetU32LE(record + 4);
  config.volume = GetU32LE(record + 8);
  config.useCg = record[12];
  config.animatedWater = record[13];
  config.multitexturing = record[14];
  config.menuParticles = record[15];
  config.english = record[16];
  std::memcpy(config.filling, record + 17, 3);
  return config;
}

void SetDefaultConfig() {
  gameConfig.mouseScrollSpeed = 5;
  gameConfig.keyScrollSpeed = 5;
  gameConfig.volume = 8;
  gameConfig.useCg = 1;
  gameConfig.animatedWater = 1;
  gameConfig.multitexturing = 1;
  gameConfig.menuParticles = 1;
}

void LoadConfig() {
  SetDefaultConfig();
  if (FILE* file = std::fopen(kConfigFile, "rb")) {
    unsigned char bytes[20];
    const size_t n = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    gameConfig = ConfigFromBytes(gameConfig, bytes, unsigned(n));
  }
  // Must follow the overlay, or the default would be remembered instead of the file's switch.
  g_fileUseCg = gameConfig.useCg;
}

bool SaveConfig() {
  // Works on a copy, so the running game keeps its own useCg.
  CGameConfig stored = gameConfig;
  stored.useCg = g_fileUseCg;
  unsigned char bytes[20];
  ConfigToBytes(stored, bytes);
  return WriteFileAtomic(kConfigFile, bytes, sizeof bytes);
}

int SfxMasterVolume(uint32_t volume) {
  const double v = volume > 10 ? 10.0 : double(volume);
  // Truncates: 8 gives 204.8, so 204; 10 gives 256.
  return int(v * double(25.6f));
}
