// Enemy strips (soldiers, walkers, vehicles, boats, aircraft) and the player's turret strips.
#include <cmath>
#include <string>

#include "ScreenArt.h"
#include "WorldArt.h"

namespace {

// Enemy colours: dusty ochre camouflage with dark iron and red markings; the player's side is olive and steel.
const WaRgb kBody = WaC(138, 108, 74), kBodyDark = WaC(92, 70, 50), kIron = WaC(64, 62, 58);
const WaRgb kMark = WaC(164, 52, 40), kLine = WaC(30, 26, 22);
const WaRgb kSteel = WaC(118, 124, 118), kOlive = WaC(92, 104, 70), kOliveDark = WaC(60, 70, 46);

// A muzzle flash: a star of fire fading outward. Light casts no shadow.
void Flash(cairo_t* cr, double x, double y, double r) {
  if (WaPaintingShadow()) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.8, 0.3, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.5, 0.1, 0);
  cairo_set_source(cr, p);
  // Any path left on the context is dropped first. With no current point, the first cairo_line_to
  // then acts as a move, so the star does not get joined to an earlier shape.
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between the full radius and 0.45 of it, giving a
    // five-pointed star whose first tip faces up. With y = 18 and r = 10 that tip is at y = 8. The
    // gradient reaches zero alpha at r, so the tips fade out completely.
    const double a = i * M_PI / 5, d = (i % 2) ? r * 0.45 : r;
    cairo_line_to(cr, x + std::sin(a) * d, y - std::cos(a) * d);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  // The context holds its own reference to the pattern once it is the source, so this releases
  // just the one from the create call.
  cairo_pattern_destroy(p);
}

// Rounded box shared by most vehicles: a gradient from a lighter top-left to a darker
// bottom-right, then an outline. The stroke relies on the path still being there after the fill.
// It is centred on the edge, so the default line of 2 reaches 1 unit beyond x, y, w and h; allow
// for that near the cell border.
void Box(cairo_t* cr, double x, double y, double w, double h, double r, WaRgb fill, double line = 2.0) {
  screenart::RoundedRect(cr, x, y, w, h, r);
  WaFillGradient(cr, x, y, WaScale(fill, 1.15f), x + w, y + h, WaScale(fill, 0.8f), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A soldier from above, facing up: legs swinging with the walk phase, arms holding the weapon. Firing, an
// armed soldier stands braced with a flash at the muzzle; the bazooka also blasts fire out of its back end.
void Soldier(cairo_t* cr, int frame, WaRgb cloth, WaRgb helmet, int weapon) {
  // Frame 0 is the shot and frames 1 to 7 are the walk. The walk divides a full sine cycle by 7,
  // so a frame 8 would equal frame 1 and the loop closes without a jump. The fixed 0.45 while
  // firing puts the feet at y = 45 and y = 63.
  const bool firing = frame == 0 && weapon > 0;
  const double phase = firing ? 0.45 : std::sin((frame - 1) * 2 * M_PI / 7);
  // A little larger than the box so the figure reads at its small size, and set back a little so that
  // the flash ahead of the muzzle stays inside the cell.
  cairo_translate(cr, 50, 58);
  // Together with the translations this maps y to 58 + 1.22 * (y - 54). The rifle flash is centred
  // at y = 23 with radius 12, so its tip at y = 11 lands at about 5.5, still inside the cell. A
  // longer weapon or a bigger flash has to be checked against this.
  cairo_scale(cr, 1.22, 1.22);
  cairo_translate(cr, -50, -54);
  cairo_set_line_width(cr, 11);
  WaSource(cr, WaScale(cloth, 0.7f));
  // The feet move by equal and opposite amounts from the hips at y = 54. The legs are painted
  // before the body so that it covers the hips; at phase 0 they have no length and the soldier
  // stands.
  cairo_move_to(cr, 41, 54); cairo_line_to(cr, 41, 54 - 20 * phase);
  cairo_move_to(cr, 59, 54); cairo_line_to(cr, 59, 54 + 20 * phase);
  cairo_stroke(cr);
  // The scale applies just while the circle is added, turning it into an ellipse 24 wide and 14.4
  // high from its centre. Cairo keeps the path across the restore, so the outline is stroked
  // unscaled and has the same thickness all round.
  cairo_save(cr);
  cairo_translate(cr, 50, 54);
  cairo_scale(cr, 1.0, 0.6);
  WaCircle(cr, 0, 0, 24);
  cairo_restore(cr);
  WaFillStroke(cr, cloth, kLine, 2.2);
  if (weapon == 4) {  // explosive pack
    Box(cr, 38, 62, 24, 16, 4, kMark);
  }
  // Weapon 0 is unarmed. Values 1, 2 and 4 draw the same thin gun, with 4 adding the pack above,
  // and 3 draws the bazooka, whose thicker tube runs back to y = 68 so that it sticks out behind
  // the shoulder.
  if (weapon > 0) {
    const bool bazooka = weapon == 3;
    const double muzzle = bazooka ? 22 : 24;
    cairo_set_line_width(cr, bazooka ? 9 : 5);
    WaSource(cr, kIron);
    cairo_move_to(cr, 60, bazooka ? 68 : 52);
    cairo_line_to(cr, 60, muzzle);
    cairo_stroke(cr);
    // Flash tests for the shadow pass by itself, but the smoke circles are filled directly and
    // would otherwise leave a shadow, hence the test here. The smoke comes first so that the fire
    // lies on top of it.
    if (firing && bazooka && !WaPaintingShadow()) {  // back blast: smoke and fire out of the tube's end
      WaCircle(cr, 53, 77, 5.5);
      WaCircle(cr, 67, 78, 4.5);
      WaSource(cr, WaC(176, 170, 160), 0.9);
      cairo_fill(cr);
      Flash(cr, 60, 73, 9);
    }
    // The arms are drawn after the weapon so that they lie across it, and before the muzzle flash
    // so that they do not cover it.
    cairo_set_line_width(cr, 6);
    WaSource(cr, WaScale(cloth, 0.85f));
    cairo_move_to(cr, 30, 52); cairo_line_to(cr, 56, 36);
    cairo_move_to(cr, 70, 52); cairo_line_to(cr, 62, 40);
    cairo_stroke(cr);
    if (firing) Flash(cr, 60, muzzle - 1, bazooka ? 10 : 12);
  } else {
    cairo_set_line_width(cr, 6);
    WaSource(cr, WaScale(cloth, 0.85f));
    // The signs are the reverse of those of the legs: on each side the arm goes back while the leg
    // goes forward.
    cairo_move_to(cr, 28, 56); cairo_line_to(cr, 28, 56 + 12 * phase);
    cairo_move_to(cr, 72, 56); cairo_line_to(cr, 72, 56 - 12 * phase);
    cairo_stroke(cr);
  }
  // The helmet is painted last because it hides the inner ends of the arms and the butt of the
  // thin gun, which starts at (60, 52), inside this circle.
  WaCircle(cr, 50, 50, 13);
  WaFillGradient(cr, 40, 40, WaScale(helmet, 1.25f), 60, 62, WaScale(helmet, 0.75f), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A six-legged walker with a dome; the legs step through the frames.
void Spider(cairo_t* cr, int frame) {
  // Frame 0 has the same leg pose as frame 1 and differs by the flash. Frames 1 to 7 split one
  // cycle into seven steps, as for the soldier.
  const double phase = frame == 0 ? 0 : (frame - 1) * 2 * M_PI / 7;
  cairo_set_line_width(cr, 5);
  for (int i = 0; i < 6; ++i) {
    const double side = i < 3 ? -1 : 1;
    const double base = -0.7 + (i % 3) * 0.7;
    // Odd legs are half a cycle behind even ones. Legs 0 to 2 are on the left and 3 to 5 on the
    // right, so the left front, left rear and right middle legs step together against the other
    // three.
    const double step = 0.25 * std::sin(phase + (i % 2) * M_PI);
    const double a = base + step;
    const double kx = 50 + side * 22, ky = 50 + std::sin(a) * 18;
    const double fx = 50 + side * 38, fy = 50 + std::sin(a) * 36;
    WaSource(cr, kIron);
    cairo_move_to(cr, 50 + side * 10, 50 + std::sin(a) * 8);
    // The knee is shifted 6 units forward to bend the leg. A middle leg at angle 0 would otherwise
    // have hip, knee and foot in one straight line at y = 50.
    cairo_line_to(cr, kx, ky - 6);
    cairo_line_to(cr, fx, fy);
    cairo_stroke(cr);
  }
  WaCircle(cr, 50, 50, 22);
  WaFillGradient(cr, 32, 32, WaScale(kBody, 1.2f), 70, 70, kBodyDark, true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  WaCircle(cr, 50, 36, 6);
  WaSource(cr, kMark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  WaSource(cr, kIron);
  cairo_move_to(cr, 50, 30);
  cairo_line_to(cr, 50, 20);
  cairo_stroke(cr);
  if (frame == 0) Flash(cr, 50, 18, 10);
}

// A faint disc of radius r suggests the spinning blur, with the blades over it. The blades share
// one path and one stroke, so their overlap at the hub does not become darker than the rest
// despite the partial opacity.
void Rotor(cairo_t* cr, double x, double y, double r, double angle, int blades) {
  WaCircle(cr, x, y, r);
  WaSource(cr, WaC(40, 40, 40), 0.18);
  cairo_fill(cr);
  cairo_set_line_width(cr, r * 0.14);
  WaSource(cr, WaC(36, 36, 34), 0.85);
  for (int i = 0; i < blades; ++i) {
    const double a = angle + i * 2 * M_PI / blades;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_stroke(cr);
}

void Drone(cairo_t* cr, int frame) {
  cairo_set_line_width(cr, 6);
  WaSource(cr, kIron);
  cairo_move_to(cr, 27, 27); cairo_line_to(cr, 73, 73);
  cairo_move_to(cr, 73, 27); cairo_line_to(cr, 27, 73);
  cairo_stroke(cr);
  Box(cr, 36, 34, 28, 32, 8, kBody);
  WaCircle(cr, 50, 38, 5);
  WaSource(cr, kMark);
  cairo_fill(cr);
  const double pts[4][2] = {{27, 27}, {73, 27}, {27, 73}, {73, 73}};
  // A two-bladed rotor repeats after half a turn, and eight frames of 22.5 degrees make 180, so
  // the step from frame 7 back to frame 0 is even. A different frame count or number of blades
  // needs a different angle.
  for (auto& p : pts) Rotor(cr, p[0], p[1], 15, frame * M_PI / 8, 2);
  // The drone, like the spider and the soldiers, fires in frame 0; the vehicles and the boat use
  // frame 1 for their second state.
  if (frame == 0) Flash(cr, 50, 20, 10);
}

// Tracks, hull and turret of a ground vehicle pointing up; frame 1 shows the gun firing. The hull sits a
// little back so that the gun and its flash stay inside the cell.
void Tank(cairo_t* cr, int frame, double width, double length, double turret, double barrel, bool twin) {
  // The length is centred on y = 53 and the barrel ends 5 units ahead of the hull. For the heavy
  // tank, with length 66, y0 is 20, the muzzle is at 15 and the flash tip at 5, so a longer hull
  // soon brings the flash to the cell's edge.
  const double x0 = 50 - width / 2, y0 = 53 - length / 2;
  Box(cr, x0 - 4, y0, 12, length, 3, kIron);
  Box(cr, x0 + width - 8, y0, 12, length, 3, kIron);
  cairo_set_line_width(cr, 1.2);
  WaSource(cr, WaC(40, 38, 36));
  for (double y = y0 + 4; y < y0 + length; y += 6) {
    cairo_move_to(cr, x0 - 4, y); cairo_line_to(cr, x0 + 8, y);
    cairo_move_to(cr, x0 + width - 8, y); cairo_line_to(cr, x0 + width + 4, y);
  }
  cairo_stroke(cr);
  // The hull starts at x0 + 6 while the left track ends at x0 + 8, and the right side mirrors
  // this. The overlap of 2 units closes the gap and hides the inner ends of the tread lines, so
  // the hull has to follow the tracks.
  Box(cr, x0 + 6, y0 + 4, width - 12, length - 8, 5, kBody);
  cairo_set_line_width(cr, barrel);
  WaSource(cr, kIron);
  // A single gun uses just the first entry, at the centre; twin guns sit 6 units to either side.
  // The barrels start at y = 50, beneath the turret circle drawn afterwards, and so seem to come
  // out of it.
  const double bx[2] = {twin ? 44.0 : 50.0, 56.0};
  for (int i = 0; i < (twin ? 2 : 1); ++i) {
    cairo_move_to(cr, bx[i], 50);
    cairo_line_to(cr, bx[i], y0 - 5);
  }
  cairo_stroke(cr);
  WaCircle(cr, 50, 54, turret);
  WaFillGradient(cr, 50 - turret, 54 - turret, WaScale(kBody, 1.2f), 50 + turret, 54 + turret, kBodyDark, true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  WaCircle(cr, 46, 58, turret * 0.3);
  WaSource(cr, kMark);
  cairo_fill(cr);
  if (frame == 1)
    for (int i = 0; i < (twin ? 2 : 1); ++i) Flash(cr, bx[i], y0 - 5, 10);
}

// Draws n pairs of wheels, with ys giving their top edges; ys must hold at least n values. Each
// wheel straddles the side of a body from x0 to x0 + w. Callers draw the body afterwards, leaving
// the outer part visible: with x0 = 30 the left wheel covers 25 to 34, and a truck cab starting at
// 32 shows 7 units of it.
void Wheels(cairo_t* cr, double x0, double w, const double* ys, int n) {
  for (int i = 0; i < n; ++i) {
    Box(cr, x0 - 5, ys[i], 9, 14, 3, kIron, 1.5);
    Box(cr, x0 + w - 4, ys[i], 9, 14, 3, kIron, 1.5);
  }
}

// Kind picks the load, 0 for canvas and any other value for explosives; the cab and wheels are
// common. The first wheel pair is under the cab and the other two are under the bed.
void Truck(cairo_t* cr, int frame, int kind) {
  const double ys[3] = {16, 52, 68};
  Wheels(cr, 30, 40, ys, 3);
  Box(cr, 32, 8, 36, 24, 6, kBody);
  cairo_rectangle(cr, 36, 12, 28, 8);
  WaSource(cr, WaC(70, 90, 100));
  cairo_fill(cr);
  if (kind == 0) {  // transport with a canvas cover
    Box(cr, 28, 34, 44, 58, 4, WaC(112, 104, 72));
    cairo_set_line_width(cr, 1.5);
    WaSource(cr, WaC(80, 74, 52));
    // Four seams divide the 58 units of the cover into five equal strips of 11.6, the first seam
    // being at y = 45.6.
    for (int i = 1; i < 5; ++i) { cairo_move_to(cr, 28, 34 + i * 11.6); cairo_line_to(cr, 72, 34 + i * 11.6); }
    cairo_stroke(cr);
  } else {  // loaded with explosives
    Box(cr, 28, 34, 44, 58, 4, kBodyDark);
    for (int i = 0; i < 4; ++i) Box(cr, 32 + (i % 2) * 18, 40 + (i / 2) * 24, 16, 20, 3, kMark, 1.5);
    cairo_set_line_width(cr, 3);
    WaSource(cr, WaC(220, 190, 60));
    cairo_move_to(cr, 30, 88); cairo_line_to(cr, 70, 38);
    cairo_stroke(cr);
  }
  // The lamps are filled directly, not through Flash, so they need their own test to stay out of
  // the shadow.
  if (frame == 1 && !WaPaintingShadow()) {  // headlights
    WaCircle(cr, 37, 11, 3.5);
    WaCircle(cr, 63, 11, 3.5);
    WaSource(cr, WaC(255, 240, 170));
    cairo_fill(cr);
  }
}

// Here the gun is stroked after its round mount and lies on top of it, unlike the tank, whose
// turret covers the roots of the barrels.
void Jeep(cairo_t* cr, int frame) {
  const double ys[2] = {18, 66};
  Wheels(cr, 30, 40, ys, 2);
  Box(cr, 30, 12, 40, 78, 8, kBody);
  cairo_rectangle(cr, 34, 28, 32, 8);
  WaSource(cr, WaC(70, 90, 100));
  cairo_fill(cr);
  WaCircle(cr, 50, 60, 9);
  WaFillStroke(cr, kBodyDark, kLine, 1.5);
  cairo_set_line_width(cr, 4);
  WaSource(cr, kIron);
  cairo_move_to(cr, 50, 60); cairo_line_to(cr, 50, 24);
  cairo_stroke(cr);
  if (frame == 1) Flash(cr, 50, 18, 10);
}

// The rocket organ: a truck with a rack of launch tubes.
void Orgel(cairo_t* cr, int frame) {
  const double ys[3] = {16, 52, 70};
  Wheels(cr, 30, 40, ys, 3);
  Box(cr, 32, 8, 36, 22, 6, kBody);
  Box(cr, 28, 34, 44, 56, 4, kBodyDark);
  // The tube centres run from x = 35 to 65 and from y = 44 to 72, which keeps the circles of
  // radius 4 within the bed.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      WaCircle(cr, 35 + c * 10, 44 + r * 14, 4);
      WaFillStroke(cr, WaC(40, 38, 36), kIron, 1.2);
    }
  if (frame == 1) Flash(cr, 50, 30, 16);
}

void Shielder(cairo_t* cr, int frame) {
  const double ys[2] = {20, 64};
  Wheels(cr, 28, 44, ys, 2);
  Box(cr, 28, 10, 44, 80, 8, kBody);
  WaCircle(cr, 50, 54, 17);
  // The inner circle of the gradient is off centre, up and to the left, so the flat disc reads as
  // a lit dome. The fill preserves the path because the outline below uses it again.
  cairo_pattern_t* p = cairo_pattern_create_radial(46, 50, 2, 50, 54, 17);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.95, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.45, 0.6);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The active state adds a ring of radius 26, which reaches 4 units past the hull on each side,
  // from x = 24 to 76.
  if (frame == 1) {
    WaCircle(cr, 50, 54, 26);
    WaSource(cr, WaC(140, 220, 255), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The beam tank: a heavy hull carrying an emitter coil.
void BeamTank(cairo_t* cr, int frame) {
  // Borrows the tracks and hull of the tank. Frame 0 suppresses its flash, and the sizes of 0.1
  // shrink its turret and barrel to almost nothing; the dot that the turret outline still leaves
  // at (50, 54) is covered by the housing circle further down.
  Tank(cr, 0, 46, 66, 0.1, 0.1, false);
  cairo_set_line_width(cr, 7);
  WaSource(cr, kIron);
  cairo_move_to(cr, 50, 52); cairo_line_to(cr, 50, 18);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    WaCircle(cr, 50, 26 + i * 7, 6);
    WaSource(cr, WaC(176, 120, 60));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  WaCircle(cr, 50, 56, 14);
  WaFillStroke(cr, kBodyDark, kLine, 2);
  WaCircle(cr, 50, 18, frame == 1 ? 9 : 5);
  WaSource(cr, frame == 1 ? WaC(210, 250, 255) : WaC(120, 200, 230));
  cairo_fill(cr);
}

// The hull is a closed curve mirrored about x = 50: the right side runs from bow to stern, the
// left one back again. A control point changed on one side needs its partner changed too, such as
// 72 on the right and 28 on the left.
void Boat(cairo_t* cr, int frame) {
  cairo_move_to(cr, 50, 8);
  cairo_curve_to(cr, 72, 28, 70, 70, 66, 91);
  cairo_line_to(cr, 34, 91);
  cairo_curve_to(cr, 30, 70, 28, 28, 50, 8);
  cairo_close_path(cr);
  WaFillGradient(cr, 30, 0, WaC(180, 176, 164), 70, 100, WaC(110, 106, 98), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Box(cr, 40, 40, 20, 22, 5, kBody);
  cairo_rectangle(cr, 42, 42, 16, 6);
  WaSource(cr, WaC(70, 90, 100));
  cairo_fill(cr);
  cairo_set_line_width(cr, 4);
  WaSource(cr, kIron);
  cairo_move_to(cr, 50, 36); cairo_line_to(cr, 50, 22);
  cairo_stroke(cr);
  if (frame == 1) Flash(cr, 50, 21, 9);
}

// A warship: grey hull, gun turrets fore and aft; the carrier has a flight deck instead.
void Ship(cairo_t* cr, bool carrier) {
  cairo_move_to(cr, 50, 7);
  cairo_curve_to(cr, 66, 24, 68, 70, 64, 93);
  cairo_line_to(cr, 36, 93);
  cairo_curve_to(cr, 32, 70, 34, 24, 50, 7);
  cairo_close_path(cr);
  WaFillGradient(cr, 34, 0, WaC(132, 134, 132), 66, 100, WaC(88, 90, 90), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (carrier) {
    cairo_rectangle(cr, 37, 18, 26, 72);
    WaSource(cr, WaC(78, 80, 78));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    WaSource(cr, WaC(220, 220, 200));
    const double dash[2] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 50, 22); cairo_line_to(cr, 50, 86);
    cairo_stroke(cr);
    // The dash pattern stays on the context until it is cleared, and the outline of the box that
    // follows would be dashed without this.
    cairo_set_dash(cr, nullptr, 0, 0);
    Box(cr, 58, 44, 8, 18, 2, WaC(110, 112, 110), 1);
  } else {
    Box(cr, 42, 40, 16, 26, 3, WaC(112, 114, 112), 1.2);
    const double tur[3] = {22, 32, 78};
    // The first two turrets aim at the bow and the third at the stern. They are painted in this
    // order so that the barrels of the second, reaching from y = 32 to 22, lie over the first
    // turret.
    for (int i = 0; i < 3; ++i) {
      cairo_set_line_width(cr, 2.5);
      WaSource(cr, kIron);
      const double dir = i < 2 ? -1 : 1;
      cairo_move_to(cr, 48, tur[i]); cairo_line_to(cr, 48, tur[i] + dir * 10);
      cairo_move_to(cr, 52, tur[i]); cairo_line_to(cr, 52, tur[i] + dir * 10);
      cairo_stroke(cr);
      WaCircle(cr, 50, tur[i], 5);
      WaFillStroke(cr, WaC(100, 102, 100), kLine, 1);
    }
  }
  WaCircle(cr, 50, 52, 2.5);
  WaSource(cr, kMark);
  cairo_fill(cr);
}

// Aircraft pointing up: swept wings, fuselage, markings; frame 1 of the armed ones fires.
void Plane(cairo_t* cr, int kind) {
  cairo_translate(cr, 50, 50);  // drawn a little smaller so the wing tips and propeller stay inside the cell
  // Shrinks about the centre. The propeller disc, centred at y = 8 with radius 12, would reach y =
  // -4; scaled, its top is at about 4.6. The wing tips of the propeller planes move from x = 4 and
  // 96 to about 11.4 and 88.6.
  cairo_scale(cr, 0.84, 0.84);
  cairo_translate(cr, -50, -50);
  // Kinds 0 and 1 are propeller planes with long, nearly straight wings; 2 and 3 are jets with
  // short, swept ones and no rotor.
  const bool jet = kind >= 2;
  const double span = jet ? 34 : 46, sweep = jet ? 26 : 8;
  const WaRgb skin = kind == 1 ? WaC(150, 120, 80) : (kind == 3 ? WaC(96, 100, 96) : kBody);
  cairo_move_to(cr, 50, 36);
  cairo_line_to(cr, 50 + span, 50 + sweep);
  cairo_line_to(cr, 50 + span, 58 + sweep * 0.6);
  cairo_line_to(cr, 50, 58);
  cairo_line_to(cr, 50 - span, 58 + sweep * 0.6);
  cairo_line_to(cr, 50 - span, 50 + sweep);
  cairo_close_path(cr);
  WaFillGradient(cr, 0, 36, WaScale(skin, 1.15f), 100, 80, WaScale(skin, 0.8f), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 50, 78);
  cairo_line_to(cr, 64, 92);
  cairo_line_to(cr, 36, 92);
  cairo_close_path(cr);
  WaFillStroke(cr, WaScale(skin, 0.9f), kLine, 1.2);
  screenart::RoundedRect(cr, 44, 4, 12, 90, 6);
  // The gradient runs straight across the fuselage, light to dark, so that it appears round. It is
  // drawn after the wings and tail to cover their roots.
  WaFillGradient(cr, 44, 0, WaScale(skin, 1.25f), 56, 0, WaScale(skin, 0.75f), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  screenart::RoundedRect(cr, 46, 14, 8, 14, 4);
  WaSource(cr, WaC(60, 80, 96));
  cairo_fill(cr);
  WaCircle(cr, 50 - span * 0.6, 52 + sweep * 0.6, 4);
  WaCircle(cr, 50 + span * 0.6, 52 + sweep * 0.6, 4);
  WaSource(cr, kMark);
  cairo_fill(cr);
  if (kind == 1) {  // a bomb under the belly: the diving kamikaze
    WaCircle(cr, 50, 50, 6);
    WaSource(cr, WaC(50, 48, 44));
    cairo_fill(cr);
  }
  if (!jet) {
    Rotor(cr, 50, 8, 12, 0.4, 3);
  }
}

// Built from the tail upwards, with the rotor last since it is above everything else. The rotor
// spans 12 to 88 in x, the widest part of the drawing.
void Heli(cairo_t* cr, int frame) {
  screenart::RoundedRect(cr, 46, 62, 8, 28, 3);
  WaFillStroke(cr, kBodyDark, kLine, 1.2);
  cairo_rectangle(cr, 38, 84, 24, 5);
  WaFillStroke(cr, kBodyDark, kLine, 1);
  cairo_save(cr);
  cairo_translate(cr, 50, 46);
  cairo_scale(cr, 0.62, 1.0);
  WaCircle(cr, 0, 0, 24);
  cairo_restore(cr);
  WaFillGradient(cr, 35, 22, WaScale(kBody, 1.2f), 65, 70, kBodyDark, true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  screenart::RoundedRect(cr, 43, 24, 14, 14, 6);
  WaSource(cr, WaC(60, 80, 96));
  cairo_fill(cr);
  Box(cr, 26, 46, 8, 16, 2, kIron, 1);
  Box(cr, 66, 46, 8, 16, 2, kIron, 1);
  // Four blades repeat after a quarter turn, and eight frames of 11.25 degrees make exactly 90, so
  // the loop closes.
  Rotor(cr, 50, 48, 38, frame * M_PI / 16, 4);
}

// Frames of one enemy, each cell square, drawn in the 100-unit box.
GenImage EnemyStrip(int type, int frames, int cell) {
  std::vector<GenImage> cells;
  const bool air = type == 14 || type == 15 || type == 16 || type == 17 || type == 18 || type == 22;
  for (int f = 0; f < frames; ++f) {
    // The painter copies type and f and keeps no state of its own. The drawing code asks
    // WaPaintingShadow which pass it is in, so a painter must give the same shapes whenever it
    // runs.
    auto paint = [type, f](cairo_t* cr) {
      switch (type) {
        // The civilian has no firing pose, so frame 0 repeats the standing pose of frame 1. Passed
        // on unchanged, it would give a phase equal to that of frame 7.
        case 0: Soldier(cr, f == 0 ? 1 : f, WaC(96, 112, 140), WaC(92, 64, 44), 0); break;
        case 1: Soldier(cr, f, kBody, kBodyDark, 1); break;
        case 2: Soldier(cr, f, WaC(124, 112, 80), WaC(100, 90, 62), 2); break;
        case 3: Soldier(cr, f, kBodyDark, kIron, 1); break;
        case 4: Soldier(cr, f, kBody, kBodyDark, 3); break;
        case 5: Soldier(cr, f, WaC(120, 92, 64), kMark, 4); break;
        case 6: Jeep(cr, f); break;
        case 7: Tank(cr, f, 44, 62, 15, 6, false); break;
        case 8: Tank(cr, f, 54, 66, 19, 6, true); break;
        case 9: Spider(cr, f); break;
        case 10: Truck(cr, f, 0); break;
        case 11: Truck(cr, f, 1); break;
        case 12: Orgel(cr, f); break;
        case 13: Shielder(cr, f); break;
        case 14: Drone(cr, f); break;
        case 15: Plane(cr, 0); break;
        case 16: Plane(cr, 1); break;
        case 17: Plane(cr, 2); break;
        case 18: Plane(cr, 3); break;
        case 19: Boat(cr, f); break;
        case 20: Ship(cr, false); break;
        case 21: Ship(cr, true); break;
        case 22: Heli(cr, f); break;
        default: BeamTank(cr, f); break;
      }
    };
    // The factor 16 keeps the numbers of the enemies apart as long as a strip has at most 16
    // frames: type 1 starts at 616, type 2 at 632.
    cells.push_back(WaPaint(cell, cell, paint, 600u + type * 16 + f, air ? 0.05f : 0.03f, WaShadow::kRound));
  }
  return WaStrip(cells);
}

// The player's turrets, pointing at the image's bottom edge; cells 1 to 3 show the shot going off.
void Turret(cairo_t* cr, int type, int cell) {
  // Drawn pointing up and turned half a turn at the end of the painting.
  cairo_translate(cr, 50, 50);
  // The half turn sends (x, y) to (100 - x, 100 - y): a muzzle drawn at (50, 14) ends up at (50,
  // 86). Coordinates below are for the upright drawing, so left and right are swapped in the
  // image.
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -50, -50);
  const bool fire = cell > 0;
  // Recoil is added to y, which moves the muzzle back towards the housing. A barrel of length 36
  // ends at y = 14 at rest, then at 19, 17 and 15 in cells 1 to 3 as it slides forward again.
  const double recoil = cell == 1 ? 5 : cell == 2 ? 3 : cell == 3 ? 1 : 0;
  const WaRgb body = type >= 10 ? WaC(104, 110, 96) : (type >= 6 ? kSteel : kOlive);
  // Base plate.
  WaCircle(cr, 50, 56, 30);
  WaFillGradient(cr, 20, 26, WaScale(body, 1.1f), 80, 86, WaScale(body, 0.7f), true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Draws one barrel as a dark stroke with a thinner light one set to its left. The light stroke
  // stops 2 units short of the muzzle, leaving a dark rim. Each call adds its own flash, large in
  // cell 1, smaller in cell 2 and gone in cell 3, so a turret with several barrels fires them
  // together.
  auto barrel = [&](double x, double len, double w) {
    cairo_set_line_width(cr, w);
    WaSource(cr, WaC(56, 58, 56));
    cairo_move_to(cr, x, 50);
    cairo_line_to(cr, x, 50 - len + recoil);
    cairo_stroke(cr);
    cairo_set_line_width(cr, w * 0.45);
    WaSource(cr, WaC(96, 100, 98));
    cairo_move_to(cr, x - w * 0.2, 48);
    cairo_line_to(cr, x - w * 0.2, 50 - len + recoil + 2);
    cairo_stroke(cr);
    if (fire && cell < 3) Flash(cr, x, 50 - len + recoil, cell == 1 ? 12 : 8);
  };
  // Barrels end a tenth of the cell short of its edge, so that the flashes ahead of them stay inside.
  switch (type) {
    // Types 0 and 6 share their barrels, as do 1 and 7; body colour and the sensor added at the
    // end tell them apart.
    case 0: case 6: barrel(50, 36, 7); break;
    case 1: case 7: barrel(42, 36, 6); barrel(58, 36, 6); break;
    case 9: barrel(44, 32, 5); barrel(56, 37, 6); break;
    case 2: {  // pulse emitter
      barrel(50, 34, 10);
      WaCircle(cr, 50, 18 + recoil, fire ? 9 : 6);
      WaSource(cr, fire ? WaC(190, 255, 255) : WaC(90, 190, 210));
      cairo_fill(cr);
      break;
    }
    case 3: {  // rocket pods
      for (int i = 0; i < 2; ++i) {
        Box(cr, 30 + i * 26, 20 + recoil, 14, 36, 3, kOliveDark, 1.5);
        for (int j = 0; j < 3; ++j) {
          WaCircle(cr, 37 + i * 26, 26 + j * 10 + recoil, 3);
          WaSource(cr, WaC(36, 36, 34));
          cairo_fill(cr);
        }
      }
      // The pods do not go through barrel, so they bring their own flash. It appears on the left
      // pod of the drawing, which is on the right in the finished image.
      if (fire && cell < 3) Flash(cr, 37, 16, 8);
      break;
    }
    case 4: barrel(42, 37, 6); barrel(58, 37, 6); barrel(50, 33, 5); break;
    case 5: {  // flame thrower
      barrel(50, 35, 9);
      Box(cr, 60, 44, 14, 22, 5, WaC(150, 70, 46), 1.5);
      // This glow has no limit on the cell, so it goes on through cell 3 after the flash from
      // barrel has ended.
      if (fire && !WaPaintingShadow()) WaRadialGlow(cr, 50, 18, 12, WaC(255, 230, 128), 1, WaC(255, 76, 12), 0);
      break;
    }
    case 8: barrel(50, 34, 12); break;
    case 10: case 11: {  // artillery: a heavy gun; the cluster gun has a box magazine
      barrel(50, type == 10 ? 34 : 35, type == 10 ? 11 : 9);
      if (type == 11) Box(cr, 60, 48, 16, 18, 3, kOliveDark, 1.5);
      break;
    }
    // The rails do not use barrel either and so have no flash: the shot shows as the recoil and a
    // brighter core in cells 1 to 3. The core ends 4 units short of the rails.
    default: {  // railgun: two rails with a glowing core
      cairo_set_line_width(cr, 5);
      WaSource(cr, WaC(70, 74, 78));
      cairo_move_to(cr, 43, 52); cairo_line_to(cr, 43, 13 + recoil);
      cairo_move_to(cr, 57, 52); cairo_line_to(cr, 57, 13 + recoil);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 3);
      WaSource(cr, fire ? WaC(200, 250, 255) : WaC(80, 170, 210));
      cairo_move_to(cr, 50, 48); cairo_line_to(cr, 50, 17 + recoil);
      cairo_stroke(cr);
      break;
    }
  }
  // Turret housing over the barrels' roots: each kind has its own shape so it reads at a glance.
  const WaRgb hi = WaScale(body, 1.25f), lo = WaScale(body, 0.8f);
  // Each case just builds one closed path and must leave it unpainted, because the gradient and
  // outline after the switch are shared. Painting it here would clear the path and leave them
  // nothing to draw.
  switch (type) {
    case 1: case 7: case 8:  // twin guns and the shotgun: a wide box
      screenart::RoundedRect(cr, 32, 46, 36, 26, 6);
      break;
    case 3:  // rocket pods: a low saddle between the pods
      screenart::RoundedRect(cr, 42, 48, 16, 22, 4);
      break;
    case 4: {  // flak: an octagon
      cairo_new_path(cr);
      // The offset of an eighth of pi puts the corners 22.5 degrees to either side of straight
      // ahead, so a flat side faces the barrels instead of a corner.
      for (int i = 0; i < 8; ++i)
        cairo_line_to(cr, 50 + 19 * std::cos(i * M_PI / 4 + M_PI / 8), 58 + 19 * std::sin(i * M_PI / 4 + M_PI / 8));
      cairo_close_path(cr);
      break;
    }
    case 10: case 11:  // artillery: a heavy box
      screenart::RoundedRect(cr, 30, 44, 40, 32, 5);
      break;
    case 12:  // railgun: a diamond
      cairo_move_to(cr, 50, 38); cairo_line_to(cr, 70, 58); cairo_line_to(cr, 50, 78); cairo_line_to(cr, 30, 58);
      cairo_close_path(cr);
      break;
    default:
      // Covers types 0, 2, 5, 6 and 9. Type 2 gets a larger circle to make room for the glowing
      // ring added below.
      WaCircle(cr, 50, 58, type == 2 ? 20 : 17);
      break;
  }
  WaFillGradient(cr, 30, 40, hi, 70, 76, lo, true);
  WaSource(cr, kLine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (type == 2) {
    WaCircle(cr, 50, 58, 12);
    WaSource(cr, WaC(90, 200, 220), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  if (type >= 6 && type <= 9) {  // automatic turrets carry a sensor
    WaCircle(cr, 60, 66, 5);
    WaFillStroke(cr, WaC(190, 194, 190), kLine, 1.2);
  }
  WaCircle(cr, 42, 64, 3.5);
  WaSource(cr, WaScale(body, 0.6f));
  cairo_fill(cr);
}

}  // namespace

// The position in the table is the type number that EnemyStrip switches on, so entries must keep
// the order of its cases. A new enemy needs a case there and a higher count in both the array and
// the loop; without a case it would be drawn as the beam tank. Frame counts must match the drawing
// code: the walk needs eight, one shot and seven steps.
void WaMakeEnemies(GenSink& sink) {
  const struct {
    const char* name;
    int frames, cell;
  } types[24] = {{"civilian", 8, 32}, {"solim", 8, 32},      {"solir", 8, 32},   {"solis", 8, 64},
                 {"solib", 8, 32},    {"solik", 8, 32},      {"jeep", 2, 64},    {"tank", 2, 64},
                 {"htank", 2, 128},   {"spider", 8, 64},     {"truck", 2, 64},   {"truckn", 2, 64},
                 {"orgel", 2, 64},    {"shielder", 2, 64},   {"drone", 8, 32},   {"plane", 1, 128},
                 {"planek", 1, 128},  {"ljet", 1, 64},       {"hjet", 1, 64},    {"speedboat", 2, 64},
                 {"battleship", 1, 128}, {"carrier", 1, 128}, {"heli", 8, 128},  {"stank", 2, 64}};
  for (int t = 0; t < 24; ++t)
    sink.AddImage(GenPack::Graphics, std::string("Enemy_") + types[t].name + ".tga",
                  EnemyStrip(t, types[t].frames, types[t].cell), true);
}

// Each strip has the rest pose and three cells of the shot. The file numbers start at 1, so type 0
// is written as Turret1.tga and the railgun, type 12, as Turret13.tga.
void WaMakeTurrets(GenSink& sink) {
  for (int type = 0; type < 13; ++type) {
    std::vector<GenImage> cells;
    for (int c = 0; c < 4; ++c)
      cells.push_back(
          WaPaint(128, 128, [type, c](cairo_t* cr) { Turret(cr, type, c); }, 700u + type * 4 + c, 0.03f, WaShadow::kRound));
    sink.AddImage(GenPack::Graphics, "Turret" + std::to_string(type + 1) + ".tga", WaStrip(cells), true);
  }
}
