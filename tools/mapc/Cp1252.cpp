// The game's Windows-1252 text bytes made from the UTF-8 text of the content sources.
#include "Cp1252.h"

#include <cstdint>
#include <cstdio>

namespace {

// Converts text one character at a time. Decode reads a whole sequence and moves the position past
// it; Utf8ToCp1252 then keeps the code as the byte where the two agree, looks it up in kExtras
// otherwise, or gives up with a message. The bytes are gathered in a local string, so a failed
// call leaves the caller's output as it was.
struct Extra {
  uint32_t code;
  unsigned char byte;
};
// Characters the code page holds in 0x80..0x9F.
const Extra kExtras[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2018, 0x91},
                         {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2013, 0x96}, {0x2014, 0x97}};

// Decodes one UTF-8 sequence at text[*at]; false when it is malformed or overlong.
bool Decode(const std::string& text, size_t* at, uint32_t* code) {
  const unsigned char lead = static_cast<unsigned char>(text[*at]);
  int extra = 0;
  uint32_t value = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
    least = 0x10000;
  } else {
    return false;
  }
  // The last byte needed must exist: at position 5 of a 7-byte text a three-byte sequence needs
  // index 7, so it is refused.
  if (*at + extra >= text.size() && extra > 0) return false;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[*at + i]);
    if ((c & 0xC0) != 0x80) return false;
    // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, which kExtras
    // maps to 0x80.
    value = value << 6 | (c & 0x3F);
  }
  if (value < least) return false;
  *at += 1 + extra;
  *code = value;
  return true;
}

}  // namespace

bool Utf8ToCp1252(const std::string& utf8, std::string* out, std::string* error) {
  std::string bytes;
  for (size_t at = 0; at < utf8.size();) {
    uint32_t code = 0;
    if (!Decode(utf8, &at, &code)) {
      *error = "malformed UTF-8";
      return false;
    }
    // Tabs and line breaks match no branch below either, so they end in the error.
    if (code >= 0x20 && code < 0x7F) {
      bytes.push_back(char(code));
      continue;
    }
    if (code >= 0xA0 && code <= 0xFF) {
      bytes.push_back(char(code));
      continue;
    }
    bool found = false;
    for (const Extra& e : kExtras) {
      if (e.code == code) {
        bytes.push_back(char(e.byte));
        found = true;
      }
    }
    if (!found) {
      char text[64];
      std::snprintf(text, sizeof text, "U+%04X is not a Windows-1252 text character", unsigned(code));
      *error = text;
      return false;
    }
  }
  *out = bytes;
  return true;
}
