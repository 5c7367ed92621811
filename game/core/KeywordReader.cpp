// Word by word reading of the game's keyword text files.
#include "KeywordReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Cuts a sized buffer into words and turns them into text or checked numbers. The reading calls
// share one position, pos: NextToken skips whitespace, marks the next word in place and moves past
// it. The number readers then test the word with IsDecimal, copy it into a terminated local buffer
// and convert it. A number that is refused has still used up its word, and the caller's value
// stays unchanged.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from p while below end; the count.
unsigned int Digits(const char* p, const char* end) {
  unsigned int n = 0;
  while (p + n < end && IsDigit(p[n])) ++n;
  return n;
}

// True when [p, end) is a plain decimal: sign, digits, and for floats fraction and exponent.
bool IsDecimal(const char* p, const char* end, bool allowSign, bool allowFloat) {
  if (p < end && (*p == '+' || *p == '-')) {
    if (!allowSign) return false;
    ++p;
  }
  unsigned int whole = Digits(p, end);
  p += whole;
  unsigned int fraction = 0;
  if (allowFloat && p < end && *p == '.') {
    ++p;
    fraction = Digits(p, end);
    p += fraction;
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, while "-" and "." fail
  // here.
  if (whole + fraction == 0) return false;
  if (allowFloat && p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    unsigned int exponent = Digits(p, end);
    if (exponent == 0) return false;
    p += exponent;
  }
  return p == end;
}

}  // namespace

CKeywordReader::CKeywordReader(const char* data_, unsigned int size_) : data(data_), size(data_ ? size_ : 0), pos(0) {}

bool CKeywordReader::NextToken(const char*& start, unsigned int& length) {
  while (pos < size && IsSpace(data[pos])) ++pos;
  if (pos >= size) return false;
  const unsigned int first = pos;
  while (pos < size && !IsSpace(data[pos])) ++pos;
  start = data + first;
  length = pos - first;
  return true;
}

bool CKeywordReader::AtEnd() {
  // Looks ahead with a copy of pos, so asking does not move the reading position.
  unsigned int p = pos;
  while (p < size && IsSpace(data[p])) ++p;
  return p >= size;
}

bool CKeywordReader::NextWord(char* out, unsigned int outSize) {
  const char* start;
  unsigned int length;
  if (!NextToken(start, length)) {
    if (outSize) out[0] = '\0';
    return false;
  }
  if (outSize) {
    const unsigned int n = length < outSize - 1 ? length : outSize - 1;
    std::memcpy(out, start, n);
    out[n] = '\0';
  }
  return true;
}

bool CKeywordReader::ReadFloat(float& value) {
  const char* start;
  unsigned int length;
  // The length limit keeps the word and its terminator within the 401 bytes of text.
  if (!NextToken(start, length) || length > 400 || !IsDecimal(start, start + length, true, true)) return false;
  char text[401];
  std::memcpy(text, start, length);
  text[length] = '\0';
  const double d = std::strtod(text, nullptr);
  const float f = static_cast<float>(d);
  // "1e39" fits a double but becomes infinity as a float, so it is refused here.
  if (!std::isfinite(f)) return false;
  value = f;
  return true;
}

bool CKeywordReader::ReadInt(int32_t& value) {
  const char* start;
  unsigned int length;
  if (!NextToken(start, length) || length > 30 || !IsDecimal(start, start + length, true, false)) return false;
  char text[31];
  std::memcpy(text, start, length);
  text[length] = '\0';
  errno = 0;
  const long long v = std::strtoll(text, nullptr, 10);
  // errno catches numbers too long for 64 bits; the limits catch the rest, such as 2147483648.
  if (errno || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool CKeywordReader::ReadUnsigned(uint32_t& value) {
  const char* start;
  unsigned int length;
  // Signs are refused because strtoull would accept "-1" and wrap it to a huge value.
  if (!NextToken(start, length) || length > 30 || !IsDecimal(start, start + length, false, false)) return false;
  char text[31];
  std::memcpy(text, start, length);
  text[length] = '\0';
  errno = 0;
  const unsigned long long v = std::strtoull(text, nullptr, 10);
  if (errno || v > std::numeric_limits<uint32_t>::max()) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

void CKeywordReader::RestOfLine(char* out, unsigned int outSize) {
  unsigned int n = 0;
  while (pos < size && data[pos] != '\n') {
    // Written as n + 1 so that an outSize of 0 stores nothing instead of wrapping around.
    if (n + 1 < outSize) out[n++] = data[pos];
    ++pos;
  }
  if (pos < size) ++pos;  // the line feed
  if (outSize) out[n] = '\0';
}
