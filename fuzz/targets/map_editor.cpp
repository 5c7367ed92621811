// Map files (".map") as the editor loads them into its document.
#include "FuzzSupport.h"
#include "MapDocument.h"
#include "MapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_core = &g_engine;
  LoadMapFile(FuzzFile("input.map", data, size));
  return 0;
}
