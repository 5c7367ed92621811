// A content source read line by line: keyword lines, the language lines under them, raw blocks.
#include "SourceFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Cp1252.h"

namespace {

// Turns the text of a content source into keyword lines that other readers walk, and supplies the
// helpers those readers share for numbers, names and texts. Parse hangs each language line on the
// keyword line last read, so the order of lines in the source carries meaning. The texts stay
// UTF-8 until SourceTextBytes converts one language for output and checks its length. Failures
// come back as false, in the parsing and text functions with a "path:line: message" that needs
// path to be set beforehand.
bool IsLanguage(const std::string& word) { return word == "en" || word == "de"; }

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

bool CSourceFile::Parse(const std::string& text, const char* blockKeyword, std::string* error) {
  lines.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  CSourceLine* block = nullptr;  // the block being read
  while (std::getline(in, line)) {
    ++number;
    // Trimming also drops the '\r' of Windows line ends, since ReadTextFile reads in binary mode;
    // raw block lines are trimmed too.
    line = TrimRight(line);
    if (block) {
      // The comparison is with the whole line, so an indented "end" stays part of the block.
      if (line == "end")
        block = nullptr;
      else
        block->raw.push_back(line);
      continue;
    }
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<std::string> words = Words(line);
    if (IsLanguage(words[0])) {
      if (lines.empty()) {
        *error = path + ":" + std::to_string(number) + ": a text line needs a keyword line above it";
        return false;
      }
      // Exactly one separator after the code is dropped, so further blanks belong to the text. For
      // "  en Hi" first is 2, start is 4 and the text begins at 5; a bare "en" gives an empty
      // text.
      const size_t start = first + words[0].size();
      lines.back().texts.push_back({words[0], start < line.size() ? line.substr(start + 1) : std::string()});
      continue;
    }
    lines.push_back({number, words, {}, {}});
    // The pointer into lines stays valid because nothing is added to lines until the block has
    // ended.
    if (blockKeyword && words.size() == 1 && words[0] == blockKeyword) block = &lines.back();
  }
  if (block) {
    *error = Error(*block, "the block has no line \"end\"");
    return false;
  }
  return true;
}

std::string CSourceFile::Error(const CSourceLine& line, const std::string& message) const {
  return path + ":" + std::to_string(line.number) + ": " + message;
}

const CSourceText* CSourceFile::Text(const CSourceLine& line, const std::string& language) {
  for (const CSourceText& t : line.texts)
    if (t.language == language) return &t;
  return nullptr;
}

bool ReadTextFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

bool SourceTextBytes(const std::string& path, const CSourceTexts& texts, const std::string& language, bool lineBreaks,
                     size_t maxBytes, std::string* bytes, std::string* error) {
  const std::string where = path + ":" + std::to_string(texts.line) + ": ";
  const CSourceText* text = nullptr;
  // The search runs to the end, so if a language is given twice the last text wins, whereas
  // CSourceFile::Text returns the first.
  for (const CSourceText& t : texts.texts)
    if (t.language == language) text = &t;
  if (!text) {
    *error = where + "no " + language + " text";
    return false;
  }
  std::string converted, why;
  if (!Utf8ToCp1252(text->text, &converted, &why)) {
    *error = where + language + " text: " + why;
    return false;
  }
  for (char& c : converted) {
    // This must be tested before '|' is replaced, or a typed 0xAE character could not be told from
    // a real line break.
    if (static_cast<unsigned char>(c) == 0xAE) {
      *error = where + language + " text: the byte of the line break; write '|'";
      return false;
    }
    if (c == '|') {
      if (!lineBreaks) {
        *error = where + language + " text: no line breaks here";
        return false;
      }
      c = char(0xAE);
    }
  }
  // The limit counts converted bytes, so an umlaut counts as one although it takes two in UTF-8.
  if (converted.size() > maxBytes) {
    *error = where + language + " text is longer than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  *bytes = converted;
  return true;
}

const char* const kMusicNames[6] = {"story", "game1", "game2", "game3", "game4", "title"};

bool ReadSourceNumber(const std::string& word, float* value) {
  if (word.empty()) return false;
  // The filter keeps out forms strtof would accept, such as "1e5", "inf", "0x10" or a leading '+'.
  // Misplaced signs as in "1-2" pass it and fail below, where strtof stops early; value may be
  // overwritten even then.
  for (char c : word)
    if (!(c == '.' || c == '-' || (c >= '0' && c <= '9'))) return false;
  char* end = nullptr;
  *value = std::strtof(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(*value);
}

bool ReadSourceInt(const std::string& word, int32_t* value) {
  // Nine characters, sign included, keep the result between -99999999 and 999999999, which fits
  // int32_t without an overflow check.
  if (word.empty() || word.size() > 9) return false;
  size_t i = word[0] == '-' ? 1 : 0;
  if (i == word.size()) return false;
  for (; i < word.size(); ++i)
    if (word[i] < '0' || word[i] > '9') return false;
  *value = int32_t(std::strtol(word.c_str(), nullptr, 10));
  return true;
}

std::string FormatSourceNumber(float value) {
  char text[32];
  // The bound keeps the cast to int in range. 12.0 becomes "12" and 2.5 stays "2.5", while
  // 1234.567 is cut to six significant digits, "1234.57".
  if (value == std::floor(value) && std::fabs(value) < 1e9f)
    std::snprintf(text, sizeof text, "%d", int(value));
  else
    std::snprintf(text, sizeof text, "%.6g", double(value));
  return text;
}

int FindSourceName(const char* const* names, int count, const std::string& word) {
  for (int i = 0; i < count; ++i)
    if (word == names[i]) return i;
  return -1;
}

std::string SourceStem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  // The cut is at the first dot, so "a/b.c.txt" gives "b".
  const size_t dot = stem.find('.');
  if (dot != std::string::npos) stem.resize(dot);
  return stem;
}
