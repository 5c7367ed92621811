// Whether the content's texts fit where the game prints them, measured with the font's width table.
#pragma once

#include <string>
#include <vector>

class CContent;

class CTextWidths {
 public:
  // Reads the font-width file (256 pairs of little-endian floats: left and right trim per byte).
  bool Load(const std::string& path);
  // Width of a Windows-1252 text printed at a size, as the font advances over it.
  float Width(const std::string& text, float size) const;

  float trim[256][2];
};

// Every briefing line, radio message line, story text and campaign caption of every language that
// would run off the screen or out of its frame.
void CheckTextFit(const CContent& content, const CTextWidths& widths, std::vector<std::string>* problems);
