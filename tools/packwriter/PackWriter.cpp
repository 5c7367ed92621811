// Pack writer: directory of 40-byte entries after the 8-byte header, then each file enciphered alone.
#include "PackWriter.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "ByteOrder.h"
#include "DaxCrypter.h"

namespace {

bool ReadWhole(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool WritePack(const std::string& outPath, const std::vector<PackInput>& files, const char* phrase,
               std::string* error) {
  CDaxCrypter crypter;
  crypter.SetPassword(phrase);

  std::set<std::string> seen;
  std::vector<std::string> contents;
  for (const PackInput& f : files) {
    if (f.name.empty() || f.name.size() > 31) {
      *error = "name must hold 1 to 31 characters: " + f.name;
      return false;
    }
    if (!seen.insert(f.name).second) {
      *error = "name given twice: " + f.name;
      return false;
    }
    std::string bytes;
    if (!ReadWhole(f.path, &bytes)) {
      *error = "cannot read " + f.path;
      return false;
    }
    contents.push_back(std::move(bytes));
  }

  std::string pack;
  AppendLE(pack, uint32_t(files.size()), 4);
  AppendLE(pack, 0, 4);
  uint64_t offset = 8 + 40 * uint64_t(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (offset + contents[i].size() > 0xFFFFFFFFull) {
      *error = "pack would exceed 4 GiB";
      return false;
    }
    AppendLE(pack, uint32_t(offset), 4);
    AppendLE(pack, uint32_t(contents[i].size()), 4);
    char name[32] = {};
    files[i].name.copy(name, 31);
    pack.append(name, sizeof name);
    offset += contents[i].size();
  }
  for (std::string& bytes : contents) {
    crypter.Encrypt(bytes.data(), unsigned(bytes.size()));
    pack += bytes;
  }

  const std::string temp = outPath + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(pack.data(), std::streamsize(pack.size()));
    if (!out.flush()) {
      *error = "cannot write " + temp;
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), outPath.c_str()) != 0) {
    *error = "cannot replace " + outPath;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
