// The bitmap font: 256 Windows-1252 glyphs rendered from DejaVu Sans Bold into a 16 x 16 grid, and their trims.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DataGen.h"

namespace {

const char kFontPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const int kCell = 32;             // pixels per grid cell
const int kSize = kCell * 16;     // texture side
const float kOutline = 1.25f;     // dark rim around each glyph, pixels
const float kMargin = 0.5f;       // kept beside the ink when trimming, pixels
const int kInk = 40;              // alpha from which a pixel counts as ink when trimming
const float kBlankWidth = 8.0f;   // width of the space and of codes without a glyph, pixels

// Unicode of each Windows-1252 byte from 0x80 to 0x9F; 0 where the code page leaves it undefined.
const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t UnicodeOf(int code) {
  if (code < 0x20 || code == 0x7F) return 0;
  if (code >= 0x80 && code < 0xA0) return kHigh[code - 0x80];
  return uint32_t(code);
}

// Coverage of one glyph in a cell, 0..1, row 0 at the top.
struct Cell {
  float cover[kCell][kCell];
};

// Renders a glyph centred in its cell on a shared baseline; shrinks glyphs too wide for the cell.
bool RenderGlyph(FT_Face face, uint32_t unicode, int pixelSize, int baseline, Cell* cell) {
  std::memset(cell, 0, sizeof *cell);
  if (!FT_Get_Char_Index(face, unicode)) return false;
  const int room = kCell - 2 * int(std::ceil(kOutline + kMargin));
  for (int size = pixelSize; size >= 8; size -= 2) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
    if (FT_Load_Char(face, unicode, FT_LOAD_RENDER)) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (int(bm.width) > room && size > 8) continue;
    const int left = (kCell - int(bm.width)) / 2;
    const int top = baseline - face->glyph->bitmap_top;
    for (int y = 0; y < int(bm.rows); ++y) {
      for (int x = 0; x < int(bm.width); ++x) {
        const int cx = left + x, cy = top + y;
        if (cx < 0 || cy < 0 || cx >= kCell || cy >= kCell) continue;
        cell->cover[cy][cx] = bm.buffer[y * bm.pitch + x] / 255.0f;
      }
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    return bm.width > 0;
  }
  return false;
}

// White fill with a soft top-to-bottom shade over a dark rim: stays readable on busy backgrounds once tinted.
void PaintCell(const Cell& cell, GenImage& image, int col, int row) {
  const int reach = int(std::ceil(kOutline));
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      float rim = 0.0f;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= kCell || sy >= kCell) continue;
          const float d = std::sqrt(float(dx * dx + dy * dy));
          const float weight = std::clamp(kOutline + 0.5f - d, 0.0f, 1.0f);
          rim = std::max(rim, cell.cover[sy][sx] * weight);
        }
      }
      rim *= 0.8f;
      const float fill = cell.cover[y][x];
      const float alpha = fill + rim * (1.0f - fill);
      const float shade = 1.0f - 0.16f * float(y) / kCell;
      const float value = alpha > 0.0f ? fill * shade / alpha : 0.0f;
      uint8_t* p = image.At(col * kCell + x, row * kCell + y);
      const uint8_t v = uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
      p[0] = p[1] = p[2] = v;
      p[3] = uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    }
  }
}

void PutFloat(std::string& out, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  for (int i = 0; i < 4; ++i) out.push_back(char((bits >> (8 * i)) & 0xFF));
}

// Bilinear sample of the font image at pixel coordinates (u, v).
void Sample(const GenImage& image, float u, float v, float out[4]) {
  const float x = std::clamp(u - 0.5f, 0.0f, float(image.width - 1));
  const float y = std::clamp(v - 0.5f, 0.0f, float(image.height - 1));
  const int x0 = int(x), y0 = int(y);
  const int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
  const float fx = x - x0, fy = y - y0;
  for (int c = 0; c < 4; ++c) {
    const float top = image.At(x0, y0)[c] * (1 - fx) + image.At(x1, y0)[c] * fx;
    const float bottom = image.At(x0, y1)[c] * (1 - fx) + image.At(x1, y1)[c] * fx;
    out[c] = (top * (1 - fy) + bottom * fy) / 255.0f;
  }
}

// Sets a line of Windows-1252 text as the engine's font printing does (trimmed cells, advance 1.2 x width).
void PrintLine(GenImage& page, const GenImage& font, const float trim[256][2], const char* text, float x, float y,
               float size, const float colour[3]) {
  for (const char* p = text; *p; ++p) {
    const unsigned char code = static_cast<unsigned char>(*p);
    const float l = trim[code][0], r = trim[code][1];
    const float w = (1 - (l + r) * 16) * size;
    const float s0 = ((code % 16) / 16.0f + l) * kSize, s1 = ((code % 16 + 1) / 16.0f - r) * kSize;
    const float t0 = (code / 16) * float(kCell);
    for (int py = int(y); py < int(y + size) && py < page.height; ++py) {
      for (int px = int(x); px < int(x + w) && px < page.width; ++px) {
        float texel[4];
        Sample(font, s0 + (px + 0.5f - x) / w * (s1 - s0), t0 + (py + 0.5f - y) / size * kCell, texel);
        uint8_t* d = page.At(px, py);
        for (int c = 0; c < 3; ++c)
          d[c] = uint8_t(std::lround(d[c] * (1 - texel[3]) + 255 * texel[c] * colour[c] * texel[3]));
      }
    }
    x += w * 1.2f;
  }
}

// A page of sample lines over a field-green backdrop, for the review sheet.
GenImage SampleText(const GenImage& font, const float trim[256][2]) {
  GenImage page(512, 256);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      uint8_t* p = page.At(x, y);
      const bool stripe = (x / 64 + y / 64) % 2;
      p[0] = stripe ? 64 : 92;
      p[1] = stripe ? 78 : 104;
      p[2] = stripe ? 52 : 70;
      p[3] = 255;
    }
  }
  const float yellow[3] = {1.0f, 1.0f, 0.1f}, red[3] = {0.8f, 0.2f, 0.1f}, white[3] = {1, 1, 1};
  PrintLine(page, font, trim, "Start new campaign", 12, 10, 32, yellow);
  PrintLine(page, font, trim, "Zur\374ck zum Hauptmen\374", 12, 50, 32, red);
  PrintLine(page, font, trim, "Cash: 12500 $   Wave 3/10   HQ 87%", 12, 96, 20, white);
  PrintLine(page, font, trim, "Geb\344ude gr\366\337er \326l \304rger \334bung", 12, 124, 20, white);
  PrintLine(page, font, trim, "The quick brown fox jumps over the lazy dog.", 12, 156, 16, yellow);
  PrintLine(page, font, trim, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 !?()", 12, 180, 16, white);
  PrintLine(page, font, trim, "Small print at size twelve: turrets, mines, strikes", 12, 204, 12, white);
  return page;
}

}  // namespace

void MakeFontAndText(GenSink& sink) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library)) {
    sink.Fail("FreeType does not start");
    return;
  }
  if (FT_New_Face(library, kFontPath, 0, &face)) {
    sink.Fail(std::string("cannot open the font ") + kFontPath + " (package fonts-dejavu-core)");
    FT_Done_FreeType(library);
    return;
  }

  // The largest size at which accented capitals and descenders both fit the cell with their rim.
  const int pad = int(std::ceil(kOutline));
  int pixelSize = 30, baseline = 0;
  for (; pixelSize > 10; --pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    int above = 0, below = 0;
    for (uint32_t u : {0xC4u, 0xC9u, 0xD6u, uint32_t('g'), uint32_t('j'), uint32_t('y'), uint32_t('Q'), uint32_t('p')}) {
      if (FT_Load_Char(face, u, FT_LOAD_RENDER)) continue;
      above = std::max(above, face->glyph->bitmap_top);
      below = std::max(below, int(face->glyph->bitmap.rows) - face->glyph->bitmap_top);
    }
    if (above + below + 2 * pad <= kCell) {
      baseline = pad + above + (kCell - 2 * pad - above - below) / 2;
      break;
    }
  }
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));

  GenImage image(kSize, kSize);
  std::string widths;
  Cell cell;
  for (int code = 0; code < 256; ++code) {
    const int col = code % 16, row = code / 16;
    const uint32_t unicode = UnicodeOf(code);
    float left = (kCell - kBlankWidth) / 2, right = left;
    if (unicode && unicode != 0x20 && unicode != 0xA0 && RenderGlyph(face, unicode, pixelSize, baseline, &cell)) {
      PaintCell(cell, image, col, row);
      int inkLeft = kCell, inkRight = -1;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          if (image.At(col * kCell + x, row * kCell + y)[3] < kInk) continue;
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
      }
      if (inkRight >= inkLeft) {
        left = std::max(0.0f, inkLeft - kMargin);
        right = std::max(0.0f, kCell - 1 - inkRight - kMargin);
      }
    }
    PutFloat(widths, left / kSize);
    PutFloat(widths, right / kSize);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  sink.AddImage(GenPack::Graphics, "Font01.tga", image, true);
  float trim[256][2];
  std::memcpy(trim, widths.data(), sizeof trim);
  sink.AddPreview("Font01.tga set as the game prints it", SampleText(image, trim));
  sink.AddBytes(GenPack::Loose, "data/Fontwidth_std.fwf", widths);
}
