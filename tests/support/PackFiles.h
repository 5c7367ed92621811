// Packs made by a test from bytes it holds: each file written out, packed with the pack writer, removed.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PackWriter.h"

typedef std::vector<std::pair<std::string, std::string>> PackFiles;  // name in the pack, bytes

// Enciphered with phrase, or plain when it is null; false with the writer's message in error.
inline bool WritePackFiles(const std::string& pack, const PackFiles& files, const char* phrase, std::string* error) {
  std::vector<PackInput> inputs;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string source = pack + "-source-" + std::to_string(i);
    std::ofstream(source, std::ios::binary) << files[i].second;
    inputs.push_back({files[i].first, source});
  }
  const bool ok = WritePack(pack, inputs, phrase, error);
  for (const PackInput& input : inputs) std::remove(input.path.c_str());
  return ok;
}
