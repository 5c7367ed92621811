// Radio portraits: four speakers of the radio messages as painted busts on a radio screen, 128 x 128.
#include <cmath>
#include <string>

#include "ScreenArt.h"

namespace screenart {
namespace {

// Paints four fixed busts with cairo and hands them to the sink as bitmaps. A speaker is a row of
// colours, flags and a half face width, and one routine paints it back to front: screen,
// shoulders, neck, head, face, headgear, headset, scan lines. The helpers share the context's
// current path: a shape is traced first, then a filling helper colours it and uses it up, so an
// outline afterwards needs the shape traced again. Grain and vignette come last, on the finished
// pixels.
enum class Headgear { PeakedCap, Helmet, PilotHelmet, Beret };

// The table in MakePortraits fills the fields by position, so a field added or moved here needs
// its rows changed too.
struct Speaker {
  uint32_t skin;
  uint32_t hair;
  uint32_t uniform;
  uint32_t gear;
  Headgear headgear;
  bool moustache;
  bool headset;
  // Half the width of the head in pixels: 23 gives a head 46 wide. Ears, neck, collar, eyes and
  // headgear are placed from it, while nose and mouth stay fixed around x = 64.
  double faceWidth;
  uint32_t seed;
};

// Paints the colour, then black at an opacity of 1 - shade over the same path: with 0.78 a channel
// of 200 drops to 156. At the default of 1 the black is fully transparent.
void Fill(cairo_t* cr, uint32_t rgb, double shade = 1.0) {
  SetRGB(cr, rgb);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1.0 - shade);
  cairo_fill(cr);
}

// Rounded light from the upper left over the current path, then its outline; the path is used up.
void Shade(cairo_t* cr, double cx, double cy, double r) {
  // The inner circle sits up and left of the centre, which puts the highlight there; the white
  // fades out at 0.6 and black builds up to 0.45 at the rim. Beyond 1.2 r the last stop carries
  // on, so r should roughly match the shape.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.2);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.85);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Fills the current path with a colour, then shades and outlines it.
void FillShaded(cairo_t* cr, uint32_t rgb, double cx, double cy, double r) {
  SetRGB(cr, rgb);
  cairo_fill_preserve(cr);
  Shade(cr, cx, cy, r);
}

// Only traces the path. The matrix is restored before the caller strokes it, so the outline keeps
// an even width. cairo_new_path drops whatever was being traced and keeps the arc from being
// joined to an old point. A radius of 0 would put the context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Brows and eyes at height y; fw is the half width of the face.
void Eyes(cairo_t* cr, double fw, double y, uint32_t hair) {
  for (int side = -1; side <= 1; side += 2) {
    const double ex = 64 + side * fw * 0.42;
    cairo_move_to(cr, ex - 7, y - 7 - (side > 0 ? 1 : 0));
    cairo_line_to(cr, ex + 7, y - 8);
    SetRGB(cr, hair);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ellipse(cr, ex, y, 5, 3.2);
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
    cairo_fill(cr);
    cairo_arc(cr, ex + 0.5, y, 2.2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.08);
    cairo_fill(cr);
    // Upper lid, so the eyes look calm rather than startled.
    cairo_save(cr);
    cairo_translate(cr, ex, y);
    cairo_scale(cr, 5.4, 3.6);
    // Angles grow clockwise because y points down, so 1.05 to 1.95 pi is the upper arc of the eye.
    cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 0.9);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

void Mouth(cairo_t* cr, double y) {
  cairo_move_to(cr, 56, y);
  cairo_curve_to(cr, 60, y + 2, 68, y + 2, 72, y);
  cairo_set_source_rgba(cr, 0.35, 0.12, 0.1, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

GenImage Portrait(const Speaker& s) {
  ArtCanvas canvas(128, 128);
  cairo_t* cr = canvas.cr;
  // Radio screen.
  cairo_pattern_t* bg = cairo_pattern_create_radial(64, 54, 10, 64, 64, 96);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.3, 0.38, 0.3);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.08, 0.12, 0.09);
  cairo_rectangle(cr, 0, 0, 128, 128);
  cairo_set_source(cr, bg);
  cairo_fill(cr);
  cairo_pattern_destroy(bg);
  const double fw = s.faceWidth;
  // Shoulders and collar.
  cairo_move_to(cr, 4, 128);
  cairo_curve_to(cr, 8, 104, 30, 96, 50, 94);
  cairo_line_to(cr, 78, 94);
  cairo_curve_to(cr, 98, 96, 120, 104, 124, 128);
  cairo_close_path(cr);
  FillShaded(cr, s.uniform, 64, 110, 60);
  // Neck.
  cairo_rectangle(cr, 64 - fw * 0.45, 78, fw * 0.9, 22);
  Fill(cr, s.skin, 0.78);
  // Collar flaps.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 64 + side * fw * 0.45, 92);
    cairo_line_to(cr, 64 + side * 4, 108);
    cairo_line_to(cr, 64 + side * (fw * 0.45 + 16), 100);
    cairo_close_path(cr);
    Fill(cr, s.uniform, 0.85);
    cairo_move_to(cr, 64 + side * fw * 0.45, 92);
    cairo_line_to(cr, 64 + side * 4, 108);
    cairo_line_to(cr, 64 + side * (fw * 0.45 + 16), 100);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Rank marks on the shoulders.
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(cr, 20 + i * 6, 108, 4, 12);
    cairo_rectangle(cr, 104 - i * 6, 108, 4, 12);
  }
  cairo_set_source_rgb(cr, 0.82, 0.72, 0.4);
  cairo_fill(cr);
  // Ears and head.
  Ellipse(cr, 64 - fw, 60, 5, 8);
  Fill(cr, s.skin, 0.85);
  Ellipse(cr, 64 + fw, 60, 5, 8);
  Fill(cr, s.skin, 0.85);
  Ellipse(cr, 64, 58, fw, 30);
  FillShaded(cr, s.skin, 64, 58, 30);
  // Shadow along the jaw and one side of the nose.
  cairo_save(cr);
  Ellipse(cr, 64, 58, fw, 30);
  // Keeps the jaw and nose shadows inside the face. The cairo_restore below lifts the clip before
  // the hair and headgear go past the face.
  cairo_clip(cr);
  cairo_pattern_t* jaw = cairo_pattern_create_linear(0, 62, 0, 90);
  cairo_pattern_add_color_stop_rgba(jaw, 0, 0.2, 0.1, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(jaw, 1, 0.2, 0.1, 0.05, 0.35);
  cairo_rectangle(cr, 0, 62, 128, 30);
  cairo_set_source(cr, jaw);
  cairo_fill(cr);
  cairo_pattern_destroy(jaw);
  cairo_move_to(cr, 65, 60);
  cairo_curve_to(cr, 67, 65, 68, 69, 66, 72);
  cairo_line_to(cr, 63, 72);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.25, 0.12, 0.06, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  // Hair at the sides under the headgear.
  if (s.headgear != Headgear::PilotHelmet) {
    Ellipse(cr, 64, 38, fw * 0.98, 14);
    Fill(cr, s.hair);
  }
  // Brows, eyes, nose, mouth.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Eyes(cr, fw, 58, s.hair);
  cairo_move_to(cr, 64, 58);
  cairo_curve_to(cr, 62, 66, 59, 70, 63, 72);
  cairo_line_to(cr, 67, 72);
  cairo_set_source_rgba(cr, 0.25, 0.15, 0.1, 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (s.moustache) {
    cairo_move_to(cr, 52, 79);
    cairo_curve_to(cr, 56, 73, 72, 73, 76, 79);
    cairo_curve_to(cr, 70, 77, 58, 77, 52, 79);
    SetRGB(cr, s.hair);
    cairo_fill(cr);
  }
  Mouth(cr, 81);
  // Headgear.
  switch (s.headgear) {
    case Headgear::PeakedCap:
      Ellipse(cr, 64, 30, fw + 8, 14);
      FillShaded(cr, s.gear, 64, 28, 26);
      cairo_rectangle(cr, 64 - fw - 1, 34, 2 * fw + 2, 7);
      Fill(cr, s.gear, 0.7);
      Ellipse(cr, 64, 44, fw * 0.9, 5);
      Fill(cr, 0x151515);
      cairo_arc(cr, 64, 32, 5, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.85, 0.72, 0.3);
      cairo_fill(cr);
      break;
    case Headgear::Helmet:
      cairo_save(cr);
      cairo_move_to(cr, 64 - fw - 7, 48);
      cairo_curve_to(cr, 64 - fw - 6, 14, 64 + fw + 6, 14, 64 + fw + 7, 48);
      cairo_curve_to(cr, 64 + fw, 44, 64 - fw, 44, 64 - fw - 7, 48);
      cairo_close_path(cr);
      SetRGB(cr, s.gear);
      cairo_fill_preserve(cr);
      // The clip has to keep the path, because Shade still needs it. It cuts off the outer half of
      // Shade's outline and trims the net lines to the helmet until cairo_restore.
      cairo_clip_preserve(cr);
      Shade(cr, 64, 32, 30);
      // Helmet net.
      cairo_set_line_width(cr, 0.8);
      for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, 40 + i * 7, 22);
        cairo_line_to(cr, 34 + i * 7, 44);
      }
      cairo_set_source_rgba(cr, 0.1, 0.12, 0.06, 0.6);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case Headgear::PilotHelmet:
      Ellipse(cr, 64, 44, fw + 9, 32);
      FillShaded(cr, s.gear, 64, 40, 34);
      // The face opening and the visor pushed up.
      Ellipse(cr, 64, 62, fw * 0.95, 22);
      Fill(cr, s.skin);
      Ellipse(cr, 64, 62, fw * 0.95, 22);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      cairo_move_to(cr, 64 - fw - 4, 38);
      cairo_curve_to(cr, 64 - fw, 20, 64 + fw, 20, 64 + fw + 4, 38);
      cairo_curve_to(cr, 64 + fw, 33, 64 - fw, 33, 64 - fw - 4, 38);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 0.7, 0.55, 0.2, 0.9);
      cairo_fill(cr);
      // The helmet, from y = 12 to 76, has hidden the first eyes, and the skin of the face
      // opening, down to 84, has covered the mouth at 81. Both are painted again here, at 60 and
      // 78.
      Eyes(cr, fw, 60, s.hair);
      Mouth(cr, 78);
      break;
    case Headgear::Beret:
      cairo_move_to(cr, 64 - fw - 4, 40);
      cairo_curve_to(cr, 64 - fw - 10, 16, 64 + fw + 18, 12, 64 + fw + 10, 36);
      cairo_curve_to(cr, 64 + fw, 40, 64 - fw, 42, 64 - fw - 4, 40);
      cairo_close_path(cr);
      FillShaded(cr, s.gear, 66, 28, 26);
      cairo_arc(cr, 52, 34, 4, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.85, 0.72, 0.3);
      cairo_fill(cr);
      break;
  }
  // Comes after the headgear so that the ear cup and microphone arm lie on top of the helmet.
  if (s.headset) {
    cairo_arc(cr, 64 - fw - 2, 60, 7, 0, 2 * M_PI);
    Fill(cr, 0x2a2c2a);
    cairo_move_to(cr, 64 - fw - 2, 62);
    cairo_curve_to(cr, 64 - fw + 2, 80, 52, 84, 50, 84);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, 49, 84, 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
  }
  // Scan lines and a screen rim.
  for (int y = 0; y < 128; y += 3) {
    cairo_rectangle(cr, 0, y, 128, 1);
  }
  cairo_set_source_rgba(cr, 0, 0.05, 0, 0.18);
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 2, 124, 124);
  cairo_set_source_rgba(cr, 0.7, 0.65, 0.45, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Grain and vignette work on pixels, so the image is taken only once the cairo drawing is
  // complete.
  GenImage image = canvas.Image();
  PaintGrain(image, s.seed, 0.07f, 5.0f);
  Vignette(image, 0.35f);
  return image;
}

}  // namespace

void MakePortraits(GenSink& sink) {
  // The position in the table decides the file name: row 0 becomes RadioImg01.bmp. Moving a row
  // gives its face to another file, and the review HUD shows RadioImg02.bmp beside its radio
  // message.
  const Speaker speakers[4] = {
      // The commanding officer.
      {0xc8956e, 0x5a5048, 0x4f5a3a, 0x49553a, Headgear::PeakedCap, true, false, 23, 201},
      // The radio operator.
      {0xd9a882, 0x3a2a1e, 0x5d6640, 0x56603a, Headgear::Helmet, false, true, 22, 202},
      // The pilot.
      {0xa8754f, 0x1e1a16, 0x5c625c, 0x7a8078, Headgear::PilotHelmet, false, true, 21, 203},
      // The engineer.
      {0xe0b08c, 0x8a5a30, 0x6a5a3a, 0x7a2a22, Headgear::Beret, false, false, 21, 204},
  };
  for (int i = 0; i < 4; ++i)
    sink.AddImage(GenPack::Graphics, "RadioImg0" + std::to_string(i + 1) + ".bmp", Portrait(speakers[i]), false);
}

}  // namespace screenart
