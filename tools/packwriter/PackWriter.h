// Writes pack files in the engine's format, enciphered with the engine's cipher or plain.
#pragma once

#include <string>
#include <vector>

struct PackInput {
  std::string name;  // name in the directory, at most 31 characters
  std::string path;  // file on disk
};

struct PackEntry {
  std::string name;   // name in the directory, at most 31 characters
  std::string bytes;  // the file's contents
};

// Writes the pack to outPath in one atomic replace (WriteFileAtomic); phrase null or empty writes it
// plain. Returns false with a message in error when a name is too long or repeated, or the pack cannot
// be written; the old file at outPath then stays as it was.
bool WritePackBytes(const std::string& outPath, std::vector<PackEntry> files, const char* phrase,
                    std::string* error);

// The same with each file's contents read from its path; false also when a file is unreadable.
bool WritePack(const std::string& outPath, const std::vector<PackInput>& files, const char* phrase,
               std::string* error);
