// Pack files: reading a pack's directory, one file of it, or a plain disk file.
#include "DaxPackMan.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "ByteOrder.h"
#include "DaxCore.h"
#include "win32.h"

namespace {

// Reads exactly count bytes at offset, or fails.
bool ReadAt(std::FILE* file, uint64_t offset, void* buffer, uint64_t count) {
  // A seek comes first on each call, so the result never depends on where an earlier read left the
  // file position. A short read counts as failure.
  if (fseeko(file, off_t(offset), SEEK_SET) != 0) return false;
  return count == 0 || std::fread(buffer, 1, count, file) == count;
}

void CannotOpen() {
  g_core->engineLog << "ERROR: Cannot open file!\n";
  MessageBoxA(nullptr, "ERROR: Cannot open pack file!", "Error", MB_OK);
}

}  // namespace

bool CDaxPackMan::Init() {
  // The pointers are overwritten without being freed, so an object that already holds a directory
  // or a file buffer must go through UnInit first.
  entries = nullptr;
  packName[0] = '\0';
  data = nullptr;
  dataSize = 0;
  header.fileCount = 0;
  header.reserved = 0;
  return true;
}

// Frees both buffers and clears the pointers, so a second call does no harm.
void CDaxPackMan::UnInit() {
  delete[] entries;
  entries = nullptr;
  delete[] data;
  data = nullptr;
  dataSize = 0;
  packName[0] = '\0';  // the directory is gone: no path may count as read
  header.fileCount = 0;
}

// Paths are compared as text: the pack already held returns at once without touching the disk,
// while another spelling of the same path reads it again.
bool CDaxPackMan::LoadPackFile(const char* path) {
  if (!path) {
    CannotOpen();
    return false;
  }
  // An empty name means no pack has been read yet, so it never matches.
  if (packName[0] != '\0' && std::strcmp(path, packName) == 0) return true;
  CDaxLog& log = g_core->engineLog;
  if (g_core->verbose) log << "\nLoading the DaxPack " << path << "...\n";

  // The whole directory is read and checked before anything current changes.
  uint64_t fileSize = 0;
  std::FILE* file = nullptr;
  // The length test leaves room for the final zero, so the later copies into packName fit: 255
  // characters pass, 256 fail.
  if (std::strlen(path) < sizeof packName && Win32_RegularFileSize(path, &fileSize))
    file = std::fopen(path, "rb");
  if (!file) {
    CannotOpen();
    return false;
  }
  unsigned char raw[40];
  if (fileSize < 8 || !ReadAt(file, 0, raw, 8)) {
    std::fclose(file);
    CannotOpen();
    return false;
  }
  CPackHeader newHeader = {GetU32LE(raw), GetU32LE(raw + 4)};

  if (newHeader.fileCount == 0) {
    std::fclose(file);
    std::strcpy(packName, path);
    header = newHeader;
    delete[] entries;
    entries = nullptr;
    log << "ERROR: Pack file is empty!\n";
    MessageBoxA(nullptr, "ERROR: Pack file is empty!", "Error", MB_OK);
    return false;
  }
  if (g_core->verbose) log << "  Found " << newHeader.fileCount << " files in the pack.\n";

  // Dividing bounds the count before anything is allocated and cannot overflow. A file of 88 bytes
  // has room for (88 - 8) / 40 = 2 entries, so a count of 3 is refused.
  bool whole = newHeader.fileCount <= (fileSize - 8) / 40;
  CPackEntry* newEntries = whole ? new (std::nothrow) CPackEntry[newHeader.fileCount] : nullptr;
  if (!newEntries) whole = false;
  if (g_core->verbose) log << "  Reading the headers...";
  for (uint32_t i = 0; whole && i < newHeader.fileCount; ++i) {
    CPackEntry& e = newEntries[i];
    if (!ReadAt(file, 8 + uint64_t(i) * 40, raw, 40)) {
      whole = false;
      break;
    }
    e.offset = GetU32LE(raw);
    e.size = GetU32LE(raw + 4);
    std::memcpy(e.name, raw + 8, 32);
    const bool terminated = std::memchr(e.name, '\0', sizeof e.name) != nullptr;
    // The sum is taken in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits
    // and pass. An entry may end exactly at the end of the file.
    if (!terminated || uint64_t(e.offset) + e.size > fileSize) whole = false;
  }
  std::fclose(file);
  if (!whole) {
    delete[] newEntries;
    CannotOpen();
    return false;
  }
  if (g_core->verbose) log << "done!\nFinished reading the pack file!";

  // Nothing after this point can fail, so name, header and entries change together. The current
  // file buffer is left alone.
  std::strcpy(packName, path);
  header = newHeader;
  delete[] entries;
  entries = newEntries;
  return true;
}

// Needs a directory from LoadPackFile. The comparison is case-sensitive, and the first of several
// equal names wins.
bool CDaxPackMan::LoadFileFromPack(const char* name) {
  CDaxLog& log = g_core->engineLog;
  if (g_core->verbose) log << "\nLoading '" << (name ? name : "") << "' from the pack...\n";

  const CPackEntry* match = nullptr;
  for (uint32_t i = 0; name && entries && i < header.fileCount; ++i) {
    if (std::strcmp(entries[i].name, name) == 0) {  // names were checked to end within 32 bytes
      match = &entries[i];
      break;
    }
  }
  if (!match) {
    log << "\nERROR: Could not find " << (name ? name : "") << " in pack file!\n";
    return false;
  }
  if (g_core->verbose) log << "\n  -> Found a match! Reading in data...";

  // Read into a new buffer; the current one stays until the read has succeeded.
  char* buffer = new (std::nothrow) char[uint64_t(match->size) + 1];
  // LoadPackFile keeps no file open, so the pack is opened again by its stored path.
  std::FILE* file = buffer ? std::fopen(packName, "rb") : nullptr;
  const bool read = file && ReadAt(file, match->offset, buffer, match->size);
  if (file) std::fclose(file);
  if (!read) {
    delete[] buffer;
    log << "ERROR: Cannot open file!\n";
    return false;
  }
  if (g_core->verbose) log << "done!\n  -> Decrypting data if neccessary...";
  // Works in place on the file's own bytes; the extra byte is outside the size passed and gets its
  // zero afterwards.
  g_core->crypter.Decrypt(buffer, match->size);
  buffer[match->size] = '\0';
  if (g_core->verbose) log << "done!\n";

  delete[] data;
  data = buffer;
  dataSize = match->size;
  return true;
}

// Replaces the same current buffer as LoadFileFromPack, but the bytes are taken as they are,
// without deciphering.
bool CDaxPackMan::LoadFileFromDisk(const char* path) {
  CDaxLog& log = g_core->engineLog;
  uint64_t size = 0;
  std::FILE* file = nullptr;
  // The limit lets the size fit the 32-bit dataSize, with room for the added zero byte.
  if (path && Win32_RegularFileSize(path, &size) && size < 0xFFFFFFFFull) file = std::fopen(path, "rb");
  char* buffer = file ? new (std::nothrow) char[size + 1] : nullptr;
  const bool read = buffer && ReadAt(file, 0, buffer, size);
  if (file) std::fclose(file);
  if (!read) {
    delete[] buffer;
    log << "\nERROR: Could not find " << (path ? path : "") << " on disk!\n";
    return false;
  }
  buffer[size] = '\0';  // text files parse as zero-terminated strings, like pack files
  delete[] data;
  data = buffer;
  dataSize = uint32_t(size);
  return true;
}

// The buffer still belongs to this object: the next successful load or UnInit frees it, while a
// failed load leaves it valid. Null until a first load succeeds.
char* CDaxPackMan::GetCurrentFilePointer() { return data; }

// An empty file also gives 0; only the pointer tells it from no file.
unsigned int CDaxPackMan::GetCurrentFileSize() { return dataSize; }
