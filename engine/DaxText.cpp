// The host's bitmap font: a 16 x 16 glyph texture and its width table.
#include "DaxText.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "DaxCore.h"
#include "DaxNumberText.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"

namespace {

// Width of one glyph, its cell less both trims scaled to size, in double precision: callers round
// it to float once (a glyph) or with the running sum (a text).
double GlyphWidth(float left, float right, float size) { return (1.0 - (double(left) + right) * 16.0) * size; }

// Glyphs and texts advance 20 percent wider than they are drawn.
float Widened(float width) { return float(double(width) * double(1.2f)); }

// A failed width table: an owned box with the exclamation icon and a log line.
void ReportWidthFailure(const char* text) {
  g_core->engineLog.Msg(text, "Critical error", MB_ICONEXCLAMATION);
  g_core->engineLog << text << "!!!\n\n";
}

// Number texts as the log writes them.
struct CNumberText {
  char text[kDaxNumberTextSize];
};
// Returned by value, so the characters live only until the end of the full expression that calls
// TextOf. Pass .text straight into a call; do not keep the pointer past that statement.
CNumberText TextOf(float value) {
  CNumberText t;
  DaxFormatGeneral(value, 8, t.text, sizeof t.text);
  return t;
}
CNumberText TextOf(int value) {
  CNumberText t;
  std::snprintf(t.text, sizeof t.text, "%d", value);
  return t;
}
CNumberText TextOf(unsigned int value) {
  CNumberText t;
  std::snprintf(t.text, sizeof t.text, "%u", value);
  return t;
}

}  // namespace

bool CDaxText::LoadFontFile(const char* file, const char* pack) {
  fontSlot = g_core->texMan->Add(file, false, pack);
  return fontSlot != -1;
}

bool CDaxText::LoadFontWidthFile(const char* file, const char* pack) {
  const char* name = file ? file : "";
  char text[600];
  if (!pack) {
    uint64_t size = 0;
    std::FILE* in = file && Win32_RegularFileSize(file, &size) ? std::fopen(file, "rb") : nullptr;
    if (!in) {
      std::snprintf(text, sizeof text, "Error: CDaxText: Cannot load %s.", name);
      ReportWidthFailure(text);
      return false;
    }
    // A shorter file fills only the front of the table.
    const std::size_t read = std::fread(trim, 1, sizeof trim, in);
    (void)read;
    std::fclose(in);
    return true;
  }
  CDaxPackMan* packMan = g_core->packMan;
  // The checks run left to right: the pack has to be loaded before a file can be looked up in it,
  // and the size and pointer read afterwards refer to the file this call made current.
  if (!packMan || !file || !packMan->LoadPackFile(pack) || !packMan->LoadFileFromPack(file)) {
    std::snprintf(text, sizeof text, "Error: CDaxText: Cannot load %s from pack %s.", name, pack);
    ReportWidthFailure(text);
    return false;
  }
  std::size_t size = packMan->GetCurrentFileSize();
  // The table holds 256 pairs of 4-byte floats, 2048 bytes; a larger entry is cut there so the
  // copy cannot run past trim. A 100-byte entry sets codes 0 to 11 and the left trim of code 12,
  // and the rest keep their earlier values.
  if (size > sizeof trim) size = sizeof trim;
  std::memcpy(trim, packMan->GetCurrentFilePointer(), size);
  return true;
}

float CDaxText::GetStringWidth(const char* text, float size) {
  float width = 0.0f;
  // Unsigned bytes keep codes above 127 as indexes 128 to 255 instead of negative ones. A null
  // text measures 0. With both trims 1/64 and size 16 a glyph is (1 - 0.5) * 16 = 8 wide, so two
  // of them sum to 16 and come back as about 19.2.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); c && *c; ++c)
    width = static_cast<float>(width + GlyphWidth(trim[*c][0], trim[*c][1], size));
  return Widened(width);
}
float CDaxText::GetStringWidth(float value, float size) { return GetStringWidth(TextOf(value).text, size); }
float CDaxText::GetStringWidth(int value, float size) { return GetStringWidth(TextOf(value).text, size); }
float CDaxText::GetStringWidth(unsigned int value, float size) { return GetStringWidth(TextOf(value).text, size); }

float CDaxText::PrintLetter(float x, float y, unsigned char letter, float size) {
  g_core->texMan->Bind(static_cast<unsigned int>(fontSlot));
  // Undoes the plus one that callers add; letter 0 wraps to code 255. For 'A' the callers pass 66,
  // giving code 65, row 4, column 1: s runs from 0.0625 to 0.125 less the trims, t from 0.75 down
  // to 0.6875.
  const unsigned char code = static_cast<unsigned char>(letter - 1);
  const int row = code / 16;
  const int col = code % 16;
  const float l = trim[code][0];
  const float r = trim[code][1];
  const float s0 = col / 16.0f + l;
  const float s1 = (col + 1) / 16.0f - r;
  const float t0 = 1.0f - row / 16.0f;
  const float t1 = 1.0f - (row + 1) / 16.0f;
  const float w = static_cast<float>(GlyphWidth(l, r, size));

  glBegin(GL_QUADS);
  glTexCoord2f(s0, t0);
  glVertex2f(x, y);
  glTexCoord2f(s1, t0);
  glVertex2f(x + w, y);
  glTexCoord2f(s1, t1);
  glVertex2f(x + w, y + size);
  glTexCoord2f(s0, t1);
  glVertex2f(x, y + size);
  glEnd();
  return Widened(w);
}

void CDaxText::PrintString(float x, float y, const char* text, float size, unsigned char align) {
  if (!text) return;
  float pos = x;
  // The measured width includes the extra 20 percent after the last glyph, so alignment counts
  // that gap too. A width of 19.2 at x = 100 starts at 90.4 when centred and at 80.8 when
  // right-aligned.
  if (align == 1) pos = x - GetStringWidth(text, size) / 2.0f;
  if (align == 2) pos = x - GetStringWidth(text, size);
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    pos = pos + PrintLetter(pos, y, static_cast<unsigned char>(*c + 1), size);
}
void CDaxText::PrintString(float x, float y, float value, float size, unsigned char align) {
  PrintString(x, y, TextOf(value).text, size, align);
}
void CDaxText::PrintString(float x, float y, int value, float size, unsigned char align) {
  PrintString(x, y, TextOf(value).text, size, align);
}
void CDaxText::PrintString(float x, float y, unsigned int value, float size, unsigned char align) {
  PrintString(x, y, TextOf(value).text, size, align);
}

void CDaxText::PrintText(float x, float y, const char* text, float size) {
  float pos = x;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); c && *c; ++c) {
    // The break byte is matched as an unsigned value and draws nothing. PrintString and
    // GetStringWidth give it no special meaning and treat it as a glyph.
    if (*c == 0xAE) {
      pos = x;
      y = y + size;
    } else {
      pos = pos + PrintLetter(pos, y, static_cast<unsigned char>(*c + 1), size);
    }
  }
}
