// The host's bitmap font: a 16 x 16 glyph texture and its width table.
#pragma once

#include "DaxExport.h"

// Plain data without a constructor: it lives zero-initialised inside the video object and is usable
// once the glyph texture and the width table are loaded.
class DAX_API CDaxText {
 public:
  float trim[256][2];  // left and right trim per character code, fractions of the texture width
  int fontSlot;        // texture slot of the glyph image, -1 after a failed load

  // The glyph image from disk (pack null) or from a pack.
  bool LoadFontFile(const char* file, const char* pack);
  // The 2048-byte width table from disk (pack null) or from a pack.
  bool LoadFontWidthFile(const char* file, const char* pack);

  float GetStringWidth(const char* text, float size);
  float GetStringWidth(float value, float size);
  float GetStringWidth(int value, float size);
  float GetStringWidth(unsigned int value, float size);

  // letter is the character code plus one, modulo 256; returns the advance to the next glyph.
  float PrintLetter(float x, float y, unsigned char letter, float size);

  // One line; align 0 left end at x, 1 centred on x, 2 right end at x, anything else as 0.
  void PrintString(float x, float y, const char* text, float size, unsigned char align);
  void PrintString(float x, float y, float value, float size, unsigned char align);
  void PrintString(float x, float y, int value, float size, unsigned char align);
  void PrintString(float x, float y, unsigned int value, float size, unsigned char align);

  // Several lines, left-aligned at x; the byte 0xAE breaks the line.
  void PrintText(float x, float y, const char* text, float size);
};
