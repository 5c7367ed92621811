// The three object sheets: headquarters and their decoy, buildings, trees, rocks, props, barrels and wrecks.
#include <algorithm>
#include <cmath>

#include "ScreenArt.h"
#include "WorldArt.h"

namespace {

using Painter = WaPainter;

const WaRgb kOutline = WaC(34, 32, 28);

// Draws one sheet cell in a 100 x 100 box with a soft shadow and a little grain.
GenImage PaintCell(int size, const Painter& paint, uint32_t seed) { return WaPaint(size, size, paint, seed, 0.025f); }

// Copies each pixel's four components to the opposite column of a new image, leaving the rows and
// the source untouched.
GenImage MirrorLeftRight(const GenImage& image) {
  GenImage out(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) std::copy_n(image.At(x, y), 4, out.At(image.width - 1 - x, y));
  return out;
}

GenImage Sheet(int cell, const std::vector<GenImage>& cells) {
  GenImage sheet(cell * 4, cell * 4);
  // Cells fill the sheet row by row: k = 6 lands in column 2, row 1. Anything past the sixteenth
  // is dropped, since the sheet has no room for it.
  for (size_t k = 0; k < cells.size() && k < 16; ++k) WaOver(sheet, cells[k], int(k % 4) * cell, int(k / 4) * cell);
  return sheet;
}

// A tree crown of overlapping lobes, lit from the top left.
void Tree(cairo_t* cr, double x, double y, double r, WaRgb leaf, uint32_t seed) {
  GenRandom rng(seed);
  WaCircle(cr, x, y, r);
  for (int i = 0; i < 7; ++i) {
    // Lobes stand about 0.9 radians apart, so a shift of 0.3 either way can't make two of them
    // trade places or coincide. Their far edge can reach 1.15 r, which a caller must allow for
    // when placing a tree near the box edge.
    const double a = i * 2 * M_PI / 7 + rng.Range(-0.3f, 0.3f);
    WaCircle(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * rng.Range(0.45f, 0.6f));
  }
  WaSource(cr, WaScale(leaf, 0.7f));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 2 * M_PI / 6 + rng.Range(-0.4f, 0.4f);
    const double d = r * rng.Range(0.2f, 0.5f);
    // The lighter lobes are pushed up and to the left, so more of the dark crown shows at the
    // lower right and reads as the shaded side.
    WaCircle(cr, x + std::cos(a) * d - r * 0.12, y + std::sin(a) * d - r * 0.12, r * rng.Range(0.3f, 0.42f));
  }
  WaSource(cr, leaf);
  cairo_fill(cr);
  WaCircle(cr, x - r * 0.3, y - r * 0.3, r * 0.28);
  WaSource(cr, WaMixRgb(leaf, WaC(200, 210, 140), 0.35f), 0.8);
  cairo_fill(cr);
}

// A conifer from above: layered rings of ragged needle tufts, darker outside.
void Pine(cairo_t* cr, double x, double y, double r) {
  // The seed comes from place and size, so a pine drawn with the same arguments repeats exactly:
  // (50, 50, 36) gives 1036 and (50, 50, 40) gives 1040. The sum must not be negative, as
  // converting such a double to an unsigned type is undefined.
  GenRandom rng(uint32_t(x * 7 + y * 13 + r));
  // Rings go from the outside in, at r, 0.72 r and 0.44 r with 11, 9 and 7 tufts. Each one covers
  // the middle of the ring before it, so the reverse order would bury the small ones.
  for (int ring = 0; ring < 3; ++ring) {
    const double rr = r * (1.0 - ring * 0.28);
    const int tufts = 11 - ring * 2;
    WaCircle(cr, x, y, rr * 0.72);
    for (int i = 0; i < tufts; ++i) {
      const double a = i * 2 * M_PI / tufts + rng.Range(-0.2f, 0.2f);
      WaCircle(cr, x + std::cos(a) * rr * 0.72, y + std::sin(a) * rr * 0.72, rr * rng.Range(0.24f, 0.32f));
    }
    // The mix weight runs 0, 0.5, 1 over the three rings.
    WaSource(cr, WaMixRgb(WaC(28, 54, 34), WaC(72, 106, 62), ring / 2.f));
    cairo_fill(cr);
  }
}

void Rock(cairo_t* cr, double x, double y, double r, uint32_t seed, WaRgb tone = WaC(120, 116, 108)) {
  GenRandom rng(seed);
  double px[9], py[9];
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9;
    // The corners keep rising angles and only their distance varies, so the outline can't cross
    // itself. The 0.85 on the vertical makes the rock a little wider than tall.
    const double d = r * rng.Range(0.75f, 1.05f);
    px[i] = x + std::cos(a) * d;
    py[i] = y + std::sin(a) * d * 0.85;
  }
  cairo_new_path(cr);
  // The path is empty here, so the first cairo_line_to acts as a move. Without the new path above,
  // a leftover point would be joined to the rock.
  for (int i = 0; i < 9; ++i) cairo_line_to(cr, px[i], py[i]);
  cairo_close_path(cr);
  // The fill has to keep its path, because the outline below strokes the same shape.
  WaFillGradient(cr, x - r, y - r, WaScale(tone, 1.25f), x + r, y + r, WaScale(tone, 0.6f), true);
  WaSource(cr, kOutline, 0.7);
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  // A bent crack across the face, drawn with the line width still set from the outline.
  cairo_move_to(cr, x - r * 0.2, y - r * 0.5);
  cairo_line_to(cr, x + r * 0.1, y + r * 0.1);
  cairo_line_to(cr, x + r * 0.6, y + r * 0.2);
  WaSource(cr, WaScale(tone, 0.55f), 0.8);
  cairo_stroke(cr);
}

// A flat-roofed building seen from above: walls, roof plate with a lighter top-left rim.
void Building(cairo_t* cr, double x, double y, double w, double h, WaRgb roof) {
  cairo_rectangle(cr, x, y, w, h);
  WaFillGradient(cr, x, y, WaScale(roof, 1.12f), x + w, y + h, WaScale(roof, 0.85f), true);
  WaSource(cr, kOutline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The inner line is inset by 3 on every side, so w and h must be greater than 6.
  cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
  WaSource(cr, WaScale(roof, 0.78f), 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Sandbags(cairo_t* cr, double x, double y, double r, double from, double to) {
  // Bags are 9 long but at most 7 apart along the arc, so neighbours overlap. For r = 9 from -0.3
  // to 2.0 the arc is 20.7, n is 3, and the inclusive loop lays 4 bags 6.9 apart. The added 1 also
  // keeps the division below from being by zero, provided `to` is not less than `from`.
  const int n = int((to - from) * r / 7.0) + 1;
  for (int i = 0; i <= n; ++i) {
    const double a = from + (to - from) * i / n;
    cairo_save(cr);
    cairo_translate(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    // The extra quarter turn lays the long side of the bag along the arc instead of pointing it at
    // the centre.
    cairo_rotate(cr, a + M_PI / 2);
    screenart::RoundedRect(cr, -4.5, -3, 9, 6, 2.5);
    WaFillStroke(cr, WaC(166, 150, 108), WaC(92, 80, 56), 0.9);
    cairo_restore(cr);
  }
}

// Here s is half a side, measured from the centre: s = 34 at 50 covers 16 to 84. All line widths
// scale with s, so small and large crates keep the same look.
void Crate(cairo_t* cr, double x, double y, double s, WaRgb wood) {
  cairo_rectangle(cr, x - s, y - s, 2 * s, 2 * s);
  WaFillStroke(cr, wood, WaScale(wood, 0.45f), s * 0.12);
  cairo_set_line_width(cr, s * 0.14);
  WaSource(cr, WaScale(wood, 0.7f));
  cairo_move_to(cr, x - s, y - s);
  cairo_line_to(cr, x + s, y + s);
  cairo_move_to(cr, x + s, y - s);
  cairo_line_to(cr, x - s, y + s);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - s * 0.8, y - s * 0.8, s * 1.6, s * 1.6);
  WaSource(cr, WaScale(wood, 1.15f), 0.5);
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
}

void Barrel(cairo_t* cr, double x, double y, double r, WaRgb paint) {
  WaCircle(cr, x, y, r);
  // The small inner circle lies wholly inside the outer one, about 0.5 r off centre, which makes
  // the highlight sit at the upper left.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
  // The lit stop may go above full brightness for pale paints; cairo clamps it.
  cairo_pattern_add_color_stop_rgb(p, 0, paint.r * 1.4, paint.g * 1.4, paint.b * 1.4);
  cairo_pattern_add_color_stop_rgb(p, 1, paint.r * 0.7, paint.g * 0.7, paint.b * 0.7);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be released now. The preserved
  // circle is still there for the outline.
  cairo_pattern_destroy(p);
  WaSource(cr, kOutline);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  WaCircle(cr, x, y, r * 0.68);
  WaSource(cr, WaScale(paint, 0.6f), 0.8);
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
  WaCircle(cr, x + r * 0.3, y - r * 0.25, r * 0.14);
  WaSource(cr, WaC(60, 58, 54));
  cairo_fill(cr);
}

// Scorch: dark soft blots, for damage and ruins.
void Scorch(cairo_t* cr, double x, double y, double r, double alpha) {
  WaRadialGlow(cr, x, y, r, WaC(20, 18, 15), alpha, WaC(20, 18, 15), 0);
}

void Debris(cairo_t* cr, double x, double y, double r, int count, uint32_t seed, WaRgb tone) {
  GenRandom rng(seed);
  for (int i = 0; i < count; ++i) {
    // The square root spreads the pieces evenly over the disc; a plain random distance would crowd
    // them in the middle. For example, a draw of 0.25 gives half the radius, which encloses a
    // quarter of the area.
    const double a = rng.Range(0, 6.2831853f), d = r * std::sqrt(rng.Unit());
    const double s = rng.Range(1.5f, 4.5f);
    // Each piece gets its own transform; without the save and restore the moves and turns would
    // add up from piece to piece.
    cairo_save(cr);
    cairo_translate(cr, x + std::cos(a) * d, y + std::sin(a) * d);
    // Half a turn is enough, since a rectangle looks the same after it.
    cairo_rotate(cr, rng.Range(0, 3.14f));
    cairo_rectangle(cr, -s, -s * 0.6, 2 * s, 1.2 * s);
    WaSource(cr, WaScale(tone, rng.Range(0.55f, 1.15f)));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// The headquarters: a walled compound with the command building, a radar dish and an antenna mast.
void Headquarters(cairo_t* cr, int damage) {
  const WaRgb wall = WaC(128, 124, 112), roof = WaC(104, 112, 84);
  // State 0 is the intact base, 1 is the same base with damage painted on top, and 2 or more draws
  // ruins instead. Changes to the intact drawing therefore show in state 1 too, but not in the
  // ruins.
  if (damage < 2) {
    screenart::RoundedRect(cr, 8, 8, 84, 84, 6);
    WaFillStroke(cr, WaC(150, 146, 132), kOutline, 1.5);
    // The outline is traced again for the wall itself. At 5 wide and centred on the edge, it
    // covers the thin 1.5 outline completely.
    screenart::RoundedRect(cr, 8, 8, 84, 84, 6);
    WaSource(cr, wall);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Building(cr, 22, 24, 56, 44, roof);
    cairo_rectangle(cr, 30, 32, 18, 14);
    WaFillStroke(cr, WaScale(roof, 0.8f), WaScale(roof, 0.6f), 1);
    // Radar dish and antenna.
    WaCircle(cr, 64, 36, 8);
    WaFillStroke(cr, WaC(190, 192, 188), WaC(90, 92, 90), 1.2);
    WaCircle(cr, 64, 36, 2);
    WaSource(cr, WaC(80, 80, 78));
    cairo_fill(cr);
    WaCircle(cr, 34, 60, 3);
    WaFillStroke(cr, WaC(70, 72, 70), kOutline, 1);
    // Helipad marks and a gate.
    cairo_rectangle(cr, 44, 86, 12, 8);
    WaSource(cr, WaC(90, 88, 80));
    cairo_fill(cr);
    WaCircle(cr, 26, 80, 6);
    WaSource(cr, WaC(206, 176, 60), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Sandbags(cr, 78, 78, 9, -0.3, 2.0);
    if (damage == 1) {
      // Soot goes down first, then the hole, then the rubble, so that loose pieces lie on top of
      // the burns.
      Scorch(cr, 40, 40, 20, 0.8);
      Scorch(cr, 70, 62, 14, 0.7);
      Scorch(cr, 18, 70, 10, 0.6);
      WaCircle(cr, 44, 44, 7);
      WaSource(cr, WaC(30, 26, 22));
      cairo_fill(cr);
      Debris(cr, 48, 50, 22, 18, 71, WaC(110, 106, 96));
      // This dark slash runs through (64, 36), the centre of the dish, so it has to move if the
      // dish does.
      cairo_move_to(cr, 58, 30);
      cairo_line_to(cr, 70, 42);
      WaSource(cr, WaC(40, 38, 34));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  } else {
    // Ruins: broken wall stumps, rubble and a crater.
    Scorch(cr, 50, 50, 46, 0.85);
    WaCircle(cr, 50, 48, 16);
    WaSource(cr, WaC(44, 38, 32));
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    WaSource(cr, WaScale(wall, 0.7f));
    // Each row holds the start and end of one stump. The gaps between them are the breaches, and
    // all are stroked together at the intact wall's width.
    const double segs[6][4] = {{10, 10, 34, 10}, {60, 10, 90, 10}, {90, 14, 90, 40}, {90, 66, 90, 90},
                               {10, 20, 10, 46}, {10, 70, 30, 90}};
    for (auto& s : segs) {
      cairo_move_to(cr, s[0], s[1]);
      cairo_line_to(cr, s[2], s[3]);
    }
    cairo_stroke(cr);
    // Rubble comes after the stumps so it can lie over them: a wide scatter in a tone near the
    // wall's, then a smaller one in a dark shade of the roof colour.
    Debris(cr, 50, 50, 38, 60, 73, WaC(118, 112, 100));
    Debris(cr, 50, 50, 30, 20, 74, WaC(70, 76, 58));
  }
}

// The case number is the cell's place in the finished sheet, so reordering cases moves pictures.
// The first three pass k straight on as the damage state.
void Cell128(cairo_t* cr, int k) {
  switch (k) {
    case 0: case 1: case 2: Headquarters(cr, k); break;
    case 3:  // hangar with a curved roof
      Building(cr, 14, 18, 72, 64, WaC(118, 124, 128));
      // Seven ribs from y = 26 to 80 stay inside the roof, which spans 18 to 82.
      for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 14, 26 + i * 9);
        cairo_line_to(cr, 86, 26 + i * 9);
      }
      WaSource(cr, WaC(86, 90, 94));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    case 4:  // barracks
      Building(cr, 10, 16, 36, 68, WaC(120, 112, 84));
      Building(cr, 54, 16, 36, 68, WaC(120, 112, 84));
      break;
    case 5:  // warehouse with a pitched roof
      Building(cr, 16, 12, 68, 76, WaC(134, 86, 60));
      cairo_move_to(cr, 50, 12);
      cairo_line_to(cr, 50, 88);
      WaSource(cr, WaC(80, 50, 36));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 6:  // fuel tanks
      for (int i = 0; i < 2; ++i) {
        // The centres are about 41 apart, just over two radii, so the tanks stand side by side
        // without one covering the other.
        WaCircle(cr, 32 + i * 36, 40 + i * 20, 20);
        // Both tanks use the same gradient end points, so the shading runs on across the pair and
        // the lower right tank comes out darker.
        WaFillGradient(cr, 12, 20, WaC(200, 200, 192), 80, 90, WaC(130, 130, 124), true);
        WaSource(cr, kOutline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        WaCircle(cr, 32 + i * 36, 40 + i * 20, 12);
        WaSource(cr, WaC(150, 150, 144));
        cairo_stroke(cr);
      }
      break;
    case 7:  // radar station
      Building(cr, 20, 56, 40, 30, WaC(104, 112, 84));
      WaCircle(cr, 62, 38, 24);
      WaFillStroke(cr, WaC(196, 198, 194), WaC(96, 98, 96), 1.5);
      WaCircle(cr, 62, 38, 14);
      WaSource(cr, WaC(160, 162, 158));
      cairo_stroke(cr);
      WaCircle(cr, 62, 38, 3);
      WaSource(cr, WaC(70, 70, 70));
      cairo_fill(cr);
      break;
    case 8:  // rock formation
      Rock(cr, 40, 44, 26, 81);
      Rock(cr, 66, 62, 20, 82);
      Rock(cr, 30, 72, 12, 83);
      break;
    case 9:  // copse
      Tree(cr, 34, 36, 20, WaC(70, 102, 48), 91);
      Tree(cr, 66, 40, 18, WaC(78, 110, 52), 92);
      Tree(cr, 48, 68, 22, WaC(64, 96, 44), 93);
      break;
    case 10:  // ruined house
      Scorch(cr, 50, 50, 40, 0.6);
      cairo_set_line_width(cr, 4);
      WaSource(cr, WaC(130, 116, 96));
      // Two open runs start from the same corner at (20, 20) and stop short of each other, leaving
      // the lower right of the house broken open. The rubble is centred towards that side.
      cairo_move_to(cr, 20, 20); cairo_line_to(cr, 80, 20); cairo_line_to(cr, 80, 54);
      cairo_move_to(cr, 20, 20); cairo_line_to(cr, 20, 80); cairo_line_to(cr, 52, 80);
      cairo_stroke(cr);
      Debris(cr, 54, 56, 26, 40, 101, WaC(140, 120, 96));
      break;
    case 11:  // farmhouse
      Building(cr, 18, 20, 64, 44, WaC(150, 70, 52));
      cairo_move_to(cr, 18, 42); cairo_line_to(cr, 82, 42);
      WaSource(cr, WaC(100, 44, 34));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Tree(cr, 78, 78, 14, WaC(76, 108, 50), 111);
      break;
    case 12:  // helipad
      WaCircle(cr, 50, 50, 40);
      WaFillStroke(cr, WaC(96, 98, 96), kOutline, 1.5);
      WaCircle(cr, 50, 50, 32);
      WaSource(cr, WaC(220, 200, 80));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // Three separate lines in one path make the letter on the pad.
      cairo_move_to(cr, 38, 34); cairo_line_to(cr, 38, 66);
      cairo_move_to(cr, 62, 34); cairo_line_to(cr, 62, 66);
      cairo_move_to(cr, 38, 50); cairo_line_to(cr, 62, 50);
      WaSource(cr, WaC(236, 236, 228));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    case 13: {  // bunker dome
      // The gradient ends at radius 36 but the dome at 34, so the rim stops just short of the
      // darkest tone.
      cairo_pattern_t* p = cairo_pattern_create_radial(40, 40, 4, 50, 50, 36);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.72, 0.68);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.38, 0.38, 0.36);
      WaCircle(cr, 50, 50, 34);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      WaSource(cr, kOutline);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_rectangle(cr, 40, 74, 20, 6);
      WaSource(cr, WaC(30, 30, 28));
      cairo_fill(cr);
      // With y pointing down, angles 0.6 to 2.6 run along the lower side, in front of the dark
      // slot.
      Sandbags(cr, 50, 50, 42, 0.6, 2.6);
      break;
    }
    case 14:  // water tower
      WaSpokes(cr, 50, 50, 0, 34, 4, M_PI / 4);
      WaSource(cr, WaC(90, 80, 66));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // The tank goes on last and hides the middle of the spokes, so that just their outer ends
      // show as legs.
      WaDisc(cr, 50, 50, 24, WaC(150, 156, 150), WaC(92, 98, 94), kOutline, 1.5);
      break;
    default:  // tent camp
      for (int i = 0; i < 3; ++i) {
        // Tents stand at x = 18, 42 and 66, with the middle one 34 lower. That leaves the lower
        // right corner free for the crate.
        const double x = 18 + i * 24, y = 22 + (i % 2) * 34;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 20, y);
        cairo_line_to(cr, x + 20, y + 30);
        cairo_line_to(cr, x, y + 30);
        cairo_close_path(cr);
        // Start and end share the same y, so the light falls off purely from left to right.
        WaFillGradient(cr, x, y, WaC(120, 126, 84), x + 20, y, WaC(86, 92, 60), true);
        WaSource(cr, kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 10, y);
        cairo_line_to(cr, x + 10, y + 30);
        WaSource(cr, WaC(70, 74, 50));
        cairo_stroke(cr);
      }
      Crate(cr, 80, 80, 7, WaC(140, 110, 70));
      break;
  }
}

// The box is still 100 units wide, but a unit is now 0.64 of a pixel instead of 1.28, so thin
// lines need about twice the width to look the same as on the large sheet.
void Cell64(cairo_t* cr, int k) {
  switch (k) {
    case 0: Tree(cr, 50, 50, 34, WaC(74, 106, 50), 201); break;
    case 1: Pine(cr, 50, 50, 36); break;
    case 2:
      Tree(cr, 36, 40, 20, WaC(84, 112, 56), 202);
      Tree(cr, 62, 60, 22, WaC(70, 100, 48), 203);
      break;
    case 3: Rock(cr, 50, 52, 34, 204); break;
    case 4:
      Rock(cr, 38, 40, 24, 205);
      Rock(cr, 66, 66, 18, 206, WaC(130, 122, 110));
      break;
    case 5:  // sandbag nest
      // Both arcs stop short of a full circle at angle pi, which leaves an entrance on the left.
      // The inner arc stops earlier, so its opening is the wider one.
      Sandbags(cr, 50, 50, 30, -M_PI * 0.9, M_PI * 0.9);
      Sandbags(cr, 50, 50, 22, -M_PI * 0.8, M_PI * 0.8);
      break;
    case 6:  // tent
      cairo_rectangle(cr, 22, 16, 56, 68);
      WaFillGradient(cr, 22, 16, WaC(122, 128, 86), 78, 16, WaC(84, 90, 58), true);
      WaSource(cr, kOutline);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, 50, 16);
      cairo_line_to(cr, 50, 84);
      WaSource(cr, WaC(70, 74, 50));
      cairo_stroke(cr);
      break;
    case 7:  // crate stack
      Crate(cr, 34, 34, 16, WaC(150, 116, 72));
      Crate(cr, 66, 40, 14, WaC(138, 108, 66));
      Crate(cr, 46, 68, 16, WaC(144, 112, 70));
      break;
    case 8:  // tank traps
      for (int i = 0; i < 3; ++i) {
        // The traps stand at x = 26, 50 and 74 with the middle one 26 lower, each made of two
        // diagonals and an upright.
        const double x = 26 + i * 24, y = 36 + (i % 2) * 26;
        cairo_set_line_width(cr, 5);
        WaSource(cr, WaC(70, 68, 64));
        cairo_move_to(cr, x - 12, y - 12); cairo_line_to(cr, x + 12, y + 12);
        cairo_move_to(cr, x + 12, y - 12); cairo_line_to(cr, x - 12, y + 12);
        cairo_move_to(cr, x, y - 14); cairo_line_to(cr, x, y + 14);
        cairo_stroke(cr);
      }
      break;
    case 9:  // burnt-out tank
      Scorch(cr, 50, 50, 46, 0.7);
      cairo_save(cr);
      // Moving to the centre before turning lets the tank be drawn around (0, 0) and rotate in
      // place. In the other order the move itself would be turned and the wreck would end up off
      // centre. The scorch stays outside the transform.
      cairo_translate(cr, 50, 50);
      cairo_rotate(cr, 0.5);
      screenart::RoundedRect(cr, -20, -30, 40, 60, 5);
      WaFillStroke(cr, WaC(62, 58, 52), kOutline, 2);
      WaCircle(cr, 0, 4, 12);
      WaFillStroke(cr, WaC(52, 48, 44), kOutline, 2);
      cairo_move_to(cr, 0, 4); cairo_line_to(cr, 10, -30);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case 10:  // hut
      Building(cr, 20, 22, 60, 56, WaC(120, 96, 70));
      cairo_move_to(cr, 20, 50); cairo_line_to(cr, 80, 50);
      WaSource(cr, WaC(80, 62, 46));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 11:  // dead tree
      cairo_set_line_width(cr, 5);
      WaSource(cr, WaC(88, 70, 54));
      WaSpokes(cr, 50, 50, 0, 34, 6, 0.3);
      cairo_stroke(cr);
      // The trunk covers the point where the branches meet.
      WaCircle(cr, 50, 50, 8);
      WaSource(cr, WaC(70, 56, 44));
      cairo_fill(cr);
      break;
    case 12:  // watch tower
      cairo_rectangle(cr, 24, 24, 52, 52);
      WaFillStroke(cr, WaC(128, 100, 70), kOutline, 2);
      cairo_rectangle(cr, 32, 32, 36, 36);
      WaSource(cr, WaC(98, 76, 54));
      cairo_fill(cr);
      break;
    case 13:  // fuel drums on a pallet
      cairo_rectangle(cr, 18, 18, 64, 64);
      WaFillStroke(cr, WaC(130, 104, 70), WaC(80, 62, 44), 2);
      // i % 2 picks the column and i / 2 the row. Drums are 26 across at a spacing of 32, which
      // leaves 6 between them and 3 to the pallet's edge.
      for (int i = 0; i < 4; ++i) Barrel(cr, 34 + (i % 2) * 32, 34 + (i / 2) * 32, 13, WaC(92, 104, 70));
      break;
    // Cell 14 is the damaged state and cell 15 the intact one, an order WaMakeObjects relies on
    // when it mirrors cell 15. Sharing Headquarters keeps the decoy matching whenever the real
    // base is redrawn.
    case 14: case 15: {  // the decoy headquarters, a small copy of the real one
      cairo_save(cr);
      cairo_translate(cr, 50, 50);
      cairo_scale(cr, 1.0, 1.0);
      cairo_translate(cr, -50, -50);
      Headquarters(cr, k == 14 ? 1 : 0);
      cairo_restore(cr);
      break;
    }
    default: break;
  }
}

// A unit is just 0.32 of a pixel here, so outlines are 3 to 5 units wide to come out at one pixel
// or more. Finer detail would be lost.
void Cell32(cairo_t* cr, int k) {
  switch (k) {
    case 0: Tree(cr, 50, 50, 36, WaC(86, 116, 56), 301); break;
    case 1: Rock(cr, 50, 52, 34, 302); break;
    case 2:  // stump
      WaCircle(cr, 50, 50, 26);
      WaFillStroke(cr, WaC(150, 120, 84), WaC(86, 64, 44), 5);
      WaCircle(cr, 50, 50, 14);
      WaSource(cr, WaC(120, 94, 64));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case 3: Crate(cr, 50, 50, 34, WaC(156, 120, 74)); break;
    case 4:  // sign post
      cairo_rectangle(cr, 18, 38, 64, 24);
      WaFillStroke(cr, WaC(170, 150, 90), kOutline, 4);
      break;
    case 5: Barrel(cr, 50, 50, 38, WaC(168, 52, 40)); break;
    case 6:  // sandbag wall piece
      for (int i = 0; i < 3; ++i) {
        screenart::RoundedRect(cr, 10 + i * 27, 30, 26, 18, 7);
        WaFillStroke(cr, WaC(166, 150, 108), WaC(92, 80, 56), 3);
        screenart::RoundedRect(cr, 22 + i * 22, 52, 24, 18, 7);
        // The upper row has three bags and the lower one two, set in between. On the third pass
        // the lower bag is traced but thrown away, so no unpainted path stays behind.
        if (i < 2) WaFillStroke(cr, WaC(156, 140, 100), WaC(92, 80, 56), 3);
        else cairo_new_path(cr);
      }
      break;
    case 7:  // ammunition box
      cairo_rectangle(cr, 16, 26, 68, 48);
      WaFillStroke(cr, WaC(92, 104, 66), kOutline, 4);
      cairo_rectangle(cr, 40, 40, 20, 20);
      WaSource(cr, WaC(210, 190, 80));
      cairo_fill(cr);
      break;
    case 8:  // tuft of grass
      cairo_set_line_width(cr, 5);
      for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9;
        cairo_move_to(cr, 50, 50);
        cairo_line_to(cr, 50 + std::cos(a) * 34, 50 + std::sin(a) * 34);
        // Each blade is stroked by itself because one stroke takes one colour. The weights 0, 0.5
        // and 1 repeat three times round the tuft.
        WaSource(cr, WaMixRgb(WaC(70, 100, 40), WaC(120, 134, 60), (i % 3) / 2.f));
        cairo_stroke(cr);
      }
      break;
    case 9:  // traffic cone
      WaCircle(cr, 50, 50, 30);
      WaFillStroke(cr, WaC(200, 100, 40), kOutline, 4);
      // A ring 6 wide at radius 16 covers 13 to 19, leaving the cone's colour visible on both
      // sides.
      WaCircle(cr, 50, 50, 16);
      WaSource(cr, WaC(236, 236, 230));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      break;
    case 10: Pine(cr, 50, 50, 40); break;
    case 11:
      Rock(cr, 36, 38, 16, 311);
      Rock(cr, 64, 60, 14, 312);
      Rock(cr, 34, 70, 10, 313);
      break;
    case 12:  // wreck of a destroyed prop: splinters and soot
      Scorch(cr, 50, 50, 46, 0.8);
      Debris(cr, 50, 50, 34, 22, 320, WaC(130, 104, 72));
      break;
    case 13:  // burst barrel
      Scorch(cr, 50, 50, 48, 0.9);
      WaCircle(cr, 50, 50, 30);
      WaFillStroke(cr, WaC(60, 40, 34), kOutline, 4);
      WaCircle(cr, 50, 50, 18);
      WaSource(cr, WaC(24, 20, 18));
      cairo_fill(cr);
      // Fragments scatter to radius 40 while the barrel ends at 30, so some lie on it and others
      // around it. They come last to stay above the soot.
      Debris(cr, 50, 50, 40, 10, 321, WaC(120, 50, 40));
      break;
    case 14:  // lamp post
      WaCircle(cr, 50, 50, 14);
      WaFillStroke(cr, WaC(80, 82, 84), kOutline, 4);
      break;
    default:  // tyre
      WaCircle(cr, 50, 50, 32);
      WaFillStroke(cr, WaC(40, 40, 40), WaC(20, 20, 20), 4);
      WaCircle(cr, 50, 50, 14);
      WaSource(cr, WaC(90, 90, 88));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
  }
}

}  // namespace

// Paints sixteen cells for each of the three sizes, joins them four by four and hands the sheets
// to the sink. The results are 512, 256 and 128 pixels on a side.
void WaMakeObjects(GenSink& sink) {
  // Each row ties a name and cell size to the painter that draws it. The size 64 also selects the
  // sheet whose decoy is mirrored below, so changing it there means changing that test.
  const struct {
    const char* name;
    int cell;
    void (*paint)(cairo_t*, int);
  } sheets[3] = {{"Objects128.dds", 128, Cell128}, {"Objects64.dds", 64, Cell64}, {"Objects32.dds", 32, Cell32}};
  for (const auto& sheet : sheets) {
    std::vector<GenImage> cells;
    for (int k = 0; k < 16; ++k) {
      // Grain seeds run 528 to 543, 464 to 479 and 432 to 447 for the three sheets, so no two
      // cells share one. The lambda refers to k and sheet by reference and must not outlive this
      // call.
      cells.push_back(PaintCell(sheet.cell, [&](cairo_t* cr) { sheet.paint(cr, k); }, 400u + sheet.cell + k));
    }
    // The shop places the decoy as cell 15 mirrored left to right and shows cell 14 once it is hit: cell 15
    // is stored mirrored, so the placed decoy and its damaged form face the same way, lit and shadowed alike.
    if (sheet.cell == 64) cells[15] = MirrorLeftRight(cells[15]);
    // Mirroring has to be finished by now, since Sheet flattens the cells into a single image.
    sink.AddImage(GenPack::Graphics, sheet.name, Sheet(sheet.cell, cells), true);
  }
}
