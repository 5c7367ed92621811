// Painting helpers of the screen art: noise, fonts, bevelled plates, finishing passes and normal maps.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace screenart {

// The odd multiplier wraps modulo 2^32, so different seeds start the generator at different values
// and nearby seeds land far apart. The same seed fills the same table again.
ArtNoise::ArtNoise(uint32_t seed) : values_(256 * 256) {
  GenRandom random(seed * 2654435761u + 12345u);
  for (float& v : values_) v = random.Range(-1.0f, 1.0f);
}

// Masking wraps both ways, 256 to 0 and -1 to 255, so any coordinate is valid and the noise
// repeats every 256 units.
float ArtNoise::Lattice(int x, int y) const { return values_[size_t(y & 255) * 256 + size_t(x & 255)]; }

// Blends the four lattice values around the point, so the result stays within their range. Floor
// is needed for negative input: -0.25 gives cell -1 and fraction 0.75, where a plain cast would
// give cell 0 and fraction -0.25.
float ArtNoise::At(float x, float y) const {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  // Eases the fraction so that its slope is zero at both ends, which hides the creases along
  // lattice lines. A fraction of 0.25 becomes about 0.156.
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const float a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
  const float c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
  const float top = a + (b - a) * tx;
  const float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// Adds ever finer, weaker layers of At. Dividing by the sum of weights, 0.875 for three octaves,
// keeps the result in the range of a single layer. Needs at least one octave, or it divides zero
// by zero.
float ArtNoise::Fbm(float x, float y, int octaves) const {
  float sum = 0.0f, amp = 0.5f, norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * At(x + 17.3f * float(i), y - 9.1f * float(i));
    norm += amp;
    // A factor slightly off 2, with the offsets above, keeps the lattice points of the layers from
    // lining up.
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// Members are set up in the order the class declares them, not the order here, so surface has to
// stay declared before cr, which is created from it.
ArtCanvas::ArtCanvas(int w, int h) : width(w), height(h), surface(GenNewSurface(w, h)), cr(cairo_create(surface)) {}

// The context holds its own reference to the surface, so both must be released before the pixels
// can be freed.
ArtCanvas::~ArtCanvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

GenImage ArtCanvas::Image() const { return GenFromSurface(surface); }

namespace {

const char* FontFile(ArtFont font) {
  switch (font) {
    case ArtFont::Sans: return "DejaVuSans.ttf";
    case ArtFont::SansBold: return "DejaVuSans-Bold.ttf";
    case ArtFont::CondensedBold: return "DejaVuSansCondensed-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}

// Font faces stay loaded for the whole run of the generator.
cairo_font_face_t* FontFace(ArtFont font) {
  static FT_Library library = nullptr;
  // Indexed by the enum's value, so a new ArtFont entry needs a larger array as well as a case in
  // FontFile.
  static cairo_font_face_t* faces[3] = {};
  const int index = int(font);
  if (faces[index]) return faces[index];
  if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
  if (library) {
    const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + FontFile(font);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
      // The FT_Face isn't released here because the cairo face keeps using it for as long as it
      // lives.
      faces[index] = cairo_ft_font_face_create_for_ft_face(face, 0);
      return faces[index];
    }
  }
  // Used when FreeType or the font file fails to load. The result is cached too, so that font
  // isn't tried again. CondensedBold then becomes ordinary bold, whose widths may differ, so
  // layouts should measure text rather than assume sizes.
  faces[index] = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                            font == ArtFont::Sans ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
  return faces[index];
}

// Adding half before the cut rounds to the nearest value: 99.6 becomes 100. The limits come before
// the cast, since a float outside the byte range can't be converted reliably.
inline uint8_t Clamp8(float v) { return uint8_t(std::min(255.0f, std::max(0.0f, v + 0.5f))); }

}  // namespace

void SetFont(cairo_t* cr, ArtFont font, double size) {
  cairo_set_font_face(cr, FontFace(font));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinting off, glyph shapes and advances scale evenly with size, so measured widths still
  // hold on a scaled canvas such as the title's.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance, not the inked width, so side bearings and trailing spaces count.
  return extents.x_advance;
}

// Align 0 starts at x, 1 centres on it and 2 ends there; y is the baseline. With x = 512 and a
// width of 100 the text starts at 512, 462 or 412. It adds to the current path, so callers clear
// that first when they want the text alone.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, int align) {
  const double w = TextWidth(cr, text);
  const double left = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text.c_str());
}

void DrawText(cairo_t* cr, const std::string& text, double x, double y, int align, double r, double g, double b,
              bool shadow) {
  if (shadow) {
    cairo_new_path(cr);
    TextPath(cr, text, x + 2, y + 2, align);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  TextPath(cr, text, x, y, align);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
}

// Fills each line greedily, measuring with the font set on cr, which must be the one used for
// drawing. Runs of spaces shrink to one.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  size_t i = 0;
  while (i <= text.size()) {
    // One step past the end acts as a space, which flushes the last word without separate code
    // after the loop.
    const char c = i < text.size() ? text[i] : ' ';
    if (c == ' ' || c == '\n') {
      if (!word.empty()) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than the limit still gets a line of its own: the check is skipped while the
        // line is empty, so no word is split or lost.
        if (!line.empty() && TextWidth(cr, candidate) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        word.clear();
      }
      if (c == '\n') {
        // Pushed even when empty, so blank lines survive: "a\n\nb" gives "a", "" and "b". A single
        // newline at the very end adds no extra line.
        lines.push_back(line);
        line.clear();
      }
    } else {
      word += c;
    }
    ++i;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Takes 0xRRGGBB: 0xb8902c splits into 184, 144 and 44, or about 0.72, 0.56 and 0.17.
void SetRGB(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 100 x 20 box with r = 30 gets r = 10 and fully
  // round ends.
  r = std::min(r, std::min(w, h) / 2);
  // Without a new sub-path the first arc would be joined by a line to the current point. Earlier
  // parts of the path stay in it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t rgb, double depth) {
  // The sign of depth picks raised or sunken and its size sets the widths. Zero counts as sunken.
  const double d = std::fabs(depth);
  // Drop shadow for raised plates, dark rim for sunken ones.
  if (depth > 0) {
    RoundedRect(cr, x + d * 0.8, y + d * 1.2, w, h, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
  }
  RoundedRect(cr, x, y, w, h, radius);
  SetRGB(cr, rgb);
  cairo_fill_preserve(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  // A raised plate runs from a white sheen to black at 0.22, a sunken one from clear to black at
  // 0.25.
  const double light = depth > 0 ? 0.18 : 0.0;
  const double dark = depth > 0 ? 0.0 : 0.25;
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, light);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, depth > 0 ? 0.22 : dark);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Edge highlights: lit top-left for raised, lit bottom-right for sunken.
  cairo_set_line_width(cr, std::max(1.0, d * 0.5));
  RoundedRect(cr, x + d * 0.25, y + d * 0.25, w - d * 0.5, h - d * 0.5, radius);
  cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w, y + h);
  const double a = depth > 0 ? 0.45 : 0.0, b = depth > 0 ? 0.0 : 0.35;
  cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, a);
  cairo_pattern_add_color_stop_rgba(edge, 0.5, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(edge, 1, 1, 1, 1, b);
  cairo_set_source(cr, edge);
  cairo_stroke(cr);
  cairo_pattern_destroy(edge);
  RoundedRect(cr, x, y, w, h, radius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Rivets(cairo_t* cr, double x, double y, double w, double h, double inset, double spacing) {
  auto rivet = [cr](double cx, double cy) {
    cairo_arc(cr, cx + 0.8, cy + 1.0, 2.6, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 0.8, cy - 0.8, 0.3, cx, cy, 2.6);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.86, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.32, 0.34, 0.35);
    cairo_arc(cr, cx, cy, 2.4, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  // Rounding down makes spacing a minimum, and the rivets spread evenly to reach both ends: 476 at
  // 60 gives seven gaps of 68. At least one gap is kept, as the count is divided by below.
  const int nx = std::max(1, int((w - 2 * inset) / spacing));
  const int ny = std::max(1, int((h - 2 * inset) / spacing));
  for (int i = 0; i <= nx; ++i) {
    const double cx = x + inset + (w - 2 * inset) * i / nx;
    rivet(cx, y + inset);
    rivet(cx, y + h - inset);
  }
  // Skips the first and last positions, since the rows above already placed the corner rivets.
  for (int j = 1; j < ny; ++j) {
    const double cy = y + inset + (h - 2 * inset) * j / ny;
    rivet(x + inset, cy);
    rivet(x + w - inset, cy);
  }
}

// Stencilled metal lettering with a dark rim, for the title and the results header.
void MetalText(cairo_t* cr, const std::string& text, double x, double y, double size, double outline, int align) {
  SetFont(cr, ArtFont::CondensedBold, size);
  cairo_new_path(cr);
  TextPath(cr, text, x + size * 0.05, y + size * 0.07, align);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_fill(cr);
  cairo_new_path(cr);
  TextPath(cr, text, x, y, align);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.07);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke is centred on the outline and the fill then covers its inner half, so an outline of
  // 7 shows as 3.5. The path is kept for that fill.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.9, 0.78);
  // The close stops at 0.48 and 0.52 make a sharp change of tone halfway up the letters, like a
  // horizon reflected in metal.
  cairo_pattern_add_color_stop_rgb(p, 0.48, 0.72, 0.66, 0.48);
  cairo_pattern_add_color_stop_rgb(p, 0.52, 0.55, 0.5, 0.34);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.63, 0.44);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Scratches across the letters keep the stencil look.
  cairo_save(cr);
  TextPath(cr, text, x, y, align);
  // Limits the scratches to the letters. The restore at the end lifts the clip; without it later
  // drawing would be cut to this text.
  cairo_clip(cr);
  // The seed depends only on text length and size, so every run gives the same scratches:
  // "BULWARK" at 132 gives 349.
  GenRandom random(uint32_t(text.size() * 31 + size));
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i < 40; ++i) {
    // Covers six sizes to either side of x, which suits centred text. Scratches that miss the
    // letters are clipped away.
    const double sx = x - size * 6 + random.Unit() * size * 12, sy = y - random.Unit() * size * 0.8;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + random.Range(-20, 20), sy + random.Range(-4, 4));
  }
  cairo_set_source_rgba(cr, 0.25, 0.22, 0.15, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Hazard stripes along a bar.
void HazardBar(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetRGB(cr, 0xb8902c);
  cairo_paint(cr);
  // Stripes are h wide with gaps of h, slanted at 45 degrees. Starting at x - h fills the left
  // corner, and the clip trims the ends. h must be above zero, or s never advances.
  for (double s = x - h; s < x + w + h; s += 2 * h) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + h, y);
    cairo_line_to(cr, s + 2 * h, y);
    cairo_line_to(cr, s + h, y + h);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.1);
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore, so the clip doesn't cut off the outer half of the line.
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void PaintGrain(GenImage& image, uint32_t seed, float strength, float scale) {
  ArtNoise coarse(seed), fine(seed + 101);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t* p = image.At(x, y);
      // Streaks slanted like brush strokes plus a little fine speckle.
      const float u = (x + 0.6f * y) / scale, v = (y - 0.3f * x) / (scale * 3.0f);
      const float stroke = coarse.Fbm(u, v, 3);
      const float speck = fine.At(x * 0.7f, y * 0.7f) * 0.35f;
      // Multiplying leaves black black and keeps hues. With strength 0.1 the factor stays within
      // 0.865 and 1.135, and alpha isn't touched.
      const float k = 1.0f + strength * (stroke + speck);
      for (int c = 0; c < 3; ++c) p[c] = Clamp8(p[c] * k);
    }
  }
}

void Vignette(GenImage& image, float strength) {
  const float cx = image.width * 0.5f, cy = image.height * 0.5f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float dx = (x - cx) / cx, dy = (y - cy) / cy;
      // Divided by the square root of 2 so that the corners reach 1. With strength 0.4 they drop
      // to 0.6 of their brightness, and the middle of each side, where r * r is 0.5, to 0.8.
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 1.41421f);
      const float k = 1.0f - strength * r * r;
      uint8_t* p = image.At(x, y);
      for (int c = 0; c < 3; ++c) p[c] = Clamp8(p[c] * k);
    }
  }
}

GenImage FlipVertical(const GenImage& image) {
  GenImage out(image.width, image.height);
  const size_t row = size_t(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::copy_n(&image.rgba[size_t(y) * row], row, &out.rgba[size_t(image.height - 1 - y) * row]);
  return out;
}

GenImage Resize(const GenImage& image, int width, int height) {
  GenImage out(width, height);
  for (int y = 0; y < height; ++y) {
    // Maps pixel centres to pixel centres: going from 4 rows to 2, row 0 reads at 0.5 and mixes
    // source rows 0 and 1 equally. When enlarging, the first rows would fall below 0, so they are
    // held at the edge. Each output pixel reads at most four source pixels, whatever the ratio.
    const float sy = std::max(0.0f, (y + 0.5f) * image.height / height - 0.5f);
    const int y0 = std::min(int(sy), image.height - 1), y1 = std::min(y0 + 1, image.height - 1);
    const float fy = sy - y0;
    for (int x = 0; x < width; ++x) {
      const float sx = std::max(0.0f, (x + 0.5f) * image.width / width - 0.5f);
      const int x0 = std::min(int(sx), image.width - 1), x1 = std::min(x0 + 1, image.width - 1);
      const float fx = sx - x0;
      for (int c = 0; c < 4; ++c) {
        const float top = image.At(x0, y0)[c] * (1 - fx) + image.At(x1, y0)[c] * fx;
        const float bottom = image.At(x0, y1)[c] * (1 - fx) + image.At(x1, y1)[c] * fx;
        out.At(x, y)[c] = Clamp8(top * (1 - fy) + bottom * fy);
      }
    }
  }
  return out;
}

std::vector<float> HeightFromPicture(const GenImage& image, int blurRadius) {
  const int w = image.width, h = image.height;
  std::vector<float> height(size_t(w) * h), tmp(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = image.At(x, y);
      height[size_t(y) * w + x] = (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
    }
  // Two passes of a separable box blur, edges clamped.
  for (int pass = 0; pass < 2 && blurRadius > 0; ++pass) {
    // Rows go into tmp and columns come back into height. Blurring in place would feed already
    // blurred values into later sums.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        // Clamping repeats the edge pixel, so the divisor stays the same near the border and edges
        // don't darken.
        for (int k = -blurRadius; k <= blurRadius; ++k) sum += height[size_t(y) * w + std::clamp(x + k, 0, w - 1)];
        tmp[size_t(y) * w + x] = sum / (2 * blurRadius + 1);
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -blurRadius; k <= blurRadius; ++k) sum += tmp[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
        height[size_t(y) * w + x] = sum / (2 * blurRadius + 1);
      }
  }
  // Even out the relief between dark, calm pictures and busy ones.
  double sum = 0, sumSq = 0;
  for (float v : height) {
    sum += v;
    sumSq += double(v) * v;
  }
  const double mean = sum / height.size();
  // The floor keeps a flat picture from dividing by zero; its heights then stay at about 0.5.
  const double deviation = std::sqrt(std::max(1e-8, sumSq / height.size() - mean * mean));
  // Brings each picture to a mean of 0.5 and a deviation of 0.15, so one with 0.05 has its
  // contrast tripled. Values may leave 0 to 1, which is fine for NormalMap because it uses only
  // differences.
  for (float& v : height) v = float(0.5 + (v - mean) * (0.15 / deviation));
  return height;
}

GenImage NormalMap(const std::vector<float>& height, int width, int height_, float strength) {
  GenImage out(width, height_);
  auto at = [&](int x, int y) {
    return height[size_t(std::clamp(y, 0, height_ - 1)) * width + std::clamp(x, 0, width - 1)];
  };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width; ++x) {
      // Slope from the neighbours on both sides. At a border the clamped lookup returns the pixel
      // itself, which halves the slope there.
      const float dx = (at(x + 1, y) - at(x - 1, y)) * 0.5f * strength;
      const float dyDown = (at(x, y + 1) - at(x, y - 1)) * 0.5f * strength;
      // Rows grow downwards; the normal's y points to the image top.
      float nx = -dx, ny = dyDown, nz = 1.0f;
      // nz starts at 1, so the length is at least 1 and the divisions are always valid.
      const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= len;
      ny /= len;
      nz /= len;
      uint8_t* p = out.At(x, y);
      // Maps -1 to 1 onto 0 to 255: flat ground gives 128, 128, 255, and a slope of 1 to the right
      // gives 37, 128, 218.
      p[0] = Clamp8((nx * 0.5f + 0.5f) * 255.0f);
      p[1] = Clamp8((ny * 0.5f + 0.5f) * 255.0f);
      p[2] = Clamp8((nz * 0.5f + 0.5f) * 255.0f);
      p[3] = 255;
    }
  return out;
}

void AddBackground(GenSink& sink, const std::string& stem, const GenImage& picture, float strength) {
  sink.AddImage(GenPack::Graphics, stem + ".jpg", picture, false);
  // A blur radius of 1 takes out single-pixel noise, which the slopes would otherwise turn into a
  // rough surface.
  const std::vector<float> height = HeightFromPicture(picture, 1);
  sink.AddImage(GenPack::Graphics, stem + "_bump.jpg", NormalMap(height, picture.width, picture.height, strength),
                false);
}

}  // namespace screenart
