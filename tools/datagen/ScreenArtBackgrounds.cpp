// Full-screen backgrounds of the menus, shop, selections and operation map, each with its relief map.
#include <algorithm>
#include <cmath>
#include <vector>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace screenart {
namespace {

// Backgrounds are 1024 x 1024 textures stretched over the 1024 x 768 screen; drawing is done in screen pixels.
constexpr int kSize = 1024;
// Texture rows per screen row, 4/3. Screen row 384 lands on texture row 512, so a shape painted
// round in screen pixels is stored taller than wide and looks round again once the game squeezes
// the texture onto the screen.
constexpr double kStretch = 1024.0 / 768.0;

// Channels are floats in 0..255 rather than bytes, so brightness factors can push them past the
// ends and Put clamps them once at the end.
struct Rgb {
  float r, g, b;
};

// Splits 0xRRGGBB into channels: 0x55603f becomes 85, 96, 63.
Rgb Hex(uint32_t c) { return {float((c >> 16) & 255), float((c >> 8) & 255), float(c & 255)}; }
// t is clamped, so callers may pass a raw weight: below 0 gives a, above 1 gives b, never a colour
// beyond the two.
Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Smoothstep: 0 at or below e0, 1 at or above e1, 0.5 halfway, with flat ends so blends show no
// crease. e0 and e1 must differ because of the division. Edges close together give a hard border,
// edges far apart a soft one.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Clamps before the conversion, because turning a float outside 0..255 into uint8_t is undefined.
// The fraction is cut off, and the pixel is opaque.
void Put(GenImage& image, int x, int y, Rgb c) {
  uint8_t* p = image.At(x, y);
  p[0] = uint8_t(std::clamp(c.r, 0.0f, 255.0f));
  p[1] = uint8_t(std::clamp(c.g, 0.0f, 255.0f));
  p[2] = uint8_t(std::clamp(c.b, 0.0f, 255.0f));
  p[3] = 255;
}

// Aerial ground: grass, dry patches and bare sand, darkened by `dim`.
GenImage Ground(uint32_t seed, float dim, float sandiness) {
  GenImage image(kSize, kSize);
  ArtNoise big(seed), detail(seed + 7), patch(seed + 13);
  const Rgb grass = Hex(pal::kOlive), moss = Hex(pal::kMoss), dark = Hex(pal::kOliveDark), sand = Hex(pal::kSand);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Noise is sampled in screen pixels, so patches keep their proportions on screen. Without
      // the division they would come out flattened by a quarter.
      const float sx = float(x), sy = float(y) / float(kStretch);
      // Three noise fields of different size work together: n sets the broad dark and green areas,
      // d breaks up their edges and brightness, and p places the sand.
      const float n = big.Fbm(sx / 260.0f, sy / 260.0f, 5);
      const float d = detail.Fbm(sx / 26.0f, sy / 26.0f, 3);
      const float p = patch.Fbm(sx / 120.0f, sy / 120.0f, 4);
      Rgb c = Mix(dark, grass, Smooth(-0.45f, 0.1f, n));
      c = Mix(c, moss, Smooth(0.05f, 0.45f, n + 0.3f * d));
      // sandiness lowers both edges and so widens the sand. At 0 sand starts where p passes 0.28
      // and is full at 0.5; at 0.3 it starts at -0.02 and is full at 0.2. The factor 0.85 lets
      // some ground colour show through even there.
      c = Mix(c, sand, Smooth(0.28f - sandiness, 0.5f - sandiness, p) * 0.85f);
      const float k = (1.0f + 0.12f * d) * dim;
      Put(image, x, y, {c.r * k, c.g * k, c.b * k});
    }
  return image;
}

// Weathered steel with a faint camouflage of olive blotches.
GenImage Steel(uint32_t seed, uint32_t base, float camo) {
  GenImage image(kSize, kSize);
  ArtNoise blot(seed), brush(seed + 3), dirt(seed + 5);
  const Rgb steel = Hex(base), olive = Hex(pal::kOliveDark), sand = Hex(pal::kSandDark);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float sx = float(x), sy = float(y) / float(kStretch);
      const float b = blot.Fbm(sx / 150.0f, sy / 150.0f, 4);
      // The y scale is 36 times finer than the x scale, which draws the noise out into long
      // horizontal streaks like brushed metal.
      const float s = brush.Fbm(sx / 90.0f, sy / 2.5f, 2);
      const float d = dirt.Fbm(sx / 40.0f, sy / 40.0f, 4);
      Rgb c = steel;
      // Edges only 0.08 apart give the blotches crisp borders. Olive needs b above 0 and sand
      // needs b below -0.25, so the two never cover the same pixel and a band of bare steel stays
      // between them.
      c = Mix(c, olive, Smooth(0.0f, 0.08f, b) * camo);
      c = Mix(c, sand, Smooth(0.25f, 0.33f, -b) * camo * 0.6f);
      const float k = 1.0f + 0.06f * s + 0.1f * d;
      Put(image, x, y, {c.r * k, c.g * k, c.b * k});
    }
  return image;
}

// A Cairo canvas holding a picture, scaled so that drawing happens in screen pixels.
class ScreenCanvas {
 public:
  explicit ScreenCanvas(const GenImage& picture) : surface(GenToSurface(picture)), cr(cairo_create(surface)) {
    // After this scale the painters can use 1024 x 768 coordinates throughout; positions, radii
    // and line widths are all stretched to the square texture together.
    cairo_scale(cr, 1.0, kStretch);
  }
  // The canvas owns both handles, so a cr taken from it is valid only while the canvas lives.
  ~ScreenCanvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // The painted picture with brush grain and a darkened rim.
  GenImage Finish(uint32_t seed, float grain, float scale, float vignette) const {
    GenImage picture = GenFromSurface(surface);
    // Grain goes on before the vignette, so the rim darkening covers the grain too.
    PaintGrain(picture, seed, grain, scale);
    Vignette(picture, vignette);
    return picture;
  }

  // Must stay declared before cr: members are initialised in declaration order, and cr is created
  // from surface.
  cairo_surface_t* surface;
  cairo_t* cr;
};

// Panel seams and rivets of a plated wall, with seams at the given x and y; rivets sit in each plate's corners.
void PlateSeams(cairo_t* cr, const std::vector<double>& xs, const std::vector<double>& ys, double shade) {
  // Only adds the lines to the path; the caller sets the colour and strokes. The stroke empties
  // the path, so the second call starts afresh.
  auto lines = [&](double offset) {
    for (double x : xs) {
      cairo_move_to(cr, x + offset, 0);
      cairo_line_to(cr, x + offset, 768);
    }
    for (double y : ys) {
      cairo_move_to(cr, 0, y + offset);
      cairo_line_to(cr, 1024, y + offset);
    }
  };
  cairo_set_line_width(cr, 2.0);
  lines(0);
  cairo_set_source_rgba(cr, 0, 0, 0, shade);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0);
  lines(1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, shade * 0.27);
  cairo_stroke(cr);
  // The wall's outer edges join the seams, so neighbouring entries bound one plate: two seams each
  // way give 3 x 3 plates. xs and ys must be in ascending order, or a plate would get a negative
  // size.
  std::vector<double> cx = {0}, cy = {0};
  cx.insert(cx.end(), xs.begin(), xs.end());
  cy.insert(cy.end(), ys.begin(), ys.end());
  cx.push_back(1024);
  cy.push_back(768);
  for (size_t i = 0; i + 1 < cx.size(); ++i)
    for (size_t j = 0; j + 1 < cy.size(); ++j) {
      const double w = cx[i + 1] - cx[i], h = cy[j + 1] - cy[j];
      // A spacing as long as the plate's longer side leaves no room for rivets between the
      // corners.
      Rivets(cr, cx[i], cy[j], w, h, 9, std::max(w, h));
    }
}

// A dark glass panel where the game prints text.
void TextPanel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  RoundedRect(cr, x, y, w, h, 8);
  cairo_set_source_rgba(cr, 0.05, 0.06, 0.05, alpha);
  // The path is kept after the fill, so the border follows the same outline. The fainter second
  // line runs 4 pixels further in.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.62, 0.56, 0.4, 0.55);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}
void TextPanel(cairo_t* cr, const ArtBox& box, double alpha) {
  // ArtBox stores edges in the order left, right, top, bottom, while the painter wants a corner
  // and a size. kMenuTooltip {150, 874, 718, 754} becomes 724 x 36 at (150, 718).
  TextPanel(cr, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1, alpha);
}

// A raised steel plate behind a button.
void ButtonPlate(cairo_t* cr, const ArtBox& box) {
  BevelPanel(cr, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1, 8, pal::kSteelDark, 4);
}

// A sunken frame for a picture the game draws over it.
void Slot(cairo_t* cr, double x1, double x2, double y1, double y2) {
  // The bezel lies outside the given edges, so the picture area stays its full size. For 45..110
  // the bezel runs from 38 to 117 and the dark opening from 44 to 111, one pixel more than the
  // picture on each side so no steel shows at its border.
  const double m = 7;
  BevelPanel(cr, x1 - m, y1 - m, x2 - x1 + 2 * m, y2 - y1 + 2 * m, 4, pal::kSteelDark, 4);
  cairo_rectangle(cr, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
  cairo_set_source_rgb(cr, 0.06, 0.07, 0.06);
  cairo_fill(cr);
}

// A smooth dirt road through the given points (Catmull-Rom), with verge shadow and wheel ruts.
void Road(cairo_t* cr, const double* pts, int n, double width) {
  // Rebuilds the curve before each stroke, because a stroke consumes it. pts holds n pairs of x
  // and y.
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0], pts[1]);
    for (int i = 0; i + 1 < n; ++i) {
      // At the ends the missing neighbour is replaced by the end point itself, so the curve still
      // starts and stops exactly on the given points.
      const int i0 = std::max(i - 1, 0), i3 = std::min(i + 2, n - 1);
      const double x1 = pts[2 * i], y1 = pts[2 * i + 1], x2 = pts[2 * i + 2], y2 = pts[2 * i + 3];
      // Converts the Catmull-Rom segment to a Bezier: each control point lies a sixth of the way
      // along the line between the points on either side. For (-20, 610), (180, 560), (330, 470)
      // the first segment gets controls near (13.3, 601.7) and (121.7, 583.3).
      cairo_curve_to(cr, x1 + (x2 - pts[2 * i0]) / 6, y1 + (y2 - pts[2 * i0 + 1]) / 6,
                     x2 - (pts[2 * i3] - x1) / 6, y2 - (pts[2 * i3 + 1] - y1) / 6, x2, y2);
    }
  };
  // Cap and join stay set on the context after the road returns, so later strokes inherit them.
  // The wheel ruts below are wrapped in save and restore to keep their dashes from doing the same.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  cairo_set_source_rgba(cr, 0.18, 0.15, 0.1, 0.45);
  cairo_set_line_width(cr, width + 8);
  cairo_stroke(cr);
  path();
  SetRGB(cr, 0x9c8b66, 0.95);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  for (double side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    path();
    cairo_set_source_rgba(cr, 0.4, 0.34, 0.24, 0.55);
    const double dash[] = {14, 5};
    // The second pass starts 7 pixels into the 19-pixel dash pattern, so its gaps do not fall
    // where the first pass left its own.
    cairo_set_dash(cr, dash, 2, side > 0 ? 7 : 0);
    cairo_set_line_width(cr, 2.0);
    cairo_translate(cr, side * width * 0.18, side * width * 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// A clump of trees seen from above: shadow, dark crowns, lit tops.
void Trees(cairo_t* cr, GenRandom& random, double x, double y, double spread, int count) {
  // Whole passes rather than whole trees: all the shadows go down first, then all the crowns, then
  // the lit tops, so no tree casts its shadow onto a neighbour's crown.
  for (int pass = 0; pass < 3; ++pass) {
    // A fresh copy of the generator in each pass repeats the same positions and radii, which keeps
    // shadow, crown and highlight of a tree together.
    GenRandom r = random;
    for (int i = 0; i < count; ++i) {
      const double dx = r.Range(-spread, spread), dy = r.Range(-spread, spread) * 0.8;
      const double rad = r.Range(9, 17);
      const double cx = x + dx, cy = y + dy;
      if (pass == 0) {
        cairo_arc(cr, cx + rad * 0.5, cy + rad * 0.6, rad, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.05, 0.06, 0.03, 0.45);
      } else if (pass == 1) {
        cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.17, 0.23, 0.12);
      } else {
        // The light centre sits up and to the left, and the gradient fades to transparent at the
        // rim, so the dark crown from the pass before remains as an edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - rad * 0.35, cy - rad * 0.35, 1, cx, cy, rad);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.45, 0.52, 0.28, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.27, 0.13, 0.0);
        cairo_arc(cr, cx, cy, rad * 0.9, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // This pass has already filled with its own gradient, so it skips the shared fill below.
        continue;
      }
      cairo_fill(cr);
    }
  }
  // The passes drew from copies, so the caller's generator has not moved yet. It is advanced by
  // three steps a tree, for dx, dy and the radius; without this the next clump would repeat this
  // one's layout.
  for (int i = 0; i < count; ++i) {
    random.Next();
    random.Next();
    random.Next();
  }
}

void Crater(cairo_t* cr, double x, double y, double r) {
  // From the centre out: dark pit, brown slope, pale thrown-up rim at 0.8 of the radius, then
  // transparent at r so the crater melts into the ground. With r = 20 the rim is brightest at 16.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.08, 0.06, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 0.2, 0.17, 0.12, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.6, 0.55, 0.4, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.55, 0.4, 0);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A concrete bunker seen from above.
void Bunker(cairo_t* cr, double x, double y, double w, double h, double angle) {
  cairo_save(cr);
  // x and y are the bunker's centre, not its corner, and angle is in radians. The shadow is drawn
  // in the turned frame, so its offset turns with the building.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -w / 2 + 4, -h / 2 + 6, w, h, 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  BevelPanel(cr, -w / 2, -h / 2, w, h, 6, 0x8d8c82, 4);
  // Roof slab seams, a firing slit, a vent and a hatch.
  cairo_set_line_width(cr, 1);
  // Two seams split the roof into three slabs; at w = 70 they lie about 11.7 either side of the
  // centre.
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, -w / 2 + w * i / 3, -h / 2 + 3);
    cairo_line_to(cr, -w / 2 + w * i / 3, h / 2 - 3);
  }
  cairo_set_source_rgba(cr, 0.2, 0.2, 0.18, 0.6);
  cairo_stroke(cr);
  cairo_rectangle(cr, -w * 0.3, -h / 2 + 4, w * 0.6, 5);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.8);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.25, h * 0.15, 4, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.28);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_stroke(cr);
  cairo_rectangle(cr, -w * 0.32, h * 0.05, 9, 9);
  SetRGB(cr, pal::kOliveDark);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A tank seen from above, nose pointing along angle.
void Tank(cairo_t* cr, double x, double y, double angle, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The tank is drawn in its own units around (0, 0), about 42 long with the nose towards +x.
  // scale enlarges its line widths as well.
  cairo_scale(cr, scale, scale);
  RoundedRect(cr, -20 + 4, -13 + 5, 40, 26, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_rectangle(cr, -21, side * 10 - 3.5, 42, 7);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.14);
    cairo_fill(cr);
    // Ten track links share one path and one fill. The last one ends at 19.2, inside the track
    // that runs from -21 to 21.
    for (int i = 0; i < 10; ++i) {
      cairo_rectangle(cr, -20 + i * 4.2, side * 10 - 3.5, 1.4, 7);
    }
    cairo_set_source_rgba(cr, 0.4, 0.4, 0.36, 0.6);
    cairo_fill(cr);
  }
  BevelPanel(cr, -18, -7, 36, 14, 3, pal::kOlive, 2);
  // The barrel runs from 4 to 30 and is painted before the turret, whose circle reaches 6.5 and so
  // hides the barrel's root.
  cairo_rectangle(cr, 4, -1.6, 26, 3.2);
  SetRGB(cr, pal::kOliveDark);
  cairo_fill(cr);
  cairo_arc(cr, -1, 0, 7.5, 0, 2 * M_PI);
  SetRGB(cr, pal::kMoss);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, -3, -2, 2, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A line of sandbags.
void Sandbags(cairo_t* cr, double x1, double y1, double x2, double y2) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  // About one bag every 14 pixels, and at least two however short the line. From (744, 560) to
  // (800, 470) is 106 pixels, which gives 7 bags about 15 apart; being 16 long, they just overlap.
  const int n = std::max(2, int(len / 14));
  for (int i = 0; i < n; ++i) {
    // The half step centres the row, leaving half a gap before the first bag and after the last.
    const double t = (i + 0.5) / n;
    const double cx = x1 + (x2 - x1) * t, cy = y1 + (y2 - y1) * t;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, std::atan2(y2 - y1, x2 - x1));
    cairo_scale(cr, 8, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The scale turns the unit circle into an ellipse and is undone before the stroke. The path
    // keeps its shape, while the outline gets an even one-pixel width instead of a stretched one.
    cairo_restore(cr);
    SetRGB(cr, 0xa8966a);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.17, 0.1, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// The battlefield of the main menu: a fortified crossing at the edge of a wood, the menu on a steel plate.
GenImage MainMenuPicture() {
  GenImage ground = Ground(11, 1.0f, 0.0f);
  ScreenCanvas canvas(ground);
  cairo_t* cr = canvas.cr;
  // Seven x, y pairs, matching the count passed to Road. Both roads pass through (512, 330), which
  // makes the crossing, and begin and end off the screen so their round ends stay hidden.
  const double road1[] = {-20, 610, 180, 560, 330, 470, 512, 330, 700, 250, 880, 160, 1050, 120};
  const double road2[] = {80, -20, 160, 200, 300, 330, 512, 330, 720, 420, 860, 620, 940, 790};
  Road(cr, road1, 7, 26);
  Road(cr, road2, 7, 20);
  GenRandom random(5);
  // x, y and tree count. The count also sets the spread: 14 trees scatter up to 30 + 42 = 72
  // pixels sideways.
  const double woods[][3] = {{60, 120, 14}, {290, 150, 10}, {930, 300, 16}, {600, 120, 8},
                             {70, 470, 12}, {980, 470, 9}, {260, 690, 9}, {760, 700, 10}};
  for (const auto& w : woods) Trees(cr, random, w[0], w[1], 30 + w[2] * 3, int(w[2]));
  for (int i = 0; i < 26; ++i) {
    // All three values are drawn before the test, so a rejected crater uses up as many random
    // numbers as a painted one and the rest keep their places when the frame moves.
    const double x = random.Range(0, 1024), y = random.Range(220, 768), r = random.Range(10, 30);
    // Skips centres with x in 288..736 and y below 324 on the screen, where the menu frame will
    // stand. A crater just outside may still reach in, but the frame is painted later and covers
    // it.
    if (x > layout::kMenuFrame.x1 - 20 && x < layout::kMenuFrame.x2 + 20 && y > layout::kMenuFrame.y1 - 10) continue;
    Crater(cr, x, y, r);
  }
  Bunker(cr, 215, 420, 70, 46, 0.3);
  Bunker(cr, 820, 330, 80, 50, -0.2);
  Bunker(cr, 880, 620, 60, 60, 0.1);
  Bunker(cr, 140, 690, 66, 44, -0.4);
  // A column on the march and a tank dug in at the crossing.
  Tank(cr, 120, 578, -0.25, 1.0);
  Tank(cr, 190, 553, -0.3, 1.0);
  Tank(cr, 760, 230, -0.4, 0.9);
  Tank(cr, 262, 352, 0.55, 0.95);
  Sandbags(cr, 226, 520, 286, 600);
  Sandbags(cr, 744, 560, 800, 470);
  Sandbags(cr, 100, 330, 190, 360);
  Sandbags(cr, 760, 250, 860, 230);
  // Darker sky band behind the title.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, 320);
  cairo_pattern_add_color_stop_rgba(top, 0, 0.03, 0.04, 0.03, 0.85);
  cairo_pattern_add_color_stop_rgba(top, 1, 0.03, 0.04, 0.03, 0.0);
  cairo_rectangle(cr, 0, 0, 1024, 320);
  cairo_set_source(cr, top);
  cairo_fill(cr);
  cairo_pattern_destroy(top);
  // The frame under the five menu items, wide enough for the longest item of both languages, and the tooltip bar.
  const ArtBox& frame = layout::kMenuFrame;
  BevelPanel(cr, frame.x1, frame.y1, frame.x2 - frame.x1, frame.y2 - frame.y1, 10, pal::kSteelDark, 6);
  Rivets(cr, frame.x1, frame.y1, frame.x2 - frame.x1, frame.y2 - frame.y1, 9, 51);
  TextPanel(cr, frame.x1 + 16, frame.y1 + 15, frame.x2 - frame.x1 - 32, frame.y2 - frame.y1 - 28, 0.55);
  for (int i = 0; i < 5; ++i) {
    // Uses the same plate rectangles as the layout header, so painting and text positions move
    // together. The last plate spans y 655 to 697, inside the glass panel that ends at 703.
    const ArtBox plate = MenuItemPlate(i);
    RoundedRect(cr, plate.x1, plate.y1, plate.x2 - plate.x1, plate.y2 - plate.y1, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
  }
  TextPanel(cr, layout::kMenuTooltip, 0.6);
  HazardBar(cr, 0, 752, 1024, 16);
  return canvas.Finish(21, 0.08f, 14.0f, 0.45f);
}

// The calm plated background of the story, results, options, credits and self-made screens.
GenImage GenericPicture() {
  GenImage steel = Steel(31, 0x444a41, 0.35f);
  ScreenCanvas canvas(steel);
  cairo_t* cr = canvas.cr;
  // Seams kept clear of the middle, where these screens print their texts.
  PlateSeams(cr, {96, 928}, {84, 690}, 0.35);
  return canvas.Finish(33, 0.06f, 18.0f, 0.5f);
}

// The armoury: slots for every icon, a tooltip screen, the briefing header and the cash plate.
GenImage ShopPicture() {
  GenImage steel = Steel(41, 0x434840, 0.6f);
  ScreenCanvas canvas(steel);
  cairo_t* cr = canvas.cr;
  PlateSeams(cr, {341.33, 682.67}, {256, 512}, 0.45);
  // Briefing header.
  BevelPanel(cr, 14, 8, 996, 140, 10, pal::kSteelDark, 5);
  TextPanel(cr, layout::kShopBriefing, 0.55);
  // Turret rack: a 3 x 5 grid, the last row holding the Sell button.
  BevelPanel(cr, 24, 248, 262, 414, 10, pal::kSteel, 6);
  Rivets(cr, 24, 248, 262, 414, 8, 60);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) {
      // Slots are 65 wide with a step of 77. The 7-pixel bezels of neighbours overlap by 2 pixels,
      // short of the dark openings.
      const double x1 = 45 + 77 * c, y1 = 270 + 77 * r;
      if (r == 4 && c == 1) {
        // The rack's free cell: a screwed-on cover plate with the stamped badge, clearly no slot.
        BevelPanel(cr, x1 - 4, y1 - 4, 73, 73, 6, pal::kSteel, 3);
        Rivets(cr, x1 - 4, y1 - 4, 73, 73, 7, 73);
        SetFont(cr, ArtFont::CondensedBold, 28);
        cairo_new_path(cr);
        // A pale copy one pixel down and right goes first and the dark one over it, leaving a lit
        // lower edge so the letters look pressed into the plate.
        TextPath(cr, "B3", x1 + 33.5, y1 + 43.5, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
        cairo_new_path(cr);
        TextPath(cr, "B3", x1 + 32.5, y1 + 42.5, 1);
        cairo_set_source_rgba(cr, 0.12, 0.13, 0.14, 0.75);
        cairo_fill(cr);
        continue;
      }
      Slot(cr, x1, x1 + 65, y1, y1 + 65);
    }
  // Tooltip screen.
  BevelPanel(cr, 310, 248, 360, 320, 10, pal::kSteelDark, 6);
  TextPanel(cr, layout::kShopTooltip, 0.72);
  // Strike and object racks.
  for (int row = 0; row < 2; ++row) {
    // The racks cover y 238..356 and 378..496, which leaves the gap that the hazard bar at
    // 362..372 fills.
    const double y1 = row == 0 ? 260 : 400;
    BevelPanel(cr, 672, y1 - 22, 344, 118, 10, pal::kSteel, 6);
    Rivets(cr, 672, y1 - 22, 344, 118, 7, 86);
    for (int i = 0; i < 4; ++i) Slot(cr, 690 + 80 * i, 755 + 80 * i, y1, y1 + 65);
  }
  HazardBar(cr, 672, 362, 344, 10);
  // Cash plate and command plate.
  BevelPanel(cr, 140, 676, 420, 80, 10, pal::kSteelDark, 5);
  TextPanel(cr, layout::kShopCash, 0.6);
  BevelPanel(cr, 742, 578, 270, 164, 10, pal::kSteelDark, 5);
  TextPanel(cr, layout::kShopCommands, 0.6);
  return canvas.Finish(43, 0.05f, 18.0f, 0.35f);
}

// Shelled, darkened ground with a title, used by the two selection screens.
void SelectionBase(cairo_t* cr, const std::string& title, uint32_t seed, int craters) {
  GenRandom random(seed);
  // Craters come before the dark veil, so ground and craters are dimmed together while the title
  // plate and bars painted afterwards keep their full brightness.
  for (int i = 0; i < craters; ++i) Crater(cr, random.Range(0, 1024), random.Range(0, 768), random.Range(8, 26));
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_set_source_rgba(cr, 0.02, 0.03, 0.02, 0.35);
  cairo_fill(cr);
  BevelPanel(cr, 262, 22, 500, 92, 10, pal::kSteelDark, 6);
  Rivets(cr, 262, 22, 500, 92, 10, 60);
  MetalText(cr, title, 512, 91, 60, 3, 1);
  HazardBar(cr, 0, 0, 1024, 10);
  HazardBar(cr, 0, 758, 1024, 10);
}

GenImage VeteranPicture() {
  ScreenCanvas canvas(Ground(51, 0.62f, 0.15f));
  cairo_t* cr = canvas.cr;
  SelectionBase(cr, "VETERAN OPS", 52, 40);
  BevelPanel(cr, 152, 204, 720, 376, 12, pal::kSteel, 6);
  Rivets(cr, 152, 204, 720, 376, 10, 72);
  for (int i = 0; i < 8; ++i) {
    // Eight slots in two rows of four. Slot 5 is column 1, row 1, so it spans x 359..487 and y
    // 409..537.
    const int c = i % 4, r = i / 4;
    Slot(cr, 181 + 178 * c, 309 + 178 * c, 231 + 178 * r, 359 + 178 * r);
  }
  TextPanel(cr, layout::kVeteranText, 0.65);
  ButtonPlate(cr, layout::kSelectBack);
  return canvas.Finish(53, 0.07f, 14.0f, 0.45f);
}

GenImage ChallengePicture() {
  ScreenCanvas canvas(Ground(61, 0.6f, 0.3f));
  cairo_t* cr = canvas.cr;
  SelectionBase(cr, "CHALLENGES", 62, 30);
  const char* columns[] = {"RESCUE", "SURVIVAL", "CASH"};
  for (int k = 0; k < 3; ++k) {
    // Left edge of the column's 128-pixel slots; the steel plate extends 28 pixels to either side,
    // and x1 + 64 centres the heading.
    const double x1 = 209 + 245 * k;
    BevelPanel(cr, x1 - 28, 128, 184, 462, 12, pal::kSteel, 6);
    Rivets(cr, x1 - 28, 128, 184, 462, 9, 44);
    SetFont(cr, ArtFont::CondensedBold, 26);
    DrawText(cr, columns[k], x1 + 64, 162, 1, 0.88, 0.8, 0.55);
    for (int m = 0; m < 2; ++m) {
      const double y1 = 179 + 226 * m;
      Slot(cr, x1, x1 + 128, y1, y1 + 128);
      // A caption strip under the slot. For the lower slot, y 405..533, it spans 546..586 and
      // still fits the plate, which ends at 590.
      TextPanel(cr, x1 + 4, y1 + 141, 120, 40, 0.7);
    }
  }
  TextPanel(cr, layout::kChallengeText, 0.65);
  ButtonPlate(cr, layout::kSelectBack);
  return canvas.Finish(63, 0.07f, 14.0f, 0.45f);
}

// The campaign's theatre of war as an old field map: land, coast, sea depth, grid and compass.
GenImage WorldPicture() {
  GenImage image(kSize, kSize);
  ArtNoise land(71), detail(72), hills(73);
  // Land in the middle of the map and sea around its rim; screen pixels in, below 0 is sea.
  auto elevation = [&land](float sx, float sy) {
    const float ex = (sx - 512.0f) / 560.0f, ey = (sy - 400.0f) / 430.0f;
    // The squared distance from (512, 400) pulls the height down towards the rim. Without noise
    // the centre has 0.38, the middle of the left edge about -0.08 and the top left corner about
    // -0.56. The pixel loop and the town and track tests all call this, so towns agree with the
    // painted coast.
    return land.Fbm(sx / 300.0f, sy / 300.0f, 6) + 0.38f - 0.55f * (ex * ex + ey * ey);
  };
  const Rgb deep = Hex(0x1f3340), shallow = Hex(0x3f6470), coast = Hex(0xc2b080), low = Hex(0x7d8455),
            high = Hex(0x9a8c62), peak = Hex(0xc9c0a4), forest = Hex(0x4c5a35);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float sx = float(x), sy = float(y) / float(kStretch);
      // Keep land in the middle of the map and sea around its rim.
      const float e = elevation(sx, sy);
      const float d = detail.Fbm(sx / 30.0f, sy / 30.0f, 3);
      Rgb c;
      if (e < 0.0f) {
        c = Mix(deep, shallow, Smooth(-0.35f, 0.0f, e));
        // Contour lines of the sea floor.
        const float band = std::fabs(std::fmod(-e * 14.0f + 10.0f, 1.0f) - 0.5f);
        if (band < 0.04f) c = Mix(c, shallow, 0.4f);
      } else if (e < 0.015f) {
        c = coast;
      } else {
        // Adding e makes the hills rise inland and keeps the ground near the shore lower.
        const float h = hills.Fbm(sx / 140.0f, sy / 140.0f, 4) + e;
        c = Mix(low, high, Smooth(0.2f, 0.55f, h));
        c = Mix(c, peak, Smooth(0.6f, 0.8f, h));
        // Reads the detail noise again at a coarser scale, which gives wood-sized patches without
        // another noise field.
        c = Mix(c, forest, Smooth(0.05f, 0.3f, detail.Fbm(sx / 70.0f, sy / 70.0f, 3)) * 0.8f);
        // The added 10 keeps the argument from going negative for h down to -1. fmod returns a
        // negative remainder for negative input, and then no contour would be drawn there.
        const float band = std::fabs(std::fmod(h * 10.0f + 10.0f, 1.0f) - 0.5f);
        if (band < 0.03f) c = Mix(c, Hex(0x4a3f2a), 0.35f);
      }
      const float k = 1.0f + 0.07f * d;
      Put(image, x, y, {c.r * k, c.g * k, c.b * k});
    }
  ScreenCanvas canvas(image);
  cairo_t* cr = canvas.cr;
  // Towns on dry land, linked by tracks where the way between them stays on land.
  std::vector<std::pair<double, double>> towns;
  GenRandom random(75);
  // The limit on tries ends the search even if land is too scarce for 16 towns, so later code must
  // accept fewer.
  for (int i = 0; i < 400 && towns.size() < 16; ++i) {
    const double x = random.Range(60, 960), y = random.Range(110, 690);
    // Coast colour ends at 0.015, so 0.06 keeps towns back from the beach as well as out of the
    // water.
    if (elevation(float(x), float(y)) < 0.06f) continue;
    bool near = false;
    for (const auto& t : towns) near = near || std::hypot(t.first - x, t.second - y) < 110;
    if (!near) towns.emplace_back(x, y);
  }
  const double dash[] = {6, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2);
  // Each town keeps a track to its nearest neighbour on dry land.
  for (size_t i = 0; i < towns.size(); ++i) {
    const double ax = towns[i].first, ay = towns[i].second;
    // Starting at 260 also caps the length of a track: a town with no dry neighbour nearer than
    // that leaves nearest at i and gets no track of its own.
    double best = 260;
    size_t nearest = i;
    for (size_t j = 0; j < towns.size(); ++j) {
      const double d = std::hypot(towns[j].first - ax, towns[j].second - ay);
      if (j == i || d >= best) continue;
      bool dry = true;
      // Tests nine points between the towns, a tenth of the way apart, so every 20 pixels on a
      // 200-pixel track. The ends need no test since both towns stand above 0.06.
      for (int k = 1; k < 10; ++k)
        dry = dry && elevation(float(ax + (towns[j].first - ax) * k / 10),
                               float(ay + (towns[j].second - ay) * k / 10)) > 0.03f;
      if (dry) {
        best = d;
        nearest = j;
      }
    }
    if (nearest == i) continue;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, towns[nearest].first, towns[nearest].second);
  }
  cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 0.7);
  cairo_stroke(cr);
  // Dashing is context state; without this reset the grid, compass and borders would be dashed
  // too.
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const auto& t : towns) {
    // Seeding from the position ties a town's houses to its place, so adding or dropping another
    // town does not change them.
    GenRandom blocks(uint32_t(t.first * 31 + t.second));
    for (int k = 0; k < 5; ++k) {
      cairo_rectangle(cr, t.first + blocks.Range(-9, 5), t.second + blocks.Range(-7, 4), blocks.Range(3, 6),
                      blocks.Range(3, 5));
    }
    // The five blocks are filled as one path, so where they overlap the half-transparent colour
    // does not darken twice.
    cairo_set_source_rgba(cr, 0.22, 0.16, 0.1, 0.85);
    cairo_fill(cr);
  }
  // Map grid with sector letters.
  cairo_set_line_width(cr, 1.0);
  // Lines every 128 pixels make 8 x 6 square sectors, lettered A to H across and numbered 1 to 6
  // down.
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, i * 128.0, 0);
    cairo_line_to(cr, i * 128.0, 768);
  }
  for (int j = 1; j < 6; ++j) {
    cairo_move_to(cr, 0, j * 128.0);
    cairo_line_to(cr, 1024, j * 128.0);
  }
  cairo_set_source_rgba(cr, 0.1, 0.09, 0.06, 0.35);
  cairo_stroke(cr);
  SetFont(cr, ArtFont::CondensedBold, 14);
  for (int i = 0; i < 8; ++i) {
    // The second element ends the string, which lets the array convert to the std::string that
    // DrawText takes.
    const char label[2] = {char('A' + i), 0};
    DrawText(cr, label, i * 128.0 + 64, 80, 1, 0.85, 0.8, 0.65, false);
  }
  for (int j = 0; j < 6; ++j) DrawText(cr, std::to_string(j + 1), 8, j * 128.0 + 70, 0, 0.85, 0.8, 0.65, false);
  // Compass rose in the lower right sea.
  cairo_save(cr);
  cairo_translate(cr, 940, 610);
  for (int i = 0; i < 8; ++i) {
    // Even steps are the four main directions with long points, odd ones the short diagonals. Up
    // is negative y, so i = 0 points to the top, where the N is placed 6 pixels beyond the tip.
    const double len = i % 2 ? 22 : 42;
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, -6, 0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.85, 0.8, 0.62, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.08, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  SetFont(cr, ArtFont::CondensedBold, 16);
  DrawText(cr, "N", 0, -48, 1, 0.9, 0.85, 0.7);
  // Puts the origin back at the screen corner; the bands, panels and border that follow use screen
  // coordinates.
  cairo_restore(cr);
  // Bands for the screen's heading and the caption of a hovered entry.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, 90);
  cairo_pattern_add_color_stop_rgba(top, 0, 0.05, 0.05, 0.04, 0.75);
  cairo_pattern_add_color_stop_rgba(top, 1, 0.05, 0.05, 0.04, 0.0);
  cairo_rectangle(cr, 0, 0, 1024, 90);
  cairo_set_source(cr, top);
  cairo_fill(cr);
  cairo_pattern_destroy(top);
  TextPanel(cr, layout::kWorldCaption, 0.55);
  ButtonPlate(cr, layout::kWorldBack);
  // Paper edge.
  cairo_rectangle(cr, 4, 4, 1016, 760);
  cairo_set_source_rgba(cr, 0.15, 0.12, 0.08, 0.8);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  return canvas.Finish(74, 0.06f, 12.0f, 0.5f);
}

}  // namespace

void MakeBackgrounds(GenSink& sink) {
  // The last argument is the relief strength of the normal map. The pictures use fixed seeds and
  // share nothing but the sink, so one can be changed without altering the others.
  AddBackground(sink, "MenuMainBG", MainMenuPicture(), 9.0f);
  AddBackground(sink, "GenericBG", GenericPicture(), 10.0f);
  AddBackground(sink, "TurretShopBG", ShopPicture(), 10.0f);
  AddBackground(sink, "BG_Veteran", VeteranPicture(), 9.0f);
  AddBackground(sink, "BG_Challenges", ChallengePicture(), 9.0f);
  AddBackground(sink, "WorldBG", WorldPicture(), 8.0f);
}

}  // namespace screenart
