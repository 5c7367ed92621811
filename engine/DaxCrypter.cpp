// The additive pack cipher.
#include "DaxCrypter.h"

#include <cstring>

#include "DaxCore.h"

namespace {

// Sixteen bytes added or subtracted lane by lane (no carry between bytes), one SIMD operation.
typedef unsigned char Bytes16 __attribute__((vector_size(16)));

// Sixteen turns of the 7-byte key cycle fill seven vectors exactly, so every 112-byte block of a
// file starts again at key[0], as byte k uses key[k % 7].
const size_t kCycle = 7;
const size_t kVectors = 7;
const size_t kBlock = kVectors * sizeof(Bytes16);
static_assert(kBlock % kCycle == 0, "a block holds whole key cycles");

// Adds (enciphering) or subtracts (deciphering) key[k % 7] to byte k, modulo 256.
template <bool add>
void Apply(const unsigned char* key, char* data, size_t length) {
  unsigned char cycle[kBlock];
  for (size_t i = 0; i < kBlock; ++i) cycle[i] = key[i % kCycle];
  Bytes16 pattern[kVectors];
  std::memcpy(pattern, cycle, kBlock);
  size_t k = 0;
  for (; k + kBlock <= length; k += kBlock) {
    for (size_t v = 0; v < kVectors; ++v) {
      Bytes16 bytes;
      std::memcpy(&bytes, data + k + v * sizeof(Bytes16), sizeof bytes);  // any alignment
      bytes = add ? bytes + pattern[v] : bytes - pattern[v];
      std::memcpy(data + k + v * sizeof(Bytes16), &bytes, sizeof bytes);
    }
  }
  for (; k < length; ++k) {
    const unsigned char byte = static_cast<unsigned char>(data[k]);
    data[k] = static_cast<char>(add ? byte + cycle[k % kBlock] : byte - cycle[k % kBlock]);
  }
}

}  // namespace

void CDaxCrypter::SetPassword(const char* phrase) {
  std::memset(key, 0, sizeof key);
  if (!phrase || phrase[0] == '\0') return;
  const unsigned int length = static_cast<unsigned int>(std::strlen(phrase));
  unsigned int prev = 1;
  unsigned int j = 0;
  for (unsigned int i = 0; i < 8; ++i) {
    const unsigned int c = static_cast<unsigned char>(phrase[j]);
    key[i] = static_cast<unsigned char>((c - i + prev) & 0xFFu);
    prev = c;
    if (++j > length - 1) j = 0;
  }
  key[7] = 0;
}

bool CDaxCrypter::Active() {
  const bool on = key[0] != 0;
  if (g_core && g_core->verbose) g_core->engineLog << (on ? "(PW)" : "(NO_PW)");
  return on;
}

void CDaxCrypter::Encrypt(char* data, unsigned int length) {
  if (Active()) Apply<true>(key, data, length);
}

void CDaxCrypter::Decrypt(char* data, unsigned int length) {
  if (Active()) Apply<false>(key, data, length);
}
