// Menu pieces with alpha: the title, the results header, language flags, done mark, glow box and map point.
#include <algorithm>
#include <cmath>

#include "ScreenArt.h"

namespace screenart {
namespace {

// The shield emblem beside the title.
void Emblem(cairo_t* cr, double cx, double cy, double s) {
  // Only builds the outline, scaled by k around the centre, so rim, body and inner line share one
  // shape. It drops any earlier path first, which would otherwise be filled along with it.
  auto shield = [&](double k) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * k);
    cairo_curve_to(cr, cx + s * 0.55 * k, cy - s * 0.85 * k, cx + s * 0.8 * k, cy - s * 0.8 * k, cx + s * 0.8 * k,
                   cy - s * 0.8 * k);
    cairo_curve_to(cr, cx + s * 0.8 * k, cy + s * 0.2 * k, cx + s * 0.4 * k, cy + s * 0.7 * k, cx, cy + s * k);
    cairo_curve_to(cr, cx - s * 0.4 * k, cy + s * 0.7 * k, cx - s * 0.8 * k, cy + s * 0.2 * k, cx - s * 0.8 * k,
                   cy - s * 0.8 * k);
    cairo_curve_to(cr, cx - s * 0.8 * k, cy - s * 0.8 * k, cx - s * 0.55 * k, cy - s * 0.85 * k, cx, cy - s * k);
    cairo_close_path(cr);
  };
  // The rim is a slightly larger shield painted first. The body drawn over it at 1.0 leaves just
  // the outer 8 percent showing, so this order matters.
  shield(1.08);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.07);
  cairo_fill(cr);
  shield(1.0);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - s, cy - s, cx + s, cy + s);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.5, 0.56, 0.36);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.26, 0.15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  shield(0.78);
  cairo_set_source_rgb(cr, 0.8, 0.72, 0.5);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  // A tower of three blocks inside.
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, cx - s * (0.3 - 0.2 * i) - s * 0.07, cy - s * 0.4, s * 0.14, s * 0.16);
  }
  // Joins the three blocks still waiting in the path, and one fill paints them all. The body
  // starts at -0.26 s while the blocks end at -0.24 s, so the overlap leaves no seam.
  cairo_rectangle(cr, cx - s * 0.3 - s * 0.07, cy - s * 0.26, s * 0.74, s * 0.6);
  cairo_set_source_rgb(cr, 0.82, 0.75, 0.54);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - s * 0.08, cy + s * 0.08, s * 0.16, s * 0.26);
  cairo_set_source_rgb(cr, 0.15, 0.16, 0.1);
  cairo_fill(cr);
}

// The title over the top 300 pixels of the main menu (1024 x 256 texture, drawn 1024 x 300).
GenImage Title() {
  ArtCanvas canvas(1024, 256);
  cairo_t* cr = canvas.cr;
  // From here on coordinates are in the drawn size of 1024 x 300: y = 150 lands on texture row
  // 128. The squeeze cancels the stretch on screen, so letters keep their proportions.
  cairo_scale(cr, 1.0, 256.0 / 300.0);
  // Emblem, word and number laid out as one centred line.
  SetFont(cr, ArtFont::CondensedBold, 132);
  // TextWidth measures with whatever font is set on cr, so the sizes 132 and 150 must match those
  // given to MetalText below, or the line drifts off centre.
  const double word = TextWidth(cr, "BULWARK");
  SetFont(cr, ArtFont::CondensedBold, 150);
  const double number = TextWidth(cr, "3");
  const double emblem = 110, gap = 26;
  // Half the total width is taken from the middle, 512. If the word were 600 wide and the number
  // 100, the total would be 862 and left 81, and the number would end at 943, again 81 from the
  // right side.
  const double left = 512 - (emblem + gap + word + gap + number) / 2;
  Emblem(cr, left + emblem / 2, 142, 56);
  MetalText(cr, "BULWARK", left + emblem + gap + word / 2, 196, 132, 7, 1);
  MetalText(cr, "3", left + emblem + gap + word + gap + number / 2, 200, 150, 7, 1);
  // Underline bar with the tag line.
  cairo_rectangle(cr, 250, 222, 524, 5);
  cairo_set_source_rgba(cr, 0.75, 0.68, 0.48, 0.9);
  cairo_fill(cr);
  // MetalText leaves its own font at size 150 on cr, so the small one has to be set again.
  SetFont(cr, ArtFont::CondensedBold, 26);
  DrawText(cr, "T O W E R   D E F E N C E", 512, 262, 1, 0.82, 0.76, 0.56);
  return canvas.Image();
}

// Header of the mission results (512 x 128).
GenImage Results() {
  ArtCanvas canvas(512, 128);
  cairo_t* cr = canvas.cr;
  BevelPanel(cr, 8, 18, 496, 92, 12, pal::kSteelDark, 6);
  // The inner width of 476 at a spacing of 60 gives seven gaps, so eight rivets in each row. The
  // inner height of 72 gives one gap, so the sides get none besides the corners.
  Rivets(cr, 8, 18, 496, 92, 10, 60);
  cairo_rectangle(cr, 20, 30, 472, 68);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  MetalText(cr, "DEBRIEFING", 256, 88, 62, 4, 1);
  return canvas.Image();
}

// A flag cloth of w x h drawn into the 64 x 64 texture with a gentle wave and shading.
template <typename Paint>
GenImage Flag(Paint paint) {
  const int fw = 120, fh = 72;
  ArtCanvas flat(fw, fh);
  paint(flat.cr, double(fw), double(fh));
  const GenImage cloth = flat.Image();
  GenImage out(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The cloth covers columns 2 to 61; x = 62 gives u = 1 and falls outside. The free margin
      // leaves room for the dark edge.
      const float u = (x - 2.0f) / 60.0f;
      // The factor u holds the left side still and lets the wave grow to at most 2.2 pixels
      // towards the right.
      const float wave = std::sin(u * 6.0f + 0.6f) * 2.2f * u;
      const float v = (y - 14.0f - wave) / 36.0f;
      uint8_t* p = out.At(x, y);
      // Tested before the conversion to int, which would turn -0.3 into 0 and smear the first row
      // of cloth outwards.
      if (u < 0 || u >= 1 || v < 0 || v >= 1) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const uint8_t* c = cloth.At(std::min(fw - 1, int(u * fw)), std::min(fh - 1, int(v * fh)));
      // The cosine is the slope of the wave's sine, so light and dark follow the folds. It ranges
      // from 0.66 to 1.06, hence the cap at 255 below.
      const float shade = 0.86f + 0.2f * std::cos(u * 6.0f + 0.6f);
      for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::min(255.0f, c[k] * shade));
      p[3] = 255;
    }
  // A thin dark edge around the cloth.
  GenImage edged = out;
  for (int y = 1; y < 63; ++y)
    for (int x = 1; x < 63; ++x) {
      if (out.At(x, y)[3] != 0) continue;
      // Neighbours are read from out and the edge is written to edged. With a single image, fresh
      // edge pixels would count as cloth and the edge would spread with the scan.
      if (out.At(x - 1, y)[3] || out.At(x + 1, y)[3] || out.At(x, y - 1)[3] || out.At(x, y + 1)[3]) {
        uint8_t* p = edged.At(x, y);
        p[0] = p[1] = p[2] = 20;
        p[3] = 200;
      }
    }
  return edged;
}

void PaintGermanFlag(cairo_t* cr, double w, double h) {
  const double colours[3][3] = {{0.05, 0.05, 0.05}, {0.86, 0.0, 0.0}, {1.0, 0.8, 0.0}};
  for (int i = 0; i < 3; ++i) {
    // Each stripe is one unit too tall and the next one covers the excess, so no gap can show
    // between them. The last one runs past the bottom and is cut off by the canvas.
    cairo_rectangle(cr, 0, h * i / 3, w, h / 3 + 1);
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    cairo_fill(cr);
  }
}

void PaintBritishFlag(cairo_t* cr, double w, double h) {
  cairo_set_source_rgb(cr, 0.0, 0.14, 0.49);
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // White saltire, then the red one offset (counterchanged) as on the real flag.
  cairo_set_line_width(cr, h * 0.2);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, h);
  cairo_move_to(cr, w, 0);
  cairo_line_to(cr, 0, h);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  const double d = h * 0.033;
  cairo_set_line_width(cr, h * 0.067);
  // Each diagonal is drawn as two halves, shifted down by d on one side of the centre and up by d
  // on the other. The breaks in the middle vanish under the cross, which must therefore be painted
  // later.
  cairo_move_to(cr, 0, 0 + d);
  cairo_line_to(cr, w / 2, h / 2 + d);
  cairo_move_to(cr, w / 2, h / 2 - d);
  cairo_line_to(cr, w, h - d);
  cairo_move_to(cr, w, 0 + d);
  cairo_line_to(cr, w / 2, h / 2 + d);
  cairo_move_to(cr, w / 2, h / 2 - d);
  cairo_line_to(cr, 0, h - d);
  cairo_set_source_rgb(cr, 0.78, 0.06, 0.18);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The white cross is h / 3 wide and the red one h / 5. At h = 72 that is 24 and 14.4, leaving a
  // white border of 4.8 on each side.
  cairo_rectangle(cr, w / 2 - h / 6, 0, h / 3, h);
  cairo_rectangle(cr, 0, h / 2 - h / 6, w, h / 3);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_rectangle(cr, w / 2 - h / 10, 0, h / 5, h);
  cairo_rectangle(cr, 0, h / 2 - h / 10, w, h / 5);
  cairo_set_source_rgb(cr, 0.78, 0.06, 0.18);
  cairo_fill(cr);
}

// "Done" stamp over a preview: a green ring with a check mark in the corner.
GenImage DoneMark() {
  ArtCanvas canvas(128, 128);
  cairo_t* cr = canvas.cr;
  cairo_rectangle(cr, 2, 2, 124, 124);
  cairo_set_source_rgba(cr, 0.3, 0.85, 0.3, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const double cx = 92, cy = 92, r = 28;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.05, 0.15, 0.05, 0.8);
  // Keeps the circle in the path so that the ring can be stroked along it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.35, 0.9, 0.35);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 15, cy + 1);
  cairo_line_to(cr, cx - 4, cy + 13);
  cairo_line_to(cr, cx + 16, cy - 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgb(cr, 0.5, 1.0, 0.45);
  cairo_stroke(cr);
  return canvas.Image();
}

// Highlight behind the hovered shop icon: a soft amber frame.
GenImage GlowBox() {
  GenImage image(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float dx = std::fabs(x + 0.5f - 64.0f), dy = std::fabs(y + 0.5f - 64.0f);
      // Taking the larger distance gives square contours instead of round ones.
      const float edge = std::max(dx, dy);
      // Bright near the rim of the icon (the icon covers the inner 108 of 128), fading outwards.
      const float ring = std::exp(-std::pow((edge - 54.0f) / 4.0f, 2.0f));
      // The inner fill stops exactly where the ring peaks. At 53.5 the sum is capped at 1 and at
      // 54.5 the ring alone gives 0.98, so the step doesn't show.
      const float inner = edge < 54.0f ? 0.35f : 0.0f;
      const float a = std::min(1.0f, ring + inner);
      uint8_t* p = image.At(x, y);
      p[0] = 255;
      p[1] = uint8_t(190 + 50 * ring);
      p[2] = uint8_t(60 + 120 * ring);
      p[3] = uint8_t(a * 255);
    }
  return image;
}

// Marker of an operation-map entry: light, so the game's colour shows the entry's state.
GenImage MapPoint() {
  ArtCanvas canvas(32, 32);
  cairo_t* cr = canvas.cr;
  cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
  cairo_fill(cr);
  // The bright start circle sits up and left of the centre, which makes the disc look domed.
  cairo_pattern_t* p = cairo_pattern_create_radial(12, 11, 1, 16, 16, 12);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
  cairo_arc(cr, 16, 16, 11.5, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, 16, 16, 5, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas.Image();
}

}  // namespace

// The pieces don't depend on each other. They go out as dds or tga, since jpg, used for the
// backgrounds, can't hold alpha.
void MakeMenuPieces(GenSink& sink) {
  sink.AddImage(GenPack::Graphics, "MenuMainTitle.dds", Title(), true);
  sink.AddImage(GenPack::Graphics, "Results.dds", Results(), true);
  sink.AddImage(GenPack::Graphics, "flag_deu.dds", Flag(PaintGermanFlag), true);
  sink.AddImage(GenPack::Graphics, "flag_eng.dds", Flag(PaintBritishFlag), true);
  sink.AddImage(GenPack::Graphics, "MisDone.tga", DoneMark(), true);
  sink.AddImage(GenPack::Graphics, "GlowBox.tga", GlowBox(), true);
  sink.AddImage(GenPack::Graphics, "MapPoint.tga", MapPoint(), true);
}

}  // namespace screenart
