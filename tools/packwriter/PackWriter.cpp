// Pack writer: directory of 40-byte entries after the 8-byte header, then each file enciphered alone.
#include "PackWriter.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "ByteOrder.h"
#include "DaxCrypter.h"
#include "atomicfile.h"

namespace {

bool ReadWhole(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file gives an empty string and still counts as read.
  return !in.bad();
}

}  // namespace

bool WritePackBytes(const std::string& outPath, std::vector<PackEntry> files, const char* phrase,
                    std::string* error) {
  std::set<std::string> seen;
  for (const PackEntry& f : files) {
    if (f.name.empty() || f.name.size() > 31) {
      *error = "name must hold 1 to 31 characters: " + f.name;
      return false;
    }
    if (!seen.insert(f.name).second) {
      *error = "name given twice: " + f.name;
      return false;
    }
  }

  std::string pack;
  AppendLE(pack, uint32_t(files.size()), 4);
  AppendLE(pack, 0, 4);
  // Contents start right behind the directory: with two files the first lies at 8 + 40 * 2 = 88,
  // and if it holds 10 bytes the second lies at 98.
  uint64_t offset = 8 + 40 * uint64_t(files.size());
  for (const PackEntry& f : files) {
    // Summed in 64 bits, so the total is tested before the casts below could cut it to 32.
    if (offset + f.bytes.size() > 0xFFFFFFFFull) {
      *error = "pack would exceed 4 GiB";
      return false;
    }
    AppendLE(pack, uint32_t(offset), 4);
    AppendLE(pack, uint32_t(f.bytes.size()), 4);
    // Zero-filled, so a name of up to 31 bytes keeps a terminating zero; 4 + 4 + 32 makes the
    // 40-byte entry.
    char name[32] = {};
    f.name.copy(name, 31);
    pack.append(name, sizeof name);
    offset += f.bytes.size();
  }
  CDaxCrypter crypter;
  crypter.SetPassword(phrase);
  // Must follow the directory's order, in which the offsets were summed. Encrypting overwrites
  // this function's own copy and keeps its length, so those offsets still hold.
  for (PackEntry& f : files) {
    crypter.Encrypt(f.bytes.data(), unsigned(f.bytes.size()));
    pack += f.bytes;
  }

  if (!WriteFileAtomic(outPath.c_str(), pack.data(), pack.size())) {
    *error = "cannot write " + outPath;
    return false;
  }
  return true;
}

bool WritePack(const std::string& outPath, const std::vector<PackInput>& files, const char* phrase,
               std::string* error) {
  std::vector<PackEntry> entries;
  for (const PackInput& f : files) {
    std::string bytes;
    if (!ReadWhole(f.path, &bytes)) {
      *error = "cannot read " + f.path;
      return false;
    }
    // Moved, so large contents are not held twice.
    entries.push_back({f.name, std::move(bytes)});
  }
  return WritePackBytes(outPath, std::move(entries), phrase, error);
}
