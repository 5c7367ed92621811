// Packs made by a test from bytes it holds, through the pack writer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "PackWriter.h"

typedef std::vector<std::pair<std::string, std::string>> PackFiles;  // name in the pack, bytes

// Enciphered with phrase, or plain when it is null; false with the writer's message in error.
inline bool WritePackFiles(const std::string& pack, const PackFiles& files, const char* phrase, std::string* error) {
  std::vector<PackEntry> entries;
  for (const auto& file : files) entries.push_back({file.first, file.second});
  return WritePackBytes(pack, std::move(entries), phrase, error);
}
