// The two help pages (English and German), 1024 x 2048, scrolled by the how-to-play screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace screenart {
namespace {

// The drawing code mixes these constants with fixed coordinates: 512 as the page centre, section
// panels from 24 to 1000, a title plate from 212 to 812. A new width therefore also needs those
// numbers changed, while the height feeds the fitting loop in RenderPage directly.
constexpr int kWidth = 1024, kHeight = 2048;

// One section: a heading, its paragraphs and a picture column on the left.
struct HelpSection {
  // Drawn on one line without wrapping, so it has to fit the text column at 1.4 times the body
  // size.
  std::string heading;
  // Each entry becomes one bullet and is wrapped on its own.
  std::vector<std::string> paragraphs;
  // Called twice when a section is drawn, first on a scratch surface just for the returned height,
  // so it must give the same result each time and work in unscaled units. It may be empty, which
  // counts as height 0.
  std::function<double(cairo_t*, double, double)> picture;  // draws at (x, y), returns its height
};

// The title and footer are drawn as single lines and the intro is wrapped. The sections are
// stacked in vector order.
struct HelpPage {
  std::string title;
  std::string intro;
  std::vector<HelpSection> sections;
  std::string footer;
};

// The height is fixed at 40 and only the width varies. The shadow goes down first, shifted by 2
// and 3, so that the cap covers all but its lower right edge.
void Keycap(cairo_t* cr, double x, double y, double w, const std::string& label) {
  RoundedRect(cr, x + 2, y + 3, w, 40, 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
  BevelPanel(cr, x, y, w, 40, 6, 0xb8b4a4, 3);
  // Longer labels such as "ESC" get the smaller font to fit the cap. size() counts bytes, so a
  // single non-ASCII letter in UTF-8 would also be drawn small.
  SetFont(cr, ArtFont::SansBold, label.size() > 1 ? 15 : 20);
  DrawText(cr, label, x + w / 2, y + 27, 1, 0.15, 0.15, 0.12, false);
}

// A mouse seen from above with one button lit (0 none, 1 left, 3 right).
void Mouse(cairo_t* cr, double x, double y, int lit) {
  // The body is 52 x 80, and the two buttons below are inset by 2 and meet at its middle, x + 26.
  RoundedRect(cr, x, y, 52, 80, 24);
  cairo_set_source_rgb(cr, 0.78, 0.76, 0.7);
  // Keeps the path alive so that the same outline can be stroked; a plain fill would clear it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.12);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int side = 0; side < 2; ++side) {
    cairo_new_path(cr);
    if (side == 0) {
      cairo_move_to(cr, x + 26, y + 2);
      // The quarter circle runs from the top (x + 24, y + 2) to the left side (x + 2, y + 24) with
      // falling angles. cairo_arc would raise the end angle by a full turn and sweep the other 270
      // degrees instead.
      cairo_arc_negative(cr, x + 24, y + 24, 22, -M_PI / 2, -M_PI);
      cairo_line_to(cr, x + 2, y + 32);
      cairo_line_to(cr, x + 26, y + 32);
    } else {
      cairo_move_to(cr, x + 26, y + 2);
      // Mirror image of the left button: rising angles take the arc from the top to the right side
      // at (x + 50, y + 24).
      cairo_arc(cr, x + 28, y + 24, 22, -M_PI / 2, 0);
      cairo_line_to(cr, x + 50, y + 32);
      cairo_line_to(cr, x + 26, y + 32);
    }
    cairo_close_path(cr);
    // Side 0 is the left button and side 1 the right. Any lit value other than 1 or 3 leaves both
    // grey.
    const bool on = (side == 0 && lit == 1) || (side == 1 && lit == 3);
    if (on)
      cairo_set_source_rgb(cr, 0.95, 0.6, 0.15);
    else
      cairo_set_source_rgb(cr, 0.68, 0.66, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Paints an icon painter's 64 x 64 picture at (x, y), scaled.
void IconAt(cairo_t* cr, double x, double y, double size, const std::function<void(cairo_t*)>& paint) {
  // The save and restore pair confines the translation, scale and clip to the painter. Without it
  // the clip would cut off the frame below and everything drawn later.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Painters work in a 64 x 64 space, so a size of 72 gives a scale of 1.125.
  cairo_scale(cr, size / 64.0, size / 64.0);
  cairo_rectangle(cr, 0, 0, 64, 64);
  // Keeps a painter from spilling over its square into neighbouring icons.
  cairo_clip(cr);
  paint(cr);
  cairo_restore(cr);
  // Drawn after the restore, so the line width is not scaled with the icon. The 2 wide line is
  // centred 1 outside the icon and so covers x - 2 to x, touching the picture without hiding its
  // edge. Cairo does not save the path with the state, so a painter must not leave an unfinished
  // one behind.
  cairo_rectangle(cr, x - 1, y - 1, size + 2, size + 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A little minimap with its coloured points.
double MinimapPicture(cairo_t* cr, double x, double y) {
  BevelPanel(cr, x, y, 150, 150, 8, pal::kSteel, 4);
  // The map field is inset by 12 on each side of the 150 panel, leaving 126; the road and points
  // below stay within it.
  cairo_rectangle(cr, x + 12, y + 12, 126, 126);
  cairo_set_source_rgb(cr, 0.36, 0.42, 0.28);
  cairo_fill(cr);
  cairo_move_to(cr, x + 12, y + 80);
  cairo_curve_to(cr, x + 60, y + 70, x + 80, y + 40, x + 138, y + 30);
  SetRGB(cr, 0x9c8b66);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + 40, y + 50, 64, 48);
  cairo_set_source_rgba(cr, 0, 1, 0, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Each row is an x and y offset from the panel corner, then red, green and blue from 0 to 1. The
  // colours match the help text: white for HQs, green for turrets, red for enemies and blue for
  // civilians, so change both together.
  const double points[][5] = {{100, 36, 1, 1, 1},   {60, 74, 0, 0.9, 0}, {86, 66, 0, 0.9, 0},
                              {30, 82, 1, 0.2, 0},  {42, 79, 1, 0.2, 0}, {124, 32, 1, 0.2, 0},
                              {118, 110, 0, 0.2, 1}, {20, 40, 0, 0.2, 1}};
  for (const auto& p : points) {
    // A black disc of radius 4 under a coloured one of 2.6 leaves a dark rim of 1.4, which keeps
    // the points visible on the green field.
    cairo_arc(cr, x + p[0], y + p[1], 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_arc(cr, x + p[0], y + p[1], 2.6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, p[2], p[3], p[4]);
    cairo_fill(cr);
  }
  // The height of the panel, which ScrollPicture also adds to its own total.
  return 150;
}

// The drawing reaches from y + 8 to y + 120, and the returned 130 leaves a little room below.
double GoalPicture(cairo_t* cr, double x, double y) {
  // An HQ with its health bar.
  BevelPanel(cr, x + 40, y + 30, 110, 90, 6, 0x8d8c82, 5);
  cairo_rectangle(cr, x + 62, y + 50, 66, 50);
  cairo_set_source_rgb(cr, 0.42, 0.44, 0.36);
  cairo_fill(cr);
  cairo_arc(cr, x + 95, y + 75, 14, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.18);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 45, y + 8, 100, 14);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
  cairo_fill(cr);
  // The green part is inset by 2 in the 100 wide black bar, so the full track would be 96. At 70
  // the bar shows about 73 percent health.
  cairo_rectangle(cr, x + 47, y + 10, 70, 10);
  cairo_set_source_rgb(cr, 0.6, 1.0, 0.0);
  cairo_fill(cr);
  return 130;
}

// Lays the keys out as on a keyboard, with W above S. Caps 48 wide at steps of 52 leave gaps of 4.
double ScrollPicture(cairo_t* cr, double x, double y) {
  Keycap(cr, x + 70, y, 48, "W");
  Keycap(cr, x + 18, y + 48, 48, "A");
  Keycap(cr, x + 70, y + 48, 48, "S");
  Keycap(cr, x + 122, y + 48, 48, "D");
  // The call both draws the minimap and supplies its height. It starts at y + 110 and ends at y +
  // 260, while the result is 100 + 20 + 150 = 270, so 10 stay free below.
  return 100 + 20 + MinimapPicture(cr, x + 20, y + 110);
}

// Icons of 72 at steps of 90 leave gaps of 18. The mouse ends at y + 270, within the returned 280.
double ShopPicture(cairo_t* cr, double x, double y) {
  IconAt(cr, x + 10, y, 72, [](cairo_t* c) { PaintTurretIcon(c, 1); });
  IconAt(cr, x + 100, y, 72, [](cairo_t* c) { PaintObjectIcon(c, 0); });
  IconAt(cr, x + 10, y + 90, 72, [](cairo_t* c) { PaintObjectIcon(c, 2); });
  IconAt(cr, x + 100, y + 90, 72, [](cairo_t* c) { PaintObjectIcon(c, 3); });
  Mouse(cr, x + 70, y + 190, 3);
  return 280;
}

double TurretPicture(cairo_t* cr, double x, double y) {
  const int types[4] = {0, 6, 10, 12};
  // i % 2 picks the column and i / 2 the row, so i = 3 lands at (x + 100, y + 90). IconAt runs the
  // lambda before it returns, so the temporary function object lives long enough.
  for (int i = 0; i < 4; ++i)
    IconAt(cr, x + 10 + 90 * (i % 2), y + 90 * (i / 2), 72, [t = types[i]](cairo_t* c) { PaintTurretIcon(c, t); });
  // One mouse with the left button lit and one with the right, matching the L and R turrets in the
  // section text.
  Mouse(cr, x + 30, y + 190, 1);
  Mouse(cr, x + 110, y + 190, 3);
  return 280;
}

double StrikePicture(cairo_t* cr, double x, double y) {
  // The same two by two grid as in TurretPicture. The lower row ends at y + 162, within the
  // returned 170.
  for (int i = 0; i < 4; ++i)
    IconAt(cr, x + 10 + 90 * (i % 2), y + 90 * (i / 2), 72, [i](cairo_t* c) { PaintStrikeIcon(c, i); });
  return 170;
}

// One point of the operation map as the game tints its marker: a disc with a ring, its number below.
void MapPointMark(cairo_t* cr, double cx, double cy, double r, double red, double green, double blue, double alpha,
                  const char* number) {
  // The inner circle is shifted up and to the left, so the disc looks lit from there. For r = 10
  // it has radius 1 and sits 3 left of and 3 above the centre, with the colour falling to 70
  // percent at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, red, green, blue, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, red * 0.7, green * 0.7, blue * 0.7, alpha);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source pattern, so this gives up only the reference
  // taken at creation.
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.05, 0.07, 0.08, alpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The inner ring uses the marker's own colour at 35 percent, so it reads as a darker shade of
  // any marker.
  cairo_arc(cr, cx, cy, r * 0.45, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, red * 0.35, green * 0.35, blue * 0.35, alpha);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A null number means a point without a label, as used for the locked ones.
  if (!number) return;
  SetFont(cr, ArtFont::SansBold, 16);
  // With r = 10 the label's y lies 26 below the centre. It takes the full colour without alpha.
  DrawText(cr, number, cx, cy + r + 16, 1, red, green, blue);
}

// A corner of the operation map: a seen story, a won and an open operation, and two points still locked.
double MapPicture(cairo_t* cr, double x, double y) {
  BevelPanel(cr, x + 4, y, 184, 176, 8, pal::kSteel, 4);
  // The map field spans x + 16 to x + 176 and y + 12 to y + 164. The same rectangle serves as the
  // clip below, so the two must change together.
  cairo_rectangle(cr, x + 16, y + 12, 160, 152);
  SetRGB(cr, 0x2b4654);
  cairo_fill(cr);
  // The clip is needed because the coast curve has a control point at x + 186, beyond the field,
  // and because the outline is stroked along the field's edges too, where half its width would
  // fall on the steel frame.
  cairo_save(cr);
  cairo_rectangle(cr, x + 16, y + 12, 160, 152);
  cairo_clip(cr);
  cairo_move_to(cr, x + 16, y + 74);
  cairo_curve_to(cr, x + 56, y + 50, x + 90, y + 84, x + 128, y + 54);
  cairo_curve_to(cr, x + 160, y + 30, x + 186, y + 70, x + 176, y + 100);
  cairo_line_to(cr, x + 176, y + 164);
  cairo_line_to(cr, x + 16, y + 164);
  cairo_close_path(cr);
  SetRGB(cr, 0x737c4f);
  cairo_fill_preserve(cr);
  SetRGB(cr, 0xc2b080);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the restore, so the markers and their numbers are not clipped. The colours follow
  // the game modes text: grey for a seen story, green for won, red for still to win.
  MapPointMark(cr, x + 44, y + 34, 10, 0.6, 0.6, 0.6, 1, "1");
  MapPointMark(cr, x + 62, y + 96, 10, 0, 1, 0, 1, "2");
  MapPointMark(cr, x + 118, y + 112, 10, 1, 0, 0, 1, "3");
  // Locked points differ only by the alpha of 0.3 and the missing number, as the help text
  // describes them.
  MapPointMark(cr, x + 152, y + 80, 10, 1, 0, 0, 0.3, nullptr);
  MapPointMark(cr, x + 150, y + 140, 10, 1, 0, 0, 0.3, nullptr);
  return 176;
}

// The mouse starts 10 above y, which the gap of 15 that LayoutSections keeps above each picture
// absorbs. Its lower end is y + 70, within the returned 80.
double EscPicture(cairo_t* cr, double x, double y) {
  Keycap(cr, x + 20, y, 70, "ESC");
  Mouse(cr, x + 120, y - 10, 1);
  return 80;
}

void Background(GenImage& image) {
  ArtNoise noise(401), fine(402);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // The first noise varies slowly in both directions and gives broad patches. The second is
      // stretched, changing over 20 pixels across but over 3 down, which gives fine horizontal
      // streaks.
      const float n = noise.Fbm(x / 180.0f, y / 180.0f, 4), d = fine.Fbm(x / 20.0f, y / 3.0f, 2);
      uint8_t* p = image.At(x, y);
      // A factor around 1 that brightens or darkens all three channels alike, so the olive tone
      // keeps its hue. With both noises at 1 it is 1.17, taking the base 49 to about 57.
      const float k = 1.0f + 0.12f * n + 0.05f * d;
      p[0] = uint8_t(std::min(255.0f, 44 * k));
      p[1] = uint8_t(std::min(255.0f, 49 * k));
      p[2] = uint8_t(std::min(255.0f, 40 * k));
      p[3] = 255;
    }
}

// Lays the sections out from y and draws them when draw is set; returns the y below the last one.
double LayoutSections(cairo_t* cr, const HelpPage& page, double y, double fontSize, bool draw) {
  // The text column ends at 256 + 724 = 980, 20 short of the panel edge. Pictures are drawn for a
  // font size of 21 and scale with the text: at 22 the factor is about 1.05 and the line height
  // round(28.6) = 29, at 14 they are about 0.67 and 18.
  const double textX = 256, textW = 724, lineH = std::round(fontSize * 1.3), pictureScale = fontSize / 21.0;
  for (const HelpSection& section : page.sections) {
    // WrapText receives only the context, the text and a width, so the font has to be set first
    // for the lines to be measured in the size they are drawn in. This also happens in a measuring
    // pass, which thus changes the font of cr.
    SetFont(cr, ArtFont::Sans, fontSize);
    std::vector<std::vector<std::string>> wrapped;
    // Room for the heading, before any paragraph is added.
    double textH = 44;
    for (const std::string& paragraph : section.paragraphs) {
      // The 26 taken off is the bullet indent of 20 plus 6 of space before the right edge of the
      // column.
      wrapped.push_back(WrapText(cr, paragraph, textW - 26));
      // A paragraph of three lines at font size 22 adds 3 * 29 + 6 = 93. The drawing loop below
      // advances by the same amounts, so keep the two in step.
      textH += wrapped.back().size() * lineH + 6;
    }
    // Pictures are measured by drawing them off the page.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    // One pixel is enough, since only the returned height matters. The separate context also keeps
    // measuring from marking the page or changing its state.
    cairo_t* probe = cairo_create(scratch);
    // An empty std::function throws when called, hence the test here and again before drawing. The
    // painter returns unscaled units: 280 at font size 22 becomes about 293.
    const double pictureH = section.picture ? section.picture(probe, 0, 0) * pictureScale : 0;
    cairo_destroy(probe);
    cairo_surface_destroy(scratch);
    // The taller of text and picture decides. The 30 stands for 15 above and below the picture, so
    // a picture of 293 needs a panel of at least 333.
    const double h = std::max(textH, pictureH + 30) + 10;
    if (draw) {
      BevelPanel(cr, 24, y, 976, h, 10, 0x3c4238, 4);
      Rivets(cr, 24, y, 976, h, 9, 122);
      // Dark backing for the text, inset by 8 at top and bottom. Because h is at least textH + 10,
      // the last baseline stays 10 or more above its lower edge.
      RoundedRect(cr, textX - 12, y + 8, textW + 12, h - 16, 6);
      cairo_set_source_rgba(cr, 0.03, 0.04, 0.03, 0.5);
      cairo_fill(cr);
      if (section.picture) {
        cairo_save(cr);
        // Centres the picture in the panel, leaving margins of 15. h is at least pictureH + 40, so
        // the extra offset is at least 5. Translating before scaling keeps this position in page
        // units.
        cairo_translate(cr, 40, y + 15 + std::max(0.0, (h - 30 - pictureH) / 2));
        cairo_scale(cr, pictureScale, pictureScale);
        section.picture(cr, 0, 0);
        cairo_restore(cr);
      }
      SetFont(cr, ArtFont::CondensedBold, fontSize * 1.4);
      DrawText(cr, section.heading, textX, y + 38, 0, 0.95, 0.72, 0.25);
      // The heading changed the font, so the body font has to return before the wrapped lines are
      // drawn; otherwise they would not match their measured widths.
      SetFont(cr, ArtFont::Sans, fontSize);
      double ty = y + 42 + lineH;
      for (const auto& lines : wrapped) {
        for (size_t i = 0; i < lines.size(); ++i) {
          // Only the first line of a paragraph gets the bullet. All its lines start at textX + 20,
          // which gives a hanging indent.
          if (i == 0) DrawText(cr, "\u2022", textX, ty, 0, 0.95, 0.72, 0.25);
          DrawText(cr, lines[i], textX + 20, ty, 0, 0.93, 0.9, 0.8);
          ty += lineH;
        }
        ty += 6;
      }
    }
    // Outside the draw test, so that a measuring pass and the drawing pass return the same y. The
    // result includes the gap of 12 after the last section.
    y += h + 12;
  }
  return y;
}

// Works in a fixed order: pixel background, cairo drawing on a surface made from it, conversion
// back to an image, then grain. Sections are measured until a text size fits and only then drawn.
GenImage RenderPage(const HelpPage& page) {
  GenImage base(kWidth, kHeight);
  Background(base);
  cairo_surface_t* surface = GenToSurface(base);
  cairo_t* cr = cairo_create(surface);
  HazardBar(cr, 0, 0, kWidth, 12);
  // Title plate.
  BevelPanel(cr, 212, 28, 600, 84, 10, pal::kSteelDark, 6);
  Rivets(cr, 212, 28, 600, 84, 10, 60);
  MetalText(cr, page.title, 512, 89, 54, 3, 1);
  SetFont(cr, ArtFont::Sans, 22);
  // Baseline of the first intro line. Each line advances by 30, so a two-line intro leaves the
  // sections starting at 218.
  double y = 150;
  for (const std::string& line : WrapText(cr, page.intro, 900)) {
    DrawText(cr, line, 512, y, 1, 0.92, 0.88, 0.76);
    y += 30;
  }
  y += 8;
  // The largest text size at which every section fits above the footer.
  double fontSize = 22;
  while (fontSize > 14 && LayoutSections(cr, page, y, fontSize, false) > kHeight - 70) fontSize -= 0.5;
  // The loop passed y by value, so the start is unchanged and this pass repeats the last layout,
  // now drawing. Sizes fall from 22 in steps of 0.5, and 14 is accepted without measuring, so the
  // texts must be short enough to fit at that size.
  y = LayoutSections(cr, page, y, fontSize, true);
  SetFont(cr, ArtFont::CondensedBold, 26);
  // Follows the last section instead of sitting at a fixed height. A layout that ends by 1978 puts
  // this baseline at 2008 at the latest, clear of the bar that starts at 2036.
  DrawText(cr, page.footer, 512, y + 30, 1, 0.85, 0.78, 0.55);
  HazardBar(cr, 0, kHeight - 12, kWidth, 12);
  cairo_destroy(cr);
  // The pixels must be read before the surface is destroyed.
  GenImage image = GenFromSurface(surface);
  cairo_surface_destroy(surface);
  // Applied last, so the grain covers text, panels and pictures alike.
  PaintGrain(image, 403, 0.05f, 16.0f);
  return image;
}

// Keep the sections and bullets parallel to GermanPage: both have the same seven sections with the
// same pictures in the same order.
HelpPage EnglishPage() {
  HelpPage page;
  page.title = "HOW TO PLAY";
  page.intro =
      "Enemy columns march along the roads toward your headquarters. Build a bulwark of turrets, call in strikes "
      "and hold the line until the last wave is beaten.";
  // Adjacent string literals join into one paragraph, and a comma starts the next bullet. A
  // forgotten comma merges two bullets without an error, and a piece that continues needs its
  // space before the closing quote.
  page.sections = {
      {"Your mission",
       {"Protect your HQs. Every HQ shows a health bar; the bar at the top of the screen shows how far the enemy "
        "waves have come.",
        "You win when all waves are through and no enemy is left on the map.",
        "You lose when your last HQ is destroyed, when a second HQ falls within the same operation, or when more "
        "than five civilians are killed."},
       GoalPicture},
      {"Moving the view",
       {"Move the mouse to an edge of the screen to scroll the map: the deeper you go into the border, the faster "
        "it scrolls.",
        "Or hold the keys W, A, S and D.",
        "Click the minimap in the top left corner to jump to that place. On it your HQs are white, turrets green, "
        "enemies red and civilians blue.",
        "Both scroll speeds can be set under Settings."},
       ScrollPicture},
      {"The shop",
       {"Before every mission you spend your cash in the shop. Point at an item to read what it does and what it "
        "costs.",
        "Turrets: click an icon, then click free concrete tiles on the map to build. Each turret is paid when it is "
        "placed. The right mouse button or ESC takes you back to the shop.",
        "Sell: click the Sell button, then a turret on the map. You get its full price back.",
        "Strikes: a left click buys one, a right click sells one back.",
        "Mines lie on open ground or on water near the coast. A right click on a mine icon sells all mines.",
        "A Fake HQ stands on its own special ground and lures the enemy away. It cannot be sold.",
        "The repair kit turns damaged concrete back into building ground.",
        "Show map looks at the battlefield, Start begins the mission."},
       ShopPicture},
      {"Turrets",
       {"M (orange corner): manual turrets turn toward your mouse cursor and fire whenever they are reloaded.",
        "A (green corner): automatic turrets choose their own targets.",
        "L (blue corner): the artillery and the cluster artillery fire at the cursor when you press the left mouse "
        "button.",
        "R (blue corner): the railgun fires its beam at the cursor when you press the right mouse button.",
        "The flak hits aircraft only; the flamethrower cannot reach aircraft."},
       TurretPicture},
      {"Strikes: keys 1 to 4",
       {"1 Acid strike: acid bombs rain down around the cursor.",
        "2 Napalm shower: bombers set the whole screen on fire.",
        "3 FireWall: a ring of fire burns everything near your HQs.",
        "4 Shield: a shield covers your HQs and repairs them a little.",
        "Strikes are bought in the shop; the numbers under the icons at the top of the screen show your stock. "
        "Do not hit the civilians!"},
       StrikePicture},
      {"Game modes",
       {"Campaign: operations on the operation map, linked by stories. Red points are operations still to win, "
        "green ones are won, white points are stories and grey ones stories already seen. Faint points without "
        "a number open later.",
        "Veteran's ops: eight extra-hard single missions.",
        "Challenges: in Rescue you save as many civilians as you can; in Survival every second you hold out scores "
        "5 points; in Cash your score is the cash left when you press Start. A lost Rescue or Cash challenge "
        "scores nothing.",
        "Selfmade maps: campaigns made with the map editor, kept in the folder data/MyCampagnes."},
       MapPicture},
      {"Stories, quitting and results",
       {"Hold the left mouse button to play a story faster, the right one for even faster; ESC skips it.",
        "ESC during a mission opens the quit dialog: Yes ends the mission, No takes you back to the fight.",
        "After a mission, Next mission carries on with the operation, Retry mission starts it again with the cash "
        "and buildings you had at its start, and Back returns to the operation map."},
       EscPicture},
  };
  page.footer = "Good luck, commander!";
  return page;
}

HelpPage GermanPage() {
  HelpPage page;
  page.title = "SPIELANLEITUNG";
  page.intro =
      "Feindliche Kolonnen marschieren \u00fcber die Stra\u00dfen auf deine Hauptquartiere zu. Errichte ein "
      "Bollwerk aus Gesch\u00fctzen, fordere Luftschl\u00e4ge an und halte die Stellung, bis die letzte Welle "
      "geschlagen ist.";
  // The same rules for commas and joined literals apply as in EnglishPage. Longer wording here can
  // lead to a smaller text size, since each page is fitted on its own.
  page.sections = {
      {"Dein Auftrag",
       {"Sch\u00fctze deine HQs. \u00dcber jedem HQ zeigt ein Balken seinen Zustand; der Balken oben am "
        "Bildschirm zeigt, wie weit die feindlichen Wellen vorger\u00fcckt sind.",
        "Du gewinnst, wenn alle Wellen vor\u00fcber sind und kein Gegner mehr auf der Karte ist.",
        "Du verlierst, wenn dein letztes HQ zerst\u00f6rt wird, wenn in derselben Operation ein zweites HQ "
        "f\u00e4llt oder wenn mehr als f\u00fcnf Zivilisten get\u00f6tet werden."},
       GoalPicture},
      {"Die Ansicht bewegen",
       {"Bewege die Maus an den Bildschirmrand, um die Karte zu verschieben: Je weiter du in den Rand gehst, "
        "desto schneller scrollt sie.",
        "Oder halte die Tasten W, A, S und D gedr\u00fcckt.",
        "Ein Klick auf die Minikarte oben links springt an diese Stelle. Dort sind deine HQs wei\u00df, "
        "Gesch\u00fctze gr\u00fcn, Gegner rot und Zivilisten blau.",
        "Beide Scroll-Geschwindigkeiten lassen sich unter Optionen einstellen."},
       ScrollPicture},
      {"Der Shop",
       {"Vor jeder Mission gibst du dein Geld im Shop aus. Zeige auf einen Gegenstand, um zu lesen, was er kann "
        "und was er kostet.",
        "Gesch\u00fctze: Klicke auf ein Symbol und dann auf freie Betonfelder der Karte, um zu bauen. Jedes "
        "Gesch\u00fctz wird beim Aufstellen bezahlt. Mit der rechten Maustaste oder ESC geht es zur\u00fcck in "
        "den Shop.",
        "Verkaufen: Klicke auf das Verkaufen-Symbol und dann auf ein Gesch\u00fctz auf der Karte. Du bekommst "
        "den vollen Preis zur\u00fcck.",
        "Luftschl\u00e4ge: Ein Linksklick kauft einen, ein Rechtsklick verkauft einen zur\u00fcck.",
        "Minen liegen auf freiem Gel\u00e4nde oder im Wasser nahe der K\u00fcste. Ein Rechtsklick auf ein "
        "Minensymbol verkauft alle Minen.",
        "Ein Fake HQ steht auf seinem eigenen Untergrund und lockt die Gegner ab. Es kann nicht verkauft "
        "werden.",
        "Das Reparatur-Kit macht besch\u00e4digten Beton wieder bebaubar.",
        "\u201e\u00dcbersicht\u201c zeigt das Schlachtfeld, \u201eStart\u201c beginnt die Mission."},
       ShopPicture},
      {"Gesch\u00fctze",
       {"M (orange Ecke): Manuelle Gesch\u00fctze drehen sich zum Mauszeiger und feuern, sobald sie "
        "nachgeladen sind.",
        "A (gr\u00fcne Ecke): Automatische Gesch\u00fctze suchen sich ihre Ziele selbst.",
        "L (blaue Ecke): Artillerie und Cluster-Artillerie feuern auf den Mauszeiger, wenn du die linke "
        "Maustaste dr\u00fcckst.",
        "R (blaue Ecke): Die Railgun schie\u00dft ihren Strahl auf den Mauszeiger, wenn du die rechte Maustaste "
        "dr\u00fcckst.",
        "Die Flak trifft nur Flugzeuge; der Flammenwerfer erreicht keine Flugzeuge."},
       TurretPicture},
      {"Luftschl\u00e4ge: Tasten 1 bis 4",
       {"1 S\u00e4ureregen: S\u00e4urebomben schlagen rund um den Mauszeiger ein.",
        "2 Napalmdusche: Bomber setzen den ganzen Bildschirm in Brand.",
        "3 Feuerring: Ein Ring aus Feuer verbrennt alles in der N\u00e4he deiner HQs.",
        "4 Schild: Ein Schutzschild umgibt deine HQs und repariert sie ein wenig.",
        "Luftschl\u00e4ge kaufst du im Shop; die Zahlen unter den Symbolen oben am Bildschirm zeigen deinen "
        "Vorrat. Triff keine Zivilisten!"},
       StrikePicture},
      {"Spielmodi",
       {"Kampagne: Operationen auf der Operationskarte, verbunden durch Geschichten. Rote Punkte sind noch zu "
        "gewinnende Operationen, gr\u00fcne sind gewonnen, wei\u00dfe Punkte sind Geschichten und graue schon "
        "gesehene Geschichten. Blasse Punkte ohne Zahl werden sp\u00e4ter frei.",
        "Veteranen Ops: acht besonders schwere Einzelmissionen.",
        "Challenges: Bei Rescue rettest du so viele Zivilisten wie m\u00f6glich; bei Survival bringt jede "
        "\u00fcberstandene Sekunde 5 Punkte; bei Cash z\u00e4hlt das Geld, das beim Klick auf \u201eStart\u201c "
        "\u00fcbrig ist. Eine verlorene Rescue- oder Cash-Challenge bringt keine Punkte.",
        "Eigene Maps: Kampagnen aus dem Karteneditor, abgelegt im Ordner data/MyCampagnes."},
       MapPicture},
      {"Geschichten, Beenden und Ergebnis",
       {"Halte die linke Maustaste gedr\u00fcckt, um eine Geschichte schneller abzuspielen, die rechte f\u00fcr "
        "noch schneller; ESC \u00fcberspringt sie.",
        "ESC w\u00e4hrend einer Mission \u00f6ffnet die Abfrage zum Beenden: \u201eJa\u201c beendet die Mission, "
        "\u201eNein\u201c f\u00fchrt zur\u00fcck in den Kampf.",
        "Nach einer Mission setzt \u201eN\u00e4chste Mission\u201c die Operation fort, \u201eWiederholen\u201c "
        "beginnt sie neu mit dem Geld und den Bauten vom Missionsstart, und \u201eZur\u00fcck\u201c f\u00fchrt "
        "zur Operationskarte."},
       EscPicture},
  };
  page.footer = "Viel Gl\u00fcck, Kommandant!";
  return page;
}

}  // namespace

// Renders each language independently, so the two pages may end up with different text sizes. Each
// image is a temporary that lives only until its AddImage call has finished.
void MakeHelpPages(GenSink& sink) {
  sink.AddImage(GenPack::Graphics, "HowTo_eng.jpg", RenderPage(EnglishPage()), false);
  sink.AddImage(GenPack::Graphics, "HowTo_ger.jpg", RenderPage(GermanPage()), false);
}

}  // namespace screenart
