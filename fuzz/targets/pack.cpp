// Pack files: the directory, every file it lists, a name it lacks, and the same bytes as a disk file.
#include "DaxPackMan.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = FuzzFile("input.dp3", data, size);
  CDaxPackMan pack;
  pack.Init();
  if (pack.LoadPackFile(path))
    for (uint32_t i = 0; i < pack.header.fileCount && i < 64; ++i) pack.LoadFileFromPack(pack.entries[i].name);
  pack.LoadFileFromPack("not-in-the-pack");
  pack.LoadFileFromDisk(path);
  pack.UnInit();
  return 0;
}
