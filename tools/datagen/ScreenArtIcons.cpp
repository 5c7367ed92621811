// Shop icons: the thirteen turrets, four strikes, four objects and the sell button, 64 x 64 each.
#include <cmath>
#include <string>

#include "ScreenArt.h"

namespace screenart {
namespace {

// The turret helpers place their shapes around this point, so moving it shifts ring, bodies and
// barrels together. It lies 4 units below the middle of the 64-unit icon, leaving more room above
// for barrels that point up. Strike and object icons use literal coordinates instead.
constexpr double kCx = 32, kCy = 36;

// Square plate every icon sits on, tinted by its family.
void IconPlate(cairo_t* cr, double r, double g, double b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 64);
  cairo_pattern_add_color_stop_rgb(p, 0, r * 1.25, g * 1.25, b * 1.25);
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.6, g * 0.6, b * 0.6);
  cairo_rectangle(cr, 0, 0, 64, 64);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference once the pattern is the source, so ours can be dropped
  // here. Without this, the pattern would leak with each plate.
  cairo_pattern_destroy(p);
  // A stroke is centred on its path: width 2 at an inset of 1 covers 0 to 2 from the edge. The
  // dark line below covers 0 to 1, so a light line one pixel wide remains inside it.
  cairo_rectangle(cr, 1, 1, 62, 62);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.5, 0.5, 63, 63);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Uses plain icon coordinates, so it must be called with no scale in force. It goes over the
// plate's border, and the label goes over it.
void Corner(cairo_t* cr, double r, double g, double b) {
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 15, 0);
  cairo_line_to(cr, 0, 15);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y) {
  SetFont(cr, ArtFont::CondensedBold, 11);
  DrawText(cr, text, x, y, 0, 0.95, 0.9, 0.7);
}

// The concrete ring a turret stands on.
void Base(cairo_t* cr, double radius) {
  // The shadow goes first, shifted 2 right and 3 down, so the ring hides all but a crescent at the
  // lower right.
  cairo_arc(cr, kCx + 2, kCy + 3, radius, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(kCx - 6, kCy - 6, 2, kCx, kCy, radius);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.68, 0.67, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.4, 0.37);
  cairo_arc(cr, kCx, kCy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // Eight bolts 45 degrees apart. The extra 0.39 radians is about half a step, so no bolt sits
    // straight up, where a centred barrel lies.
    const double a = i * M_PI / 4 + 0.39;
    cairo_arc(cr, kCx + std::cos(a) * (radius - 3), kCy + std::sin(a) * (radius - 3), 1.1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.15, 0.8);
    cairo_fill(cr);
  }
}

// Olive armour with a lit top-left and a dark outline, filled from the current path.
void Armour(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb) {
  // Needs a finished path from the caller. The two points only steer the shading: beyond them the
  // end colours carry on. The fill keeps the path for the outline, and the stroke then clears it,
  // so the next shape starts empty.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  // Splits 0xRRGGBB into fractions: 0x66703f gives 102, 112 and 63, or about 0.40, 0.44 and 0.25.
  // The lit end is capped at 1, as the coin's red of 0.85 times 1.45 would be 1.23.
  const double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
  cairo_pattern_add_color_stop_rgb(p, 0, std::fmin(1, r * 1.45), std::fmin(1, g * 1.45), std::fmin(1, b * 1.45));
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.6, g * 0.6, b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.06, 0.06, 0.05, 0.95);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// The path must be empty on entry, because cairo_arc draws a line from any current point to the
// start of the arc.
void RoundBody(cairo_t* cr, double radius, uint32_t rgb) {
  cairo_arc(cr, kCx, kCy, radius, 0, 2 * M_PI);
  Armour(cr, kCx - radius, kCy - radius, kCx + radius, kCy + radius, rgb);
}

void BoxBody(cairo_t* cr, double w, double h, uint32_t rgb) {
  RoundedRect(cr, kCx - w / 2, kCy - h / 2, w, h, 3);
  Armour(cr, kCx - w / 2, kCy - h / 2, kCx + w / 2, kCy + h / 2, rgb);
}

// A barrel pointing up from the body's centre line, offset dx, with an optional muzzle brake.
void Barrel(cairo_t* cr, double dx, double from, double length, double width, bool brake) {
  // Y grows downwards, so y is the muzzle and the barrel ends "from" units above the centre. With
  // from 4 and length 20 it runs from y 12 to 32. A body of radius 10 starts at y 26, so drawing
  // the body afterwards hides the lower end.
  const double x = kCx + dx - width / 2, y = kCy - from - length;
  cairo_rectangle(cr, x, y, width, length);
  // Both gradient points share one y, so the light falls across the width, bright on the left, and
  // the tube looks round.
  Armour(cr, x, y, x + width, y, 0x4c5046);
  if (brake) {
    cairo_rectangle(cr, x - 1.5, y - 1, width + 3, 5);
    Armour(cr, x, y, x + width, y, 0x3b3e37);
  }
}

void Lens(cairo_t* cr, double x, double y, double radius, double r, double g, double b) {
  cairo_arc(cr, x, y, radius + 1.2, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_fill(cr);
  // The small inner circle sits up and to the left of the centre, which puts the highlight there.
  // The dark disc underneath shows as a rim 1.2 wide.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - radius * 0.3, y - radius * 0.3, 0.3, x, y, radius);
  cairo_pattern_add_color_stop_rgb(p, 0, std::fmin(1, r + 0.5), std::fmin(1, g + 0.5), std::fmin(1, b + 0.5));
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.5, g * 0.5, b * 0.5);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double x, double y, double radius, double r, double g, double b) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  // Both stops have the same colour and only the alpha falls, reaching zero at the radius, so the
  // disc has no visible edge.
  cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0.0);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Flame(cairo_t* cr, double x, double y, double length, double width) {
  const double colours[3][3] = {{0.85, 0.25, 0.05}, {1.0, 0.6, 0.1}, {1.0, 0.92, 0.5}};
  for (int i = 0; i < 3; ++i) {
    // The layers shrink to 1, 0.7 and 0.4 of the size but share the base line at y, so the paler
    // ones nest inside the red. For length 22 the tips are 22, 15.4 and 8.8 above the base.
    const double k = 1.0 - i * 0.3;
    cairo_move_to(cr, x - width * 0.3 * k, y);
    cairo_curve_to(cr, x - width * k, y - length * 0.4 * k, x - width * 0.5 * k, y - length * 0.8 * k, x,
                   y - length * k);
    cairo_curve_to(cr, x + width * 0.5 * k, y - length * 0.8 * k, x + width * k, y - length * 0.4 * k,
                   x + width * 0.3 * k, y);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, colours[i][0], colours[i][1], colours[i][2], 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

// Types 0 to 5, 6 to 9 and 10 upwards form three families, which set the plate, corner and letter.
// A type without a case still gets its plate, ring, corner and letter, but no turret.
void PaintTurretIcon(cairo_t* cr, int type) {
  const bool automatic = type >= 6 && type <= 9, triggered = type >= 10;
  if (triggered)
    IconPlate(cr, 0.2, 0.25, 0.33);
  else if (automatic)
    IconPlate(cr, 0.22, 0.3, 0.2);
  else
    IconPlate(cr, 0.3, 0.28, 0.2);
  const uint32_t olive = 0x66703f, sand = 0x9a8a5c, grey = 0x6d7378;
  // The turrets are drawn a little larger than their base layout so they fill the icon.
  cairo_save(cr);
  // Points pass through these calls from last to first: the centre moves to the origin, is scaled,
  // then lands at y 34. The muzzle brake of type 0, 25 above the centre, ends 29.5 above y 34, at
  // 4.5.
  cairo_translate(cr, kCx, kCy - 2);
  cairo_scale(cr, 1.18, 1.18);
  cairo_translate(cr, -kCx, -kCy);
  Base(cr, type >= 10 ? 22 : 19);
  switch (type) {
    case 0:
    case 6:
      // Barrels come before the body so that it covers their lower ends. Types that share a case
      // differ here only in tint.
      Barrel(cr, 0, 4, 20, 4, true);
      RoundBody(cr, 10, type == 0 ? olive : 0x5a6a45);
      break;
    case 1:
    case 7:
      Barrel(cr, -5, 4, 20, 4, false);
      Barrel(cr, 5, 4, 20, 4, false);
      for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, kCx + 5 * s, kCy - 25, 3.2, 0, 2 * M_PI);
        Armour(cr, kCx - 3, kCy - 28, kCx + 3, kCy - 22, 0x3b3e37);
      }
      RoundBody(cr, 12, type == 1 ? olive : 0x5a6a45);
      break;
    case 2:
      Barrel(cr, 0, 6, 14, 8, false);
      RoundBody(cr, 13, grey);
      // The muzzle is 20 above the centre, so a glow centred at 21 lies over the barrel's end and
      // must follow it.
      Glow(cr, kCx, kCy - 21, 9, 0.3, 0.8, 1.0);
      Lens(cr, kCx, kCy, 5, 0.2, 0.6, 1.0);
      break;
    case 3:
      BoxBody(cr, 28, 26, olive);
      for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole division the row: i = 3 gives x 38.5 and y
        // 42, the lower right tube.
        const double x = kCx - 6.5 + 13 * (i % 2), y = kCy - 6 + 12 * (i / 2);
        cairo_arc(cr, x, y, 4.6, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
        cairo_fill(cr);
        cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.75, 0.2, 0.12);
        cairo_fill(cr);
      }
      break;
    case 4:
      Barrel(cr, -6, 2, 25, 3, true);
      Barrel(cr, 6, 2, 25, 3, true);
      // With the path empty, the first cairo_line_to acts as a move. A leftover point would add a
      // stray edge to the hexagon.
      cairo_new_path(cr);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Corners start at angle 0 and follow every 60 degrees, so the hexagon has points left and
        // right and flat edges at top and bottom.
        cairo_line_to(cr, kCx + 12 * std::cos(a), kCy + 12 * std::sin(a));
      }
      cairo_close_path(cr);
      Armour(cr, kCx - 12, kCy - 12, kCx + 12, kCy + 12, sand);
      cairo_rectangle(cr, kCx - 8, kCy + 2, 16, 3);
      cairo_set_source_rgb(cr, 0.85, 0.7, 0.15);
      cairo_fill(cr);
      break;
    case 5:
      // The flame's base, 16 above the centre, meets the muzzle at 6 + 10. The barrel is painted
      // after it.
      Flame(cr, kCx, kCy - 16, 22, 9);
      Barrel(cr, 0, 6, 10, 7, false);
      BoxBody(cr, 22, 20, 0x7a5a3a);
      cairo_arc(cr, kCx, kCy + 3, 4, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.85, 0.35, 0.1);
      cairo_fill(cr);
      break;
    case 8:
      for (int i = -1; i <= 1; ++i) {
        // Saving and restoring inside the loop turns each barrel from upright about the body's
        // centre, by -0.28, 0 or 0.28 radians. Otherwise the angles would add up.
        cairo_save(cr);
        cairo_translate(cr, kCx, kCy);
        cairo_rotate(cr, i * 0.28);
        cairo_translate(cr, -kCx, -kCy);
        Barrel(cr, 0, 6, 15, 6, false);
        cairo_restore(cr);
      }
      BoxBody(cr, 26, 20, 0x5a6a45);
      break;
    case 9:
      Barrel(cr, 0, 5, 21, 5, true);
      RoundBody(cr, 12, grey);
      Lens(cr, kCx, kCy + 3, 5.5, 0.9, 0.15, 0.1);
      break;
    case 10:
      Barrel(cr, 0, 6, 28, 8, true);
      RoundBody(cr, 15, olive);
      cairo_rectangle(cr, kCx - 9, kCy + 4, 18, 6);
      Armour(cr, kCx - 9, kCy + 4, kCx + 9, kCy + 10, 0x4a5236);
      break;
    case 11:
      for (int i = -1; i <= 1; ++i) Barrel(cr, 8.0 * i, 6, i == 0 ? 26 : 20, 6, true);
      RoundBody(cr, 16, sand);
      cairo_arc(cr, kCx, kCy, 6, 0, 2 * M_PI);
      Armour(cr, kCx - 6, kCy - 6, kCx + 6, kCy + 6, 0x6b5a3a);
      break;
    case 12:
      // The glow goes under the rails. They leave a gap of 6 between them, and the bright strip
      // fills the middle 2.
      Glow(cr, kCx, kCy - 20, 12, 0.35, 0.75, 1.0);
      for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, kCx + 5 * s - 2, kCy - 33, 4, 30);
        Armour(cr, kCx - 2, kCy - 33, kCx + 2, kCy - 33, 0x80878d);
      }
      cairo_rectangle(cr, kCx - 1, kCy - 31, 2, 26);
      cairo_set_source_rgb(cr, 0.7, 0.95, 1.0);
      cairo_fill(cr);
      BoxBody(cr, 24, 22, grey);
      Lens(cr, kCx, kCy + 2, 4, 0.3, 0.75, 1.0);
      break;
    default:
      break;
  }
  // Drawn while the turret's scale is still in force, so it lands near x 45, y 48 in the icon.
  if (automatic) Lens(cr, kCx + 11, kCy + 12, 3.4, 0.3, 0.9, 0.35);
  // Ends the enlargement before the corner and letter, which would otherwise be scaled and shifted
  // with the turret.
  cairo_restore(cr);
  if (automatic) {
    // The automatic types carry a sensor lens behind the body and a green corner.
    Corner(cr, 0.35, 0.65, 0.3);
    Label(cr, "A", 2, 10);
  } else if (triggered) {
    Corner(cr, 0.35, 0.55, 0.85);
    Label(cr, type == 12 ? "R" : "L", 2, 10);
  } else {
    Corner(cr, 0.8, 0.55, 0.2);
    Label(cr, "M", 1.5, 10);
  }
}

// The plate comes first and the key last, so the key stays on top of the picture. A strike without
// a case still gets both.
void PaintStrikeIcon(cairo_t* cr, int strike) {
  IconPlate(cr, 0.24, 0.27, 0.3);
  switch (strike) {
    case 0: {
      // Acid bombs falling on a green splash.
      Glow(cr, 32, 46, 22, 0.45, 0.9, 0.2);
      for (int i = 0; i < 3; ++i) {
        // Gives centres at x 18, 32 and 46, with the middle bomb 8 lower than its neighbours.
        const double x = 18 + i * 14, y = 14 + (i % 2) * 8;
        cairo_move_to(cr, x, y - 8);
        cairo_curve_to(cr, x + 6, y, x + 5, y + 7, x, y + 7);
        cairo_curve_to(cr, x - 5, y + 7, x - 6, y, x, y - 8);
        Armour(cr, x - 5, y - 8, x + 5, y + 7, 0x6fbf3a);
      }
      for (int i = 0; i < 7; ++i) {
        // With y pointing down, angles from pi to 2 pi cover the upper half: i = 0 points left, 3
        // straight up and 6 right. The separate rays collect in one path and are stroked together
        // below.
        const double a = M_PI + i * M_PI / 6;
        cairo_move_to(cr, 32 + std::cos(a) * 6, 50 + std::sin(a) * 4);
        cairo_line_to(cr, 32 + std::cos(a) * 16, 50 + std::sin(a) * 12);
      }
      cairo_set_source_rgba(cr, 0.7, 1.0, 0.4, 0.9);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    }
    case 1: {
      // Bomber from above trailing a carpet of fire.
      for (int i = 0; i < 4; ++i) Flame(cr, 14 + i * 12, 60, 14 + (i % 2) * 5, 6);
      cairo_save(cr);
      cairo_translate(cr, 32, 26);
      // The outline runs from the nose down the right side and back up the left with x negated. A
      // change to one side needs the same change on the other.
      cairo_move_to(cr, 0, -18);
      cairo_curve_to(cr, 3, -16, 3, -8, 3, -4);
      cairo_line_to(cr, 24, 4);
      cairo_line_to(cr, 24, 8);
      cairo_line_to(cr, 3, 5);
      cairo_line_to(cr, 2.5, 13);
      cairo_line_to(cr, 9, 17);
      cairo_line_to(cr, 9, 19);
      cairo_line_to(cr, -9, 19);
      cairo_line_to(cr, -9, 17);
      cairo_line_to(cr, -2.5, 13);
      cairo_line_to(cr, -3, 5);
      cairo_line_to(cr, -24, 8);
      cairo_line_to(cr, -24, 4);
      cairo_line_to(cr, -3, -4);
      cairo_curve_to(cr, -3, -8, -3, -16, 0, -18);
      cairo_close_path(cr);
      Armour(cr, -20, -18, 20, 18, 0x7d8470);
      cairo_restore(cr);
      break;
    }
    case 2: {
      // A ring of flames around a headquarters.
      cairo_rectangle(cr, 25, 30, 14, 12);
      Armour(cr, 25, 30, 39, 42, 0x8d8c82);
      for (int i = 0; i < 10; ++i) {
        // Ten bases, 36 degrees apart, on an ellipse wider than it is high, which makes the ring
        // look tilted.
        const double a = i * 2 * M_PI / 10;
        Flame(cr, 32 + std::cos(a) * 19, 40 + std::sin(a) * 15, 11, 4.5);
      }
      break;
    }
    case 3: {
      // A shield dome over a headquarters.
      cairo_rectangle(cr, 24, 34, 16, 14);
      Armour(cr, 24, 34, 40, 48, 0x8d8c82);
      cairo_arc(cr, 32, 40, 22, 0, 2 * M_PI);
      // Low alpha over most of the disc lets the building show through, and the last 15 percent
      // rises to 0.9 for a bright rim. The fill clears the path, so the arc is built again for the
      // outline.
      cairo_pattern_t* p = cairo_pattern_create_radial(26, 32, 2, 32, 40, 22);
      cairo_pattern_add_color_stop_rgba(p, 0, 0.7, 0.9, 1.0, 0.25);
      cairo_pattern_add_color_stop_rgba(p, 0.85, 0.3, 0.6, 1.0, 0.35);
      cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.85, 1.0, 0.9);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_arc(cr, 32, 40, 22, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    }
    default:
      break;
  }
  // The key that launches the strike.
  RoundedRect(cr, 45, 3, 16, 15, 3);
  cairo_set_source_rgba(cr, 0.85, 0.82, 0.72, 0.95);
  cairo_fill(cr);
  SetFont(cr, ArtFont::SansBold, 12);
  // Strike 0 shows "1", the same number MakeShopIcons puts in its file name.
  DrawText(cr, std::to_string(strike + 1), 53, 15, 1, 0.1, 0.1, 0.1, false);
}

void PaintObjectIcon(cairo_t* cr, int object) {
  IconPlate(cr, 0.3, 0.27, 0.2);
  switch (object) {
    case 0:
    case 1: {
      const double r = object == 0 ? 11 : 17;
      cairo_arc(cr, 34, 38, r, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
      cairo_fill(cr);
      for (int i = 0; i < (object == 0 ? 4 : 6); ++i) {
        const double a = i * 2 * M_PI / (object == 0 ? 4 : 6) + 0.3;
        // The spokes start at 0.6 of the radius, under the body painted next, so only their outer
        // 5 units show.
        cairo_move_to(cr, 32 + std::cos(a) * r * 0.6, 35 + std::sin(a) * r * 0.6);
        cairo_line_to(cr, 32 + std::cos(a) * (r + 5), 35 + std::sin(a) * (r + 5));
      }
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_arc(cr, 32, 35, r, 0, 2 * M_PI);
      Armour(cr, 32 - r, 35 - r, 32 + r, 35 + r, object == 0 ? 0x5d6440 : 0x6b6b5a);
      if (object == 1) {
        // The clip keeps the stripes 3 units inside the rim. A later clip could only narrow it, so
        // the restore is what lets the hub and glow paint freely again.
        cairo_save(cr);
        cairo_arc(cr, 32, 35, r - 3, 0, 2 * M_PI);
        cairo_clip(cr);
        for (int i = 0; i < 12; ++i) {
          cairo_move_to(cr, 32, 35);
          // Twelve wedges of 15 degrees, one every 30, cover half the disc. Starting each at the
          // centre makes it a slice, and the hub drawn later hides where they meet.
          cairo_arc(cr, 32, 35, r, i * M_PI / 6, i * M_PI / 6 + M_PI / 12);
          cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.15);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_arc(cr, 32, 35, r * 0.5, 0, 2 * M_PI);
        Armour(cr, 26, 29, 38, 41, 0x5a5a4c);
      }
      Glow(cr, 32, 35, 5, 1.0, 0.2, 0.1);
      cairo_arc(cr, 32, 35, 1.8, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 1, 0.5, 0.4);
      cairo_fill(cr);
      break;
    }
    case 2: {
      // A decoy headquarters: the HQ silhouette in dashed canvas.
      cairo_rectangle(cr, 12, 16, 40, 36);
      Armour(cr, 12, 16, 52, 52, 0x8a8064);
      cairo_rectangle(cr, 18, 22, 28, 24);
      Armour(cr, 18, 22, 46, 46, 0x6e6650);
      cairo_arc(cr, 32, 34, 7, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.18);
      cairo_fill(cr);
      const double dash[] = {4, 3};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_rectangle(cr, 9, 13, 46, 42);
      cairo_set_source_rgba(cr, 0.95, 0.85, 0.4, 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // Dashes stay in the context's state, so they are switched off before anything else is
      // stroked.
      cairo_set_dash(cr, nullptr, 0, 0);
      SetFont(cr, ArtFont::SansBold, 12);
      DrawText(cr, "?", 32, 39, 1, 0.95, 0.85, 0.4);
      break;
    }
    case 3: {
      // A cracked concrete slab and a wrench.
      cairo_rectangle(cr, 10, 14, 44, 40);
      Armour(cr, 10, 14, 54, 54, 0x9c9a90);
      cairo_move_to(cr, 18, 16);
      cairo_line_to(cr, 26, 30);
      cairo_line_to(cr, 22, 40);
      cairo_line_to(cr, 30, 52);
      // Starts a side branch at a point already on the main crack, so one stroke draws both.
      cairo_move_to(cr, 26, 30);
      cairo_line_to(cr, 40, 34);
      cairo_set_source_rgba(cr, 0.15, 0.15, 0.15, 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, 38, 36);
      // A negative angle turns anticlockwise on screen: the handle, drawn downwards from the
      // origin, swings to the lower right and the head to the upper left.
      cairo_rotate(cr, -0.8);
      cairo_rectangle(cr, -3, -4, 6, 24);
      Armour(cr, -3, -4, 3, 20, 0xb3482a);
      cairo_arc(cr, 0, -8, 8, 0, 2 * M_PI);
      Armour(cr, -8, -16, 8, 0, 0xa0a6ab);
      // The jaw opening is painted in nearly the slab's colour rather than cut out, so the two
      // colours should change together.
      cairo_rectangle(cr, -3, -18, 6, 10);
      cairo_set_source_rgb(cr, 0.62, 0.6, 0.55);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    default:
      break;
  }
}

namespace {

// Sell: a turret with a coin and a return arrow.
void PaintSellIcon(cairo_t* cr) {
  IconPlate(cr, 0.33, 0.26, 0.18);
  cairo_save(cr);
  // Moves the turret's centre to about x 19.6, y 24.8, leaving the lower right for the coin.
  cairo_translate(cr, -6, -4);
  cairo_scale(cr, 0.8, 0.8);
  Base(cr, 17);
  Barrel(cr, 0, 4, 18, 4, true);
  RoundBody(cr, 10, 0x66703f);
  cairo_restore(cr);
  cairo_arc(cr, 44, 44, 13, 0, 2 * M_PI);
  Armour(cr, 31, 31, 57, 57, 0xd8b040);
  cairo_arc(cr, 44, 44, 10, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.45, 0.33, 0.05, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetFont(cr, ArtFont::SansBold, 16);
  DrawText(cr, "$", 44, 50, 1, 0.35, 0.25, 0.03, false);
  // Arrow from the turret to the coin.
  cairo_move_to(cr, 36, 12);
  cairo_curve_to(cr, 50, 12, 54, 20, 52, 28);
  cairo_set_source_rgb(cr, 0.95, 0.85, 0.45);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The tip at y 32 stops just short of the coin, whose edge is near y 34 at x 52. The fill reuses
  // the colour set for the curve.
  cairo_move_to(cr, 47, 25);
  cairo_line_to(cr, 52, 32);
  cairo_line_to(cr, 57, 25);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Takes anything callable with a cairo_t*, here lambdas and a plain function. A fresh canvas for
// each icon keeps line caps, dashes or fonts from carrying over to the next.
template <typename Paint>
GenImage Icon(Paint paint) {
  ArtCanvas canvas(64, 64);
  paint(canvas.cr);
  return canvas.Image();
}

}  // namespace

void MakeShopIcons(GenSink& sink) {
  // Types count from 0 and file names from 1. The "00" is a fixed prefix, not padding, so type 9
  // becomes ShopIcn0010.bmp. The loop's limit must match the cases in PaintTurretIcon, as a
  // further type would get a bare ring.
  for (int type = 0; type < 13; ++type)
    sink.AddImage(GenPack::Graphics, "ShopIcn00" + std::to_string(type + 1) + ".bmp",
                  Icon([type](cairo_t* cr) { PaintTurretIcon(cr, type); }), false);
  // Strikes and objects share this loop only because there are four of each. If one group grows,
  // it needs its own count.
  for (int i = 0; i < 4; ++i) {
    sink.AddImage(GenPack::Graphics, "ShopIcnAir00" + std::to_string(i + 1) + ".bmp",
                  Icon([i](cairo_t* cr) { PaintStrikeIcon(cr, i); }), false);
    sink.AddImage(GenPack::Graphics, "ShopIcnObj00" + std::to_string(i + 1) + ".bmp",
                  Icon([i](cairo_t* cr) { PaintObjectIcon(cr, i); }), false);
  }
  sink.AddImage(GenPack::Graphics, "ShopIcnSell.bmp", Icon(PaintSellIcon), false);
}

}  // namespace screenart
