// Pack files: a directory of named, enciphered files; one current file buffer.
#pragma once

#include <cstdint>

#include "DaxExport.h"

// The 8-byte pack header.
struct CPackHeader {
  uint32_t fileCount;
  uint32_t reserved;  // never interpreted
};

// One 40-byte directory entry.
struct CPackEntry {
  uint32_t offset;  // absolute position of the file's first byte
  uint32_t size;
  char name[32];    // zero-terminated, at most 31 characters
};

static_assert(sizeof(CPackHeader) == 8, "pack header is 8 bytes");
static_assert(sizeof(CPackEntry) == 40, "pack entry is 40 bytes");

class DAX_API CDaxPackMan {
 public:
  CPackEntry* entries;  // directory of the current pack
  char packName[256];   // path of the current pack as the caller wrote it
  char* data;           // current file buffer
  uint32_t dataSize;    // its size, without the zero byte after it
  CPackHeader header;

  bool Init();
  void UnInit();
  bool LoadPackFile(const char* path);
  bool LoadFileFromPack(const char* name);
  bool LoadFileFromDisk(const char* path);
  char* GetCurrentFilePointer();
  unsigned int GetCurrentFileSize();
};
