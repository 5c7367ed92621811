// Pack reading: deciphering a buffer against copying it with memcpy, in the same run.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchTiming.h"
#include "BuildConfig.h"
#include "DaxCrypter.h"

namespace {

// Deciphers and copies one buffer of the given size; prints both speeds and their ratio.
void Measure(const char* what, size_t bytes, int runs) {
  std::vector<char> data(bytes), copy(bytes);
  uint32_t state = 12345;
  for (char& c : data) c = char((state = state * 1664525u + 1013904223u) >> 24);
  CDaxCrypter crypter{};
  crypter.SetPassword(BK3_PACK_PHRASE);

  const double decipher = BestMegabytesPerSecond(bytes, runs, [&] { crypter.Decrypt(data.data(), unsigned(bytes)); });
  const double memcopy = BestMegabytesPerSecond(bytes, runs, [&] { std::memcpy(copy.data(), data.data(), bytes); });
  unsigned checksum = 0;  // keeps the work observable
  for (size_t i = 0; i < bytes; i += 4096) checksum += unsigned(uint8_t(data[i])) + unsigned(uint8_t(copy[i]));
  std::printf("%-22s decipher %9.0f MB/s   memcpy %9.0f MB/s   decipher/memcpy %.2f   (check %u)\n", what,
              decipher, memcopy, decipher / memcopy, checksum);
}

}  // namespace

int main() {
  Measure("1 MiB (in cache)", size_t(1) << 20, 200);
  Measure("64 MiB (from memory)", size_t(64) << 20, 10);
  return 0;
}
