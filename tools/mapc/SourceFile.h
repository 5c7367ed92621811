// A content source read line by line: keyword lines, the language lines under them, raw blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A text of one language, written under its keyword line as "en TEXT" or "de TEXT".
struct CSourceText {
  std::string language;
  std::string text;  // UTF-8, as written after the blank behind the language code
};

// One keyword line and what belongs to it.
struct CSourceLine {
  int number;                      // line number in the file, from 1
  std::vector<std::string> words;  // the keyword and its arguments
  std::vector<CSourceText> texts;  // the language lines under it, in file order
  std::vector<std::string> raw;    // for the block keyword: the lines up to "end", verbatim
};

class CSourceFile {
 public:
  // Splits text into keyword lines. Blank lines and lines starting with '#' are skipped, except
  // inside a block: after a line holding only blockKeyword (null for none) every line up to a line
  // "end" is kept raw. False with a message when a language line has no keyword line above it or a
  // block has no end.
  bool Parse(const std::string& text, const char* blockKeyword, std::string* error);
  // "path:line: message", the form of every content error.
  std::string Error(const CSourceLine& line, const std::string& message) const;
  // The text of a language under a line, or null.
  static const CSourceText* Text(const CSourceLine& line, const std::string& language);

  std::string path;
  std::vector<CSourceLine> lines;
};

// The texts under one keyword line, kept with the line they belong to.
struct CSourceTexts {
  std::vector<CSourceText> texts;
  int line = 0;  // 0: no such line was written
};

// The text of a language made Windows-1252, with '|' as the font's line break when lineBreaks is set
// (else a '|' is refused). False with "path:line: message" when it is missing, cannot be converted or
// is longer than maxBytes.
bool SourceTextBytes(const std::string& path, const CSourceTexts& texts, const std::string& language, bool lineBreaks,
                     size_t maxBytes, std::string* bytes, std::string* error);

// A whole word as a plain finite decimal number ("12", "-3.5"); a whole word as an integer.
bool ReadSourceNumber(const std::string& word, float* value);
bool ReadSourceInt(const std::string& word, int32_t* value);
// A number as the game's readers take it: whole numbers without a fraction, others in the "C" form.
std::string FormatSourceNumber(float value);
// The music tracks by the numbers the MUSIC keyword gives them.
extern const char* const kMusicNames[6];

// Index of word in a table of names, -1 when it is not there.
int FindSourceName(const char* const* names, int count, const std::string& word);
// The file name of a path without its folders and its ending ("content/maps/Coast.bkmap" -> "Coast").
std::string SourceStem(const std::string& path);

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string* text);
