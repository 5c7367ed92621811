// HUD pieces: progress and health bars, check boxes, cursor and crosshair, minimap frame and the loading bar.
#include <cmath>

#include "ScreenArt.h"

namespace screenart {
namespace {

// A bar frame: dark recessed channel inside a bevelled steel rim.
GenImage BarFrame(int w, int h, double rim) {
  ArtCanvas canvas(w, h);
  cairo_t* cr = canvas.cr;
  // Bitmaps have no alpha: the rounded corners sit on dark steel.
  SetRGB(cr, pal::kSteelDark);
  cairo_paint(cr);
  BevelPanel(cr, 0, 0, w, h, h * 0.25, pal::kSteel, rim);
  cairo_rectangle(cr, rim, rim, w - 2 * rim, h - 2 * rim);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, rim, 0, h - rim);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.04, 0.04, 0.04);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.14, 0.15, 0.13);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return canvas.Image();
}

// A glossy filling, horizontally even because the game stretches it to the value shown.
GenImage BarFill(int w, int h, double r, double g, double b) {
  ArtCanvas canvas(w, h);
  cairo_t* cr = canvas.cr;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, std::fmin(1, r * 1.35 + 0.15), std::fmin(1, g * 1.35 + 0.15),
                                   std::fmin(1, b * 1.35 + 0.15));
  cairo_pattern_add_color_stop_rgb(p, 0.45, r, g, b);
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.45, g * 0.45, b * 0.45);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 1, w, h * 0.22);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
  return canvas.Image();
}

// Check box, drawn light so the game's colour tints it.
GenImage CheckBox(bool on) {
  ArtCanvas canvas(32, 32);
  cairo_t* cr = canvas.cr;
  RoundedRect(cr, 3, 3, 26, 26, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.65);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.92);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, 6, 6, 20, 20, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (on) {
    cairo_move_to(cr, 8, 16);
    cairo_line_to(cr, 14, 23);
    cairo_line_to(cr, 25, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  return canvas.Image();
}

// Aiming cross of the battlefield: ring, ticks and a centre dot, light with a dark edge.
// The game draws it upside down, so it is stored flipped.
GenImage Crosshair() {
  ArtCanvas canvas(64, 64);
  cairo_t* cr = canvas.cr;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0)
      cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    else
      cairo_set_source_rgba(cr, 0.95, 0.92, 0.8, 1);
    const double w = pass == 0 ? 4.5 : 2.0;
    cairo_set_line_width(cr, w);
    cairo_arc(cr, 32, 32, 18, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2;
      cairo_move_to(cr, 32 + std::cos(a) * 11, 32 + std::sin(a) * 11);
      cairo_line_to(cr, 32 + std::cos(a) * 29, 32 + std::sin(a) * 29);
    }
    cairo_stroke(cr);
    cairo_arc(cr, 32, 32, pass == 0 ? 3.2 : 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, 32, 32, 18, -M_PI / 4 - 0.3, -M_PI / 4 + 0.3);
  cairo_set_source_rgba(cr, 0.9, 0.35, 0.2, 1);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  return FlipVertical(canvas.Image());
}

// Mouse pointer with its tip at the top-left corner.
GenImage Pointer() {
  ArtCanvas canvas(32, 32);
  cairo_t* cr = canvas.cr;
  auto shape = [cr](double o) {
    cairo_new_path(cr);
    cairo_move_to(cr, 1 + o, 1 + o);
    cairo_line_to(cr, 1 + o, 24 + o);
    cairo_line_to(cr, 7 + o, 18.5 + o);
    cairo_line_to(cr, 11.5 + o, 28 + o);
    cairo_line_to(cr, 15.5 + o, 26 + o);
    cairo_line_to(cr, 11.5 + o, 17 + o);
    cairo_line_to(cr, 19 + o, 17 + o);
    cairo_close_path(cr);
  };
  shape(2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  shape(0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 16, 28);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.92, 0.78);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.64, 0.44);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.12, 0.1, 0.06);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return canvas.Image();
}

// The minimap's steel frame. Its quad spans screen x -8..160 and y -10..160 with the image upside down,
// so it is drawn upright here and flipped; the map shows through the window at 10..140.
GenImage MinimapFrame() {
  ArtCanvas canvas(256, 256);
  cairo_t* cr = canvas.cr;
  cairo_scale(cr, 256.0 / 168.0, 256.0 / 170.0);
  cairo_translate(cr, 8, 10);
  BevelPanel(cr, -6, -8, 164, 166, 10, pal::kSteel, 5);
  Rivets(cr, -6, -8, 164, 166, 6, 41);
  // The window, cut out.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 10, 10, 130, 130);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_rectangle(cr, 8.5, 8.5, 133, 133);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 5.5, 5.5, 139, 139);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // North mark on the right rim, between two rivets: the rim above the window lies mostly off the screen.
  cairo_move_to(cr, 150, 9);
  cairo_line_to(cr, 154, 17);
  cairo_line_to(cr, 146, 17);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.9, 0.85, 0.65);
  cairo_fill(cr);
  SetFont(cr, ArtFont::CondensedBold, 11);
  DrawText(cr, "N", 150, 30, 1, 0.9, 0.85, 0.65, false);
  return FlipVertical(canvas.Image());
}

// Loading bar: an engraved plate whose channel is empty or lit.
GenImage Loader(bool full) {
  ArtCanvas canvas(512, 128);
  cairo_t* cr = canvas.cr;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  BevelPanel(cr, 4, 8, 504, 112, 12, pal::kSteelDark, 6);
  Rivets(cr, 4, 8, 504, 112, 11, 60);
  SetFont(cr, ArtFont::CondensedBold, 30);
  DrawText(cr, "BULWARK 3", 256, 50, 1, 0.78, 0.72, 0.52);
  BevelPanel(cr, 28, 64, 456, 36, 6, 0x101210, -4);
  if (full) {
    for (int i = 0; i < 18; ++i) {
      const double x = 34 + i * 25;
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 68, 0, 96);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.85, 0.45);
      cairo_pattern_add_color_stop_rgb(p, 0.5, 0.88, 0.6, 0.16);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.3, 0.06);
      cairo_rectangle(cr, x, 69, 20, 26);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
  } else {
    for (int i = 0; i < 18; ++i) {
      cairo_rectangle(cr, 34 + i * 25, 69, 20, 26);
      cairo_set_source_rgba(cr, 0.3, 0.3, 0.26, 0.35);
      cairo_fill(cr);
    }
  }
  return canvas.Image();
}

// The minimap texture is replaced by each map; until then it shows plain ground.
GenImage MinimapPlaceholder() {
  GenImage image(32, 32);
  ArtNoise noise(91);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float n = noise.Fbm(x / 8.0f, y / 8.0f, 3);
      uint8_t* p = image.At(x, y);
      p[0] = uint8_t(85 + 30 * n);
      p[1] = uint8_t(96 + 30 * n);
      p[2] = uint8_t(63 + 20 * n);
      p[3] = 255;
    }
  return image;
}

}  // namespace

void MakeHudPieces(GenSink& sink) {
  sink.AddImage(GenPack::Graphics, "StatBarE.bmp", BarFrame(256, 16, 2), false);
  sink.AddImage(GenPack::Graphics, "StatBarF.bmp", BarFill(256, 16, 0.85, 0.52, 0.12), false);
  sink.AddImage(GenPack::Graphics, "HQHealthBarLow.bmp", BarFrame(64, 16, 2), false);
  // The health filling is tinted red to green by the game: keep it a light neutral.
  sink.AddImage(GenPack::Graphics, "HQHealthBarUp.bmp", BarFill(64, 16, 0.82, 0.82, 0.8), false);
  sink.AddImage(GenPack::Graphics, "CheckOn.tga", CheckBox(true), true);
  sink.AddImage(GenPack::Graphics, "CheckOff.tga", CheckBox(false), true);
  sink.AddImage(GenPack::Graphics, "Loader0.jpg", Loader(false), false);
  sink.AddImage(GenPack::Graphics, "Loader1.jpg", Loader(true), false);
  sink.AddImage(GenPack::Graphics, "CrossHair001.tga", Crosshair(), true);
  sink.AddImage(GenPack::Graphics, "CrossHair002.tga", Pointer(), true);
  sink.AddImage(GenPack::Graphics, "Minimap.jpg", MinimapPlaceholder(), false);
  sink.AddImage(GenPack::Graphics, "MinimapFrame.dds", MinimapFrame(), true);
}

}  // namespace screenart
