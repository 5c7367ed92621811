// Helpers shared by the tests: scratch directories, file bytes, recorded message boxes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ByteOrder.h"
#include "win32.h"

// Overwrites the four bytes at `at` with v, least significant first (out of range: throws).
inline void SetU32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = char(uint8_t(v >> (8 * i)));
}
inline void SetF32(std::string& bytes, size_t at, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  SetU32(bytes, at, v);
}

// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// Makes a fresh directory under the build tree and changes into it for the object's life,
// so logs and written files of one test never meet another's.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  std::string path;
  std::string Path(const std::string& file) const { return path + "/" + file; }

 private:
  std::string previous_;
};

struct RecordedBox {
  HWND owner;
  std::string text;
  std::string caption;
  unsigned int type;
};

// Records every message box while it lives.
class BoxRecorder {
 public:
  BoxRecorder();
  ~BoxRecorder();
  const std::vector<RecordedBox>& Boxes() const;
  void Clear();
};

// Directory of the source tree and of the build tree.
std::string SourceDir();
std::string BinaryDir();
