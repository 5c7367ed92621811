// Helpers shared by the tests: scratch directories, file bytes, recorded message boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win32.h"

// Appends the low bytes of v, least significant first (the byte order of every file format here).
inline void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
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
