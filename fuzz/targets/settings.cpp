// The settings file "data/BK3Config.cfg" and the volume taken from it.
#include "FuzzSupport.h"
#include "core/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFile("data/BK3Config.cfg", data, size);
  LoadConfig();
  SfxMasterVolume(gameConfig.volume);
  return 0;
}
