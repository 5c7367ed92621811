// Word by word reading of the game's keyword text files ("CampagneInfo.cfg", ".op", ".sty") from a buffer.
#pragma once

#include <cstdint>

// Words are runs of bytes between whitespace (blank, tab, CR, LF, VT, FF, NUL); the buffer is read
// by its size and never past it. Numbers are plain decimals in the "C" form: an optional sign
// (integers and floats only), digits, for floats an optional fraction and exponent, and the whole
// word must be the number; "inf", "nan", hex and out-of-range values are unreadable.
class CKeywordReader {
 public:
  CKeywordReader(const char* data, unsigned int size);

  // The next word into out, cut to outSize - 1 bytes; false when no word is left.
  bool NextWord(char* out, unsigned int outSize);
  // The next word as a number; false when no word is left or it is unreadable (the word is used up).
  bool ReadFloat(float& value);
  bool ReadInt(int32_t& value);
  bool ReadUnsigned(uint32_t& value);
  // From the reading position to the next line feed (not included; a CR before it stays), cut to
  // outSize - 1 bytes; the reading position moves past the line feed.
  void RestOfLine(char* out, unsigned int outSize);
  bool AtEnd();

  const char* data;
  unsigned int size;
  unsigned int pos;

 private:
  bool NextToken(const char*& start, unsigned int& length);
};
