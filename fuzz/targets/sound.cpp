// Sound files (WAV, MP3) decoded from memory by the sound layer, silent without a device.
#include <cstdlib>

#include "FuzzSupport.h"
#include "fsound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool opened = (setenv("SDL_AUDIODRIVER", "dummy", 0), FSOUND_Init(44100, 8, 0));
  if (!opened || size > 0x7FFFFFFF) return 0;
  const char* bytes = reinterpret_cast<const char*>(data);
  FSOUND_SAMPLE* sample = FSOUND_Sample_Load(FSOUND_FREE, bytes, FSOUND_LOADMEMORY | FSOUND_2D, 0, int(size));
  FSOUND_Sample_GetLength(sample);
  FSOUND_Sample_Free(sample);
  return 0;
}
