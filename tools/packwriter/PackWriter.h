// Writes pack files in the engine's format, enciphered with the engine's cipher or plain.
#pragma once

#include <string>
#include <vector>

struct PackInput {
  std::string name;  // name in the directory, at most 31 characters
  std::string path;  // file on disk
};

// Writes the pack to outPath through a temporary file; phrase null or empty writes it plain.
// Returns false with a message in error when a name is too long or repeated, or a file is unreadable.
bool WritePack(const std::string& outPath, const std::vector<PackInput>& files, const char* phrase,
               std::string* error);
