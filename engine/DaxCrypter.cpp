// The additive pack cipher.
#include "DaxCrypter.h"

#include <cstring>

#include "DaxCore.h"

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
  if (!Active()) return;
  for (unsigned int k = 0; k < length; ++k)
    data[k] = static_cast<char>((static_cast<unsigned char>(data[k]) + key[k % 7]) & 0xFF);
}

void CDaxCrypter::Decrypt(char* data, unsigned int length) {
  if (!Active()) return;
  for (unsigned int k = 0; k < length; ++k)
    data[k] = static_cast<char>((static_cast<unsigned char>(data[k]) - key[k % 7]) & 0xFF);
}
