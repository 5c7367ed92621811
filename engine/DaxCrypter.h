// The additive pack cipher: one 7-byte key cycle derived from a pass phrase.
#pragma once

#include "DaxExport.h"

class DAX_API CDaxCrypter {
 public:
  unsigned char key[8];  // key[0] == 0: no key; key[7] is always 0

  // A null or empty phrase clears the key.
  void SetPassword(const char* phrase);
  void Encrypt(char* data, unsigned int length);
  void Decrypt(char* data, unsigned int length);

 private:
  bool Active();
};
