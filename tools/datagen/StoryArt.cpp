// Pictures of the campaign's stories, painted in the style of the game's screen art: skies, sea and
// land from noise, ships, bridges, tanks and mountains as painted silhouettes, a grain over all.
#include "StoryArt.h"

#include <algorithm>
#include <cmath>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace {

using screenart::ArtCanvas;
using screenart::ArtNoise;

constexpr int kWidth = 512;
constexpr int kHeight = 256;

struct Colour {
  float r, g, b;  // 0..1
};

Colour C(uint32_t hex) { return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f}; }
Colour Mix(Colour a, Colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
void Source(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The backdrop, pixel by pixel: a sky from top to horizon with a glow around the sun and soft clouds,
// then below the horizon a sea that darkens toward the viewer, with ripples and the sun's reflection.
struct Backdrop {
  Colour skyTop, skyHorizon, glow, cloud, seaNear, seaFar;
  float horizon;     // y of the horizon
  float sunX, sunY;  // centre of the glow
  float glowRadius;
  float cloudAmount;  // 0 none .. 1 overcast
  uint32_t seed;
};

void PaintBackdrop(GenImage& image, const Backdrop& b) {
  ArtNoise clouds(b.seed), ripples(b.seed + 1), fine(b.seed + 2);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Colour c;
      const float d = std::hypot(x - b.sunX, (y - b.sunY) * 1.4f) / b.glowRadius;
      if (y < b.horizon) {
        c = Mix(b.skyTop, b.skyHorizon, std::pow(y / b.horizon, 1.6f));
        c = Mix(c, b.glow, std::exp(-d * d) * 0.9f);
        const float n = clouds.Fbm(x / 90.0f, y / 28.0f, 5) + 0.35f * fine.Fbm(x / 20.0f, y / 9.0f, 3);
        const float cover = std::clamp((n + b.cloudAmount - 0.55f) * 2.2f, 0.0f, 1.0f);
        const Colour lit = Mix(b.cloud, b.glow, std::exp(-d * d * 0.5f) * 0.6f);
        c = Mix(c, lit, cover * (0.35f + 0.5f * y / b.horizon));
      } else {
        const float depth = (y - b.horizon) / (kHeight - b.horizon);
        c = Mix(b.seaFar, b.seaNear, std::pow(depth, 0.8f));
        const float r = ripples.Fbm(x / 40.0f, (y - b.horizon) / (2.0f + 10.0f * depth), 4);
        c = Mix(c, Mix(b.seaFar, b.skyHorizon, 0.5f), std::clamp(r * 0.8f, 0.0f, 0.35f));
        const float beam = std::exp(-std::pow((x - b.sunX) / (18.0f + 60.0f * depth), 2.0f));
        c = Mix(c, b.glow, beam * std::clamp(r + 0.3f, 0.0f, 1.0f) * 0.55f * (1.0f - depth * 0.5f));
      }
      uint8_t* p = image.At(x, y);
      p[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255);
      p[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255);
      p[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255);
      p[3] = 255;
    }
  }
}

// The top of a ridge of land from x0 to x1 at x: a hump whose line follows noise.
double RidgeTop(const ArtNoise& noise, double x0, double x1, double base, double height, double roughness, double jag,
                double x) {
  const double t = std::clamp((x - x0) / (x1 - x0), 0.0, 1.0);
  const double n = noise.Fbm(float(x / roughness), 0.5f, 5) + jag * noise.Fbm(float(x / 6.0), 3.5f, 2);
  return base - height * std::sin(t * M_PI) * (0.75 + 0.5 * n);
}

// A ridge of land sitting on the line y = base; foreground hills put base below the picture.
void Ridge(cairo_t* cr, const ArtNoise& noise, double x0, double x1, double base, double height, double roughness,
           double jag, Colour colour, double alpha = 1.0) {
  cairo_move_to(cr, x0, base);
  for (double x = x0; x <= x1; x += 2) cairo_line_to(cr, x, RidgeTop(noise, x0, x1, base, height, roughness, jag, x));
  cairo_line_to(cr, x1, base);
  cairo_close_path(cr);
  Source(cr, colour, alpha);
  cairo_fill(cr);
}

// A warship seen from the side: hull, superstructure, funnel and turrets; facing right when dir > 0.
void Warship(cairo_t* cr, double x, double water, double length, int dir, Colour colour, bool carrier = false) {
  const double h = length * 0.09;
  cairo_save(cr);
  cairo_translate(cr, x, water);
  cairo_scale(cr, dir, 1);
  cairo_move_to(cr, -length / 2, -h);
  cairo_line_to(cr, length / 2 + h * 0.8, -h * 1.2);
  cairo_line_to(cr, length / 2 - h * 0.6, 0);
  cairo_line_to(cr, -length / 2 + h * 0.3, 0);
  cairo_close_path(cr);
  Source(cr, colour);
  cairo_fill(cr);
  if (carrier) {
    cairo_rectangle(cr, -length * 0.52, -h * 1.6, length * 1.02, h * 0.6);  // flight deck
    cairo_rectangle(cr, length * 0.12, -h * 3.4, length * 0.1, h * 1.9);    // island
    cairo_rectangle(cr, length * 0.15, -h * 4.4, length * 0.02, h * 1.1);   // mast
  } else {
    cairo_rectangle(cr, -length * 0.12, -h * 2.3, length * 0.22, h * 1.4);
    cairo_rectangle(cr, -length * 0.05, -h * 3.4, length * 0.09, h * 1.2);
    cairo_rectangle(cr, -length * 0.01, -h * 4.8, length * 0.015, h * 1.5);
    cairo_rectangle(cr, length * 0.14, -h * 2.6, length * 0.05, h * 1.6);  // funnel
    for (double t : {-0.33, -0.22, 0.27, 0.37}) {
      cairo_rectangle(cr, length * t - h * 0.5, -h * 1.7, h * 1.0, h * 0.6);
      cairo_rectangle(cr, length * t, -h * 1.55, h * 1.6 * (t > 0 ? 1 : -1), h * 0.18);
    }
  }
  Source(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A tank seen from the side, facing right.
void Tank(cairo_t* cr, double x, double ground, double size, Colour colour) {
  cairo_rectangle(cr, x - size * 0.5, ground - size * 0.28, size, size * 0.28);         // tracks and hull
  cairo_rectangle(cr, x - size * 0.22, ground - size * 0.46, size * 0.42, size * 0.2);  // turret
  cairo_rectangle(cr, x + size * 0.18, ground - size * 0.4, size * 0.5, size * 0.06);   // gun
  Source(cr, colour);
  cairo_fill(cr);
}

// A jet seen from below, flying toward heading (radians).
void Jet(cairo_t* cr, double x, double y, double size, double heading, Colour colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, heading);
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -size * 0.2, size * 0.7);
  cairo_line_to(cr, -size * 0.5, size * 0.7);
  cairo_line_to(cr, -size * 0.35, size * 0.12);
  cairo_line_to(cr, -size * 0.8, size * 0.35);
  cairo_line_to(cr, -size * 0.8, -size * 0.35);
  cairo_line_to(cr, -size * 0.35, -size * 0.12);
  cairo_line_to(cr, -size * 0.5, -size * 0.7);
  cairo_line_to(cr, -size * 0.2, -size * 0.7);
  cairo_close_path(cr);
  Source(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Finish(GenImage* image, uint32_t seed) {
  screenart::PaintGrain(*image, seed, 0.05f, 3.0f);
  screenart::Vignette(*image, 0.35f);
}

// Blends a Cairo layer drawn with straight alpha over the image.
void Over(GenImage* image, const GenImage& layer) {
  for (size_t i = 0; i < image->rgba.size(); i += 4) {
    const float a = layer.rgba[i + 3] / 255.0f;
    for (int k = 0; k < 3; ++k)
      image->rgba[i + k] = uint8_t(image->rgba[i + k] * (1 - a) + layer.rgba[i + k] * a + 0.5f);
  }
}

// A picture: the backdrop, then the silhouettes drawn over it, then the grain.
void PaintScene(GenImage* image, const Backdrop& backdrop, void (*silhouettes)(cairo_t* cr)) {
  *image = GenImage(kWidth, kHeight);
  PaintBackdrop(*image, backdrop);
  ArtCanvas layer(kWidth, kHeight);
  silhouettes(layer.cr);
  Over(image, layer.Image());
  Finish(image, backdrop.seed + 2);
}

// The isles at dawn, and the grey fleet on the horizon.
void Isles(GenImage* image) {
  PaintScene(
      image,
      {C(0x2c3e63), C(0xe8a26a), C(0xffd38a), C(0x8a7d8e), C(0x1b2e3c), C(0x5a6a78), 150, 380, 140, 110, 0.45f, 901},
      [](cairo_t* cr) {
        ArtNoise land(902);
        Ridge(cr, land, -60, 250, 152, 40, 60, 0.2, C(0x3b4a48));
        Ridge(cr, land, 210, 330, 151, 12, 40, 0.1, C(0x5c6464), 0.8);
        Ridge(cr, land, -160, 230, 300, 190, 80, 0.08, C(0x26322c));
        for (int i = 0; i < 5; ++i) Warship(cr, 300 + i * 42, 150.5, 30 - i * 2, -1, C(0x4d5560));
        Warship(cr, 470, 151, 44, -1, C(0x48505a), true);
      });
}

// The bridges of the Narrows at dusk, a column crossing.
void Bridge(GenImage* image) {
  PaintScene(
      image,
      {C(0x1f2540), C(0xb0605a), C(0xf08a50), C(0x5a4a60), C(0x141c26), C(0x443e50), 170, 120, 160, 120, 0.55f, 911},
      [](cairo_t* cr) {
        ArtNoise land(912);
        Ridge(cr, land, -200, 210, 300, 185, 50, 0.08, C(0x2a2a30));
        Ridge(cr, land, 310, 720, 300, 190, 50, 0.08, C(0x2a2a30));
        const Colour steel = C(0x1c1e24);
        cairo_rectangle(cr, 60, 150, 400, 6);  // deck
        Source(cr, steel);
        cairo_fill(cr);
        for (int span = 0; span < 4; ++span) {
          const double x0 = 60 + span * 100;
          cairo_move_to(cr, x0, 150);
          cairo_curve_to(cr, x0 + 25, 112, x0 + 75, 112, x0 + 100, 150);
          for (int k = 1; k < 8; ++k) {
            const double x = x0 + k * 12.5;
            const double t = k / 8.0;
            cairo_move_to(cr, x, 150);
            cairo_line_to(cr, x, 150 - 36 * std::sin(t * M_PI) * 0.95);
          }
          cairo_set_line_width(cr, 2.2);
          Source(cr, steel);
          cairo_stroke(cr);
          cairo_rectangle(cr, x0 - 3, 156, 6, 40);  // pier
          cairo_fill(cr);
        }
        for (int i = 0; i < 5; ++i) Tank(cr, 140 + i * 46, 150, 24, C(0x15161a));
        // Searchlights from the far shore.
        for (int i = 0; i < 2; ++i) {
          cairo_move_to(cr, 420 + i * 40, 168);
          cairo_line_to(cr, 300 + i * 120, 0);
          cairo_line_to(cr, 340 + i * 120, 0);
          cairo_close_path(cr);
          cairo_set_source_rgba(cr, 1.0, 0.95, 0.8, 0.12);
          cairo_fill(cr);
        }
      });
}

// The fleet gathering under a storm sky, jets above the carrier.
void Fleet(GenImage* image) {
  PaintScene(
      image,
      {C(0x2a3038), C(0x7a8088), C(0xc8c4b0), C(0x4a5058), C(0x141c22), C(0x3c4850), 140, 400, 90, 90, 0.85f, 921},
      [](cairo_t* cr) {
        Warship(cr, 120, 142, 70, 1, C(0x30363e));
        Warship(cr, 230, 146, 90, 1, C(0x2a3038), true);
        Warship(cr, 350, 141, 60, 1, C(0x343a42));
        Warship(cr, 440, 139, 40, 1, C(0x3c424a));
        Warship(cr, 190, 200, 150, 1, C(0x1a1e24));
        for (int i = 0; i < 4; ++i) Jet(cr, 250 + i * 38, 60 - i * 9 + (i % 2) * 14, 9, -0.15, C(0x22262c));
        // Rain streaks.
        for (int i = 0; i < 140; ++i) {
          const double x = std::fmod(i * 73.3, kWidth + 60) - 30, y = std::fmod(i * 41.7, kHeight);
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x - 6, y + 18);
        }
        cairo_set_line_width(cr, 0.8);
        cairo_set_source_rgba(cr, 0.8, 0.85, 0.9, 0.18);
        cairo_stroke(cr);
      });
}

// The eastern mountains at blue hour, a fortress on the pass and a column on the road below.
void Peaks(GenImage* image) {
  PaintScene(
      image,
      {C(0x1a2440), C(0x8aa0c0), C(0xe0e8f0), C(0x6a7890), C(0x4a5870), C(0x8a9ab0), 200, 330, 120, 140, 0.3f, 931},
      [](cairo_t* cr) {
        ArtNoise far(932), mid(933), snow(934);
        Ridge(cr, far, -120, 640, 260, 190, 45, 0.15, C(0x6a7890));
        Ridge(cr, far, -120, 640, 252, 184, 45, 0.15, C(0xdfe6ee), 0.5);  // snow on the far range
        Ridge(cr, mid, -160, 420, 300, 170, 55, 0.15, C(0x3c4658));
        Ridge(cr, mid, 200, 720, 300, 150, 50, 0.15, C(0x465064));
        Ridge(cr, snow, -200, 720, 300, 80, 90, 0.05, C(0xd8e0ea));
        // The fortress on top of the near range.
        const double fx = 130, top = RidgeTop(mid, -160, 420, 300, 170, 55, 0.15, fx) + 4;
        cairo_rectangle(cr, fx - 17, top - 22, 34, 26);
        cairo_rectangle(cr, fx - 23, top - 30, 10, 34);
        cairo_rectangle(cr, fx + 13, top - 34, 10, 38);
        Source(cr, C(0x202632));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
          cairo_rectangle(cr, fx - 13 + i * 9, top - 16, 3, 4);
          cairo_set_source_rgba(cr, 1.0, 0.8, 0.4, 0.9);
          cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) Tank(cr, 300 + i * 30, 244, 16, C(0x2a3040));
      });
}

// Sunrise over the freed isles: calm sea, a bunker with a flag, birds.
void Dawn(GenImage* image) {
  PaintScene(
      image,
      {C(0x4a6aa0), C(0xf6c890), C(0xfff0c0), C(0xf0d0c0), C(0x2a4a5a), C(0x90a8b0), 160, 300, 150, 150, 0.3f, 941},
      [](cairo_t* cr) {
        ArtNoise land(942);
        Ridge(cr, land, 330, 600, 160, 30, 50, 0.2, C(0x5a6a5a), 0.9);
        Ridge(cr, land, -120, 260, 320, 185, 70, 0.08, C(0x34402e));
        // A bunker on an islet with a flag.
        Ridge(cr, land, 30, 180, 184, 10, 30, 0.0, C(0x2e3a2a));
        cairo_move_to(cr, 70, 178);
        cairo_curve_to(cr, 80, 150, 130, 150, 140, 178);
        cairo_close_path(cr);
        Source(cr, C(0x2a3026));
        cairo_fill(cr);
        cairo_rectangle(cr, 104, 108, 2.5, 48);
        cairo_fill(cr);
        cairo_move_to(cr, 106.5, 110);
        cairo_curve_to(cr, 120, 104, 128, 116, 142, 110);
        cairo_line_to(cr, 142, 128);
        cairo_curve_to(cr, 128, 134, 120, 122, 106.5, 128);
        cairo_close_path(cr);
        Source(cr, C(0x3c6e3a));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        Source(cr, C(0x1e3020));
        cairo_stroke(cr);
        // The corps' badge: a white tower on the green.
        cairo_rectangle(cr, 120, 112, 7, 12);
        cairo_rectangle(cr, 118, 110, 3, 3);
        cairo_rectangle(cr, 122, 110, 3, 3);
        cairo_rectangle(cr, 126, 110, 3, 3);
        Source(cr, C(0xf0f0e8));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
          const double x = 250 + i * 22 + (i % 2) * 9, y = 70 + (i % 3) * 12;
          cairo_move_to(cr, x - 6, y);
          cairo_curve_to(cr, x - 3, y - 4, x - 1, y - 3, x, y);
          cairo_curve_to(cr, x + 1, y - 3, x + 3, y - 4, x + 6, y);
        }
        cairo_set_line_width(cr, 1.3);
        Source(cr, C(0x3a3a40));
        cairo_stroke(cr);
      });
}

struct StoryPicture {
  const char* name;
  void (*paint)(GenImage* image);
};

const StoryPicture kPictures[] = {
    {"StoryIsles.jpg", Isles}, {"StoryBridge.jpg", Bridge}, {"StoryFleet.jpg", Fleet},
    {"StoryPeaks.jpg", Peaks}, {"StoryDawn.jpg", Dawn},
};

}  // namespace

std::vector<std::string> StoryPictureNames() {
  std::vector<std::string> names;
  for (const StoryPicture& p : kPictures) names.push_back(p.name);
  return names;
}

bool MakeStoryPicture(const std::string& name, GenImage* image) {
  for (const StoryPicture& p : kPictures) {
    if (name == p.name) {
      p.paint(image);
      return true;
    }
  }
  return false;
}
