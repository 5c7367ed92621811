// The world art module: noise, blending and shadow helpers, and the entry that makes every world image.
#include "WorldArt.h"

#include <algorithm>
#include <cmath>

// Runs the seven art makers in turn on one sink and supplies the tools they draw with. A painted
// sprite goes through WaPaint: a Cairo painter fills a surface, the surface becomes a GenImage,
// grain is added, and a second run of the painter can serve as the caster of a blurred shadow laid
// underneath. Art computed per pixel uses the noise functions, WaPut and WaStrip instead. Pixels
// are stored with straight alpha, and only the blur premultiplies them for its own work. Variation
// comes from WaHash and explicit seeds, so equal input gives equal noise.
void MakeWorldArt(GenSink& sink) {
  WaMakeTiles(sink);
  WaMakeWater(sink);
  WaMakeObjects(sink);
  WaMakeEnemies(sink);
  WaMakeTurrets(sink);
  WaMakeShots(sink);
  WaMakeEffects(sink);
}

float WaHash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x85ebca6bu;
  h ^= h >> 16;
  h *= 0xc2b2ae35u;
  h ^= h >> 15;
  // A float holds 24-bit integers exactly, so keeping 24 bits means the quotient cannot round up
  // to 1.
  return float(h & 0xFFFFFF) / float(0x1000000);
}

float WaNoise(float x, float y, float size, int period, uint32_t seed) {
  // Pixels become lattice units: x 24 with size 64 and period 4 gives 1.5, halfway between points
  // 1 and 2.
  const float fx = x / size * period, fy = y / size * period;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const int x0 = int(x0f), y0 = int(y0f);
  float tx = fx - x0f, ty = fy - y0f;
  // The smoothstep has zero slope at both ends, which hides creases along the lattice lines.
  tx = tx * tx * (3.f - 2.f * tx);
  ty = ty * ty * (3.f - 2.f * ty);
  // The remainder of a negative number is negative in C++, hence the second step: with period 4,
  // -1 becomes 3, the same point that precedes 4, so opposite edges meet.
  auto wrap = [period](int v) { return ((v % period) + period) % period; };
  const float a = WaHash(wrap(x0), wrap(y0), seed), b = WaHash(wrap(x0 + 1), wrap(y0), seed);
  const float c = WaHash(wrap(x0), wrap(y0 + 1), seed), d = WaHash(wrap(x0 + 1), wrap(y0 + 1), seed);
  return WaMix(WaMix(a, b, tx), WaMix(c, d, tx), ty);
}

float WaFbm(float x, float y, float size, int period, int octaves, uint32_t seed) {
  float sum = 0.f, weight = 0.5f, total = 0.f;
  for (int i = 0; i < octaves; ++i) {
    // Doubling a whole period keeps every octave periodic over the same size; the seed shift keeps
    // the octaves from sharing a pattern.
    sum += weight * WaNoise(x, y, size, period << i, seed + 977u * i);
    total += weight;
    weight *= 0.5f;
  }
  // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875, and dividing by that restores the 0 to 1
  // range. At least one octave is needed.
  return sum / total;
}

void WaPut(GenImage& img, int x, int y, WaRgb c, float a) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  uint8_t* p = img.At(x, y);
  p[0] = uint8_t(std::lround(WaClamp01(c.r) * 255.f));
  p[1] = uint8_t(std::lround(WaClamp01(c.g) * 255.f));
  p[2] = uint8_t(std::lround(WaClamp01(c.b) * 255.f));
  p[3] = uint8_t(std::lround(WaClamp01(a) * 255.f));
}

// Has no range check of its own, unlike WaPut, so callers pass coordinates inside the image.
WaRgb WaGet(const GenImage& img, int x, int y, float* alpha) {
  const uint8_t* p = img.At(x, y);
  if (alpha) *alpha = p[3] / 255.f;
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
}

void WaOver(GenImage& dst, const GenImage& src, int ox, int oy) {
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      const int dx = x + ox, dy = y + oy;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      float sa, da;
      const WaRgb s = WaGet(src, x, y, &sa);
      const WaRgb d = WaGet(dst, dx, dy, &da);
      const float a = sa + da * (1.f - sa);
      if (a <= 0.f) continue;
      // Straight alpha needs the colours weighted by their share of the result: half over half
      // gives a = 0.75, ks = 2/3 and kd = 1/3.
      const float ks = sa / a, kd = da * (1.f - sa) / a;
      WaPut(dst, dx, dy, {s.r * ks + d.r * kd, s.g * ks + d.g * kd, s.b * ks + d.b * kd}, a);
    }
  }
}

GenImage WaStrip(const std::vector<GenImage>& cells) {
  if (cells.empty()) return GenImage();
  GenImage out(cells[0].width * int(cells.size()), cells[0].height);
  for (size_t i = 0; i < cells.size(); ++i) WaOver(out, cells[i], int(i) * cells[0].width, 0);
  return out;
}

void WaBlur(GenImage& img, int radius) {
  if (radius <= 0) return;
  const int w = img.width, h = img.height;
  std::vector<float> buf(size_t(w) * h * 4), tmp(size_t(w) * h * 4);
  for (int i = 0; i < w * h; ++i) {
    const float a = img.rgba[i * 4 + 3] / 255.f;
    // Premultiplying keeps the hidden colour of transparent pixels from bleeding into visible
    // edges.
    for (int c = 0; c < 3; ++c) buf[i * 4 + c] = img.rgba[i * 4 + c] / 255.f * a;
    buf[i * 4 + 3] = a;
  }
  for (int pass = 0; pass < 2; ++pass) {
    const bool horizontal = pass == 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float s[4] = {0, 0, 0, 0};
        for (int k = -radius; k <= radius; ++k) {
          const int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          for (int c = 0; c < 4; ++c) s[c] += buf[(size_t(sy) * w + sx) * 4 + c];
        }
        // Samples beyond the border were skipped but still count in the divisor, as if
        // transparent: with radius 1, the corner of an opaque image drops to 2/3, then to 4/9
        // after the second pass.
        for (int c = 0; c < 4; ++c) tmp[(size_t(y) * w + x) * 4 + c] = s[c] / float(2 * radius + 1);
      }
    }
    buf.swap(tmp);
  }
  for (int i = 0; i < w * h; ++i) {
    const float a = buf[i * 4 + 3];
    for (int c = 0; c < 3; ++c) img.rgba[i * 4 + c] = uint8_t(std::lround(WaClamp01(a > 0 ? buf[i * 4 + c] / a : 0) * 255.f));
    img.rgba[i * 4 + 3] = uint8_t(std::lround(WaClamp01(a) * 255.f));
  }
}

void WaAddShadow(GenImage& img, const GenImage& caster, int dx, int dy, int blur, float opacity) {
  GenImage shadow(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const int sx = x - dx, sy = y - dy;
      // The caster is tested against the size of img, so both must have equal dimensions.
      if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
      shadow.At(x, y)[3] = uint8_t(caster.At(sx, sy)[3] * opacity);
    }
  WaBlur(shadow, blur);
  WaOver(shadow, img, 0, 0);
  img = shadow;
}

void WaGrain(GenImage& img, float amount, uint32_t seed) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float a;
      const WaRgb c = WaGet(img, x, y, &a);
      if (a <= 0.f) continue;
      // Per-pixel noise plus blotches about 4 pixels wide, each within half of amount: 0.10 scales
      // brightness by 0.9 to 1.1.
      const float n = (WaHash(x, y, seed) - 0.5f) * amount + (WaNoise(float(x), float(y), 64.f, 16, seed + 5) - 0.5f) * amount;
      WaPut(img, x, y, {c.r * (1 + n), c.g * (1 + n), c.b * (1 + n)}, a);
    }
}

namespace {

bool gPaintingShadow = false;

GenImage PaintOnce(int width, int height, const WaPainter& paint) {
  cairo_surface_t* s = GenNewSurface(width, height);
  cairo_t* cr = cairo_create(s);
  // Both axes scale by the width, so a 32 x 64 sprite spans 100 units across and 200 down.
  cairo_scale(cr, width / 100.0, width / 100.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint(cr);
  cairo_destroy(cr);
  GenImage img = GenFromSurface(s);
  cairo_surface_destroy(s);
  return img;
}

}  // namespace

bool WaPaintingShadow() { return gPaintingShadow; }

GenImage WaPaint(int width, int height, const WaPainter& paint, uint32_t seed, float shadow, WaShadow kind) {
  GenImage img = PaintOnce(width, height, paint);
  WaGrain(img, 0.10f, seed);
  if (shadow > 0.f) {
    gPaintingShadow = true;
    // The painter runs twice and must draw the same shape each time, apart from what it omits
    // while the flag is set.
    const GenImage caster = PaintOnce(width, height, paint);
    gPaintingShadow = false;
    // Width 64 with shadow 0.04 gives d = 3; a drop shadow then moves 3 right and 4 down with blur
    // radius 2.
    const int d = std::max(1, int(std::lround(width * shadow)));
    if (kind == WaShadow::kDrop) WaAddShadow(img, caster, d, d + d / 3, std::max(1, width / 48 + d / 3), 0.45f);
    else WaAddShadow(img, caster, 0, 0, d, 0.5f);
  }
  return img;
}

void WaCircle(cairo_t* cr, double x, double y, double r) {
  // Without a new sub-path, cairo_arc would draw a line from the current point to the circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void WaFillGradient(cairo_t* cr, double x0, double y0, WaRgb c0, double x1, double y1, WaRgb c1, bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, c0.r, c0.g, c0.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c1.r, c1.g, c1.b);
  cairo_set_source(cr, p);
  if (preserve) cairo_fill_preserve(cr);
  else cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(p);
}

void WaDisc(cairo_t* cr, double x, double y, double r, WaRgb hi, WaRgb lo, WaRgb line, double width) {
  WaCircle(cr, x, y, r);
  WaFillGradient(cr, x - r, y - r, hi, x + r, y + r, lo, true);
  WaSource(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void WaRadialGlow(cairo_t* cr, double x, double y, double r, WaRgb c0, double a0, WaRgb c1, double a1) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, a1);
  cairo_set_source(cr, p);
  WaCircle(cr, x, y, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void WaSpokes(cairo_t* cr, double x, double y, double r0, double r1, int count, double start) {
  for (int i = 0; i < count; ++i) {
    // Only builds the path, which the caller strokes; angles are in radians, and 8 spokes lie 45
    // degrees apart.
    const double a = start + i * 2 * M_PI / count;
    cairo_move_to(cr, x + std::cos(a) * r0, y + std::sin(a) * r0);
    cairo_line_to(cr, x + std::cos(a) * r1, y + std::sin(a) * r1);
  }
}

void WaFillStroke(cairo_t* cr, WaRgb fill, WaRgb line, double width) {
  WaSource(cr, fill);
  // A plain fill would clear the path that the stroke below still needs.
  cairo_fill_preserve(cr);
  WaSource(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
