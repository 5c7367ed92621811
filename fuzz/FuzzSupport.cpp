// Set-up shared by the fuzz targets.
#include "FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildConfig.h"
#include "DaxPackMan.h"
#include "app/GameApp.h"
#include "app/GameInit.h"

namespace {

std::string g_folder;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

}  // namespace

// Once per process: the game's core (logs without files, so nothing is written per input), its pack
// manager with the game's pass phrase, the terrain arrays, and a private working folder holding data/.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_core = &engine;
  engine.crypter.SetPassword(BK3_PACK_PHRASE);
  engine.packMan = new CDaxPackMan();
  engine.packMan->Init();
  AllocateTerrainArrays();

  char folder[] = "/dev/shm/bk3fuzz-XXXXXX";
  char fallback[] = "/tmp/bk3fuzz-XXXXXX";
  const char* made = mkdtemp(folder);
  if (!made) made = mkdtemp(fallback);
  if (!made || chdir(made) != 0) {
    std::perror("fuzz folder");
    std::abort();
  }
  g_folder = made;
  std::atexit(RemoveFolder);
  mkdir("data", 0755);
  return 0;
}

const char* FuzzFile(const char* name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (!file || (size && std::fwrite(data, 1, size, file) != size)) std::abort();
  std::fclose(file);
  return name;
}
