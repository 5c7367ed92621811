// The local record files.
#include "GameRecords.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ByteOrder.h"
#include "atomicfile.h"

uint8_t veteranDone[8];
int32_t challengeHighscores[6];

namespace {

const char kVeteranFile[] = "data/VeteranDone.bk3";
const char kChallengeFile[] = "data/ChallengeHS.bk3";

// Reads up to size bytes of a file into out. Returns false when the file does not exist; a file
// that exists but cannot be read leaves out as it was and is never replaced.
bool ReadRecord(const char* path, unsigned char* out, size_t size, bool& missing) {
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    missing = errno == ENOENT;
    return false;
  }
  missing = false;
  const size_t n = std::fread(out, 1, size, file);
  std::fclose(file);
  (void)n;  // a short file fills the front only
  return true;
}

}  // namespace

void LoadRecords() {
  std::memset(veteranDone, 0, sizeof veteranDone);
  bool missing = false;
  if (!ReadRecord(kVeteranFile, veteranDone, sizeof veteranDone, missing) && missing) SaveVeteranDone();

  std::memset(challengeHighscores, 0, sizeof challengeHighscores);
  unsigned char bytes[24] = {};
  if (ReadRecord(kChallengeFile, bytes, sizeof bytes, missing)) {
    for (int i = 0; i < 6; ++i) challengeHighscores[i] = int32_t(GetU32LE(bytes + 4 * i));
  } else if (missing) {
    SaveChallengeHighscores();
  }
}

bool SaveVeteranDone() { return WriteFileAtomic(kVeteranFile, veteranDone, sizeof veteranDone); }

bool SaveChallengeHighscores() {
  unsigned char bytes[24];
  for (int i = 0; i < 6; ++i) PutU32LE(bytes + 4 * i, uint32_t(challengeHighscores[i]));
  return WriteFileAtomic(kChallengeFile, bytes, sizeof bytes);
}
