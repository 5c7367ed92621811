// dp3pack: packs files into a pack file the engine reads.
//   dp3pack [--plain] OUT.dp3 FILE|NAME=FILE ...   (a FILE alone is stored under its base name)
//   dp3pack [--plain] OUT.dp3 --list LISTFILE      (one FILE or NAME=FILE per line)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "PackWriter.h"

namespace {

PackInput ParseInput(const std::string& arg) {
  const size_t eq = arg.find('=');
  if (eq != std::string::npos) return {arg.substr(0, eq), arg.substr(eq + 1)};
  const size_t slash = arg.find_last_of('/');
  return {slash == std::string::npos ? arg : arg.substr(slash + 1), arg};
}

int Usage() {
  std::fprintf(stderr, "usage: dp3pack [--plain] OUT.dp3 FILE|NAME=FILE ...\n"
                       "       dp3pack [--plain] OUT.dp3 --list LISTFILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  bool plain = false;
  if (i < argc && std::strcmp(argv[i], "--plain") == 0) {
    plain = true;
    ++i;
  }
  if (i >= argc) return Usage();
  const std::string out = argv[i++];

  std::vector<PackInput> files;
  if (i < argc && std::strcmp(argv[i], "--list") == 0) {
    if (i + 1 >= argc) return Usage();
    std::ifstream list(argv[i + 1]);
    if (!list) {
      std::fprintf(stderr, "dp3pack: cannot read %s\n", argv[i + 1]);
      return 1;
    }
    for (std::string line; std::getline(list, line);)
      if (!line.empty()) files.push_back(ParseInput(line));
  } else {
    for (; i < argc; ++i) files.push_back(ParseInput(argv[i]));
  }

  std::string error;
  if (!WritePack(out, files, plain ? nullptr : BK3_PACK_PHRASE, &error)) {
    std::fprintf(stderr, "dp3pack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
