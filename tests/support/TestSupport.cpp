// Helpers shared by the tests.
#include "TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// Shared by all BoxRecorder objects, as the observer is a plain function; each new one starts it
// empty.
std::vector<RecordedBox> g_boxes;

void RecordBox(HWND owner, const char* text, const char* caption, unsigned int type) {
  g_boxes.push_back({owner, text, caption, type});
}
}  // namespace

// A missing file and an empty one give the same result; FileExists tells them apart.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

ScratchDir::ScratchDir(const std::string& name) {
  char cwd[4096];
  previous_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
  std::string base = BinaryDir() + "/scratch";
  mkdir(base.c_str(), 0755);
  // The process id keeps test programs running side by side apart; the same name within one
  // process gets the same directory, emptied first.
  path = base + "/" + name + "-" + std::to_string(getpid());
  std::system(("rm -rf '" + path + "'").c_str());
  mkdir(path.c_str(), 0755);
  // Going on would let the test write its files into whatever directory it was started from.
  if (chdir(path.c_str()) != 0) std::abort();
}

ScratchDir::~ScratchDir() {
  // The directory must be left before it is removed; if that fails, its files stay.
  if (chdir(previous_.c_str()) != 0) return;
  std::system(("rm -rf '" + path + "'").c_str());
}

BoxRecorder::BoxRecorder() {
  g_boxes.clear();
  Win32_SetMessageBoxObserver(RecordBox);
}
BoxRecorder::~BoxRecorder() { Win32_SetMessageBoxObserver(nullptr); }
const std::vector<RecordedBox>& BoxRecorder::Boxes() const { return g_boxes; }
void BoxRecorder::Clear() { g_boxes.clear(); }

std::string SourceDir() { return BK3_SOURCE_DIR; }
std::string BinaryDir() { return BK3_BINARY_DIR; }
