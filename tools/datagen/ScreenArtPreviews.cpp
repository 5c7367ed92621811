// Mission previews of the veteran and challenge selections: small top-down maps, 128 x 128.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenCairo.h"
#include "ScreenArt.h"

namespace screenart {
namespace {

// Draws small mission maps from a palette, a seed, road polylines and HQ positions. Noise gives a
// height per pixel, which decides between water, shore and land; the same height is worked out
// again when trees or rocks are scattered, so that they land on dry ground. Cairo then draws dots,
// roads, grid and HQs over the ground in that order, and grain and a vignette finish the image.
// The seed drives the random parts.
struct Look {
  uint32_t low, high, water, road;
  float waterLevel;  // noise below this is water
  float island;      // > 0 pulls land to the centre, < 0 pushes it to the rim
  uint32_t feature;  // colour of the trees or rocks dotted over the land
  int features;      // how many
};

struct MapSketch {
  Look look;
  uint32_t seed;
  // Each road is a flat list x0, y0, x1, y1 and so on. Preview reads the first two numbers without
  // a check, so a road must not be empty; an odd number at the end is ignored.
  std::vector<std::vector<double>> roads;  // polylines in 0..128
  std::vector<std::pair<double, double>> hqs;
};

const Look kDesert = {0xb9a372, 0xd4c190, 0x3f6470, 0x8a6f48, -1.0f, 0.0f, 0x7a6a4c, 30};
const Look kCanyon = {0x7a5c40, 0xa8876a, 0x3f6470, 0xc9b28a, -1.0f, 0.0f, 0x5a4030, 60};
const Look kGrass = {0x55603f, 0x7d8455, 0x3f6470, 0xa8966a, -0.45f, 0.0f, 0x2c3a1e, 60};
const Look kIslands = {0x6f7a4c, 0xc2b080, 0x2f5566, 0xa8966a, 0.08f, 0.0f, 0x3a4a26, 50};
const Look kForest = {0x2f3a24, 0x56603a, 0x3f6470, 0x9c8b66, -0.5f, 0.0f, 0x1e2816, 160};
const Look kSnow = {0xc8ccd0, 0xeef0f2, 0x52707e, 0x8d8a80, -0.4f, 0.0f, 0x3a4a3a, 70};
const Look kSwamp = {0x4a4a2c, 0x6d6a3c, 0x46553a, 0x9c8b66, -0.1f, 0.0f, 0x2a2e1a, 90};
const Look kScorched = {0x3a342c, 0x5e5446, 0x3f6470, 0x8a7658, -1.0f, 0.0f, 0x1a1612, 70};
const Look kIsland = {0x6f7a4c, 0x9aa066, 0x2f5566, 0xa8966a, 0.0f, 0.9f, 0x2c3a1e, 50};

// Mixes nothing: it returns a copy of the palette with water level and island strength replaced,
// and the shared constant stays as it was. Blend(kGrass, -0.5f, 0) lowers the water from -0.45 to
// -0.5.
Look Blend(Look a, float waterLevel, float island) {
  a.waterLevel = waterLevel;
  a.island = island;
  return a;
}

float Channel(uint32_t c, int shift) { return float((c >> shift) & 255); }

GenImage Preview(const MapSketch& m) {
  GenImage ground(128, 128);
  ArtNoise noise(m.seed), detail(m.seed + 1);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float dx = (x - 64) / 64.0f, dy = (y - 64) / 64.0f;
      // The island term is zero about 38 pixels from the centre. With kIsland's 0.9 it adds 0.315
      // in the middle and takes 1.485 off at the top left corner, lowering the rim towards the
      // water.
      const float e = noise.Fbm(x / 40.0f, y / 40.0f, 4) - m.look.island * (dx * dx + dy * dy - 0.35f);
      const float d = detail.Fbm(x / 8.0f, y / 8.0f, 2);
      uint8_t* p = ground.At(x, y);
      float r, g, b;
      if (e < m.look.waterLevel) {
        // Depth is full once the ground lies a third of a unit below the water level, so k runs
        // from 1.1 at the shore down to 0.65.
        const float depth = std::min(1.0f, (m.look.waterLevel - e) * 3.0f);
        const float k = 1.1f - 0.45f * depth;
        r = Channel(m.look.water, 16) * k;
        g = Channel(m.look.water, 8) * k;
        b = Channel(m.look.water, 0) * k;
      } else {
        const float t = std::clamp(0.5f + e * 1.4f + d * 0.25f, 0.0f, 1.0f);
        r = Channel(m.look.low, 16) + (Channel(m.look.high, 16) - Channel(m.look.low, 16)) * t;
        g = Channel(m.look.low, 8) + (Channel(m.look.high, 8) - Channel(m.look.low, 8)) * t;
        b = Channel(m.look.low, 0) + (Channel(m.look.high, 0) - Channel(m.look.low, 0)) * t;
        if (e < m.look.waterLevel + 0.04f) {
          r = r * 0.5f + 0.5f * 0xc2;
          g = g * 0.5f + 0.5f * 0xb0;
          b = b * 0.5f + 0.5f * 0x80;
        }
      }
      // Casting a float outside 0..255 to uint8_t is undefined. Shallow water is brightened by
      // 1.1, so without the clamp a water channel above 231 could get there.
      p[0] = uint8_t(std::clamp(r, 0.0f, 255.0f));
      p[1] = uint8_t(std::clamp(g, 0.0f, 255.0f));
      p[2] = uint8_t(std::clamp(b, 0.0f, 255.0f));
      p[3] = 255;
    }
  // Trees or rocks where the ground is dry.
  std::vector<std::pair<double, double>> dots;
  GenRandom random(m.seed * 7 + 3);
  // The loop counts attempts, not dots: a point in water or too near the shore is dropped and not
  // replaced.
  for (int i = 0; i < m.look.features; ++i) {
    const double x = random.Range(2, 126), y = random.Range(2, 126);
    const float dx = float(x - 64) / 64.0f, dy = float(y - 64) / 64.0f;
    // Has to stay the same formula as for the ground above, or dots would appear in the water.
    const float e = noise.Fbm(float(x) / 40.0f, float(y) / 40.0f, 4) - m.look.island * (dx * dx + dy * dy - 0.35f);
    // The margin of 0.06 is wider than the shore band's 0.04, so dots keep off the shore as well.
    if (e > m.look.waterLevel + 0.06f) dots.emplace_back(x, y);
  }
  cairo_surface_t* surface = GenToSurface(ground);
  cairo_t* cr = cairo_create(surface);
  for (const auto& d : dots) {
    cairo_arc(cr, d.first + 1, d.second + 1.2, 2.2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, d.first, d.second, 2.0, 0, 2 * M_PI);
    SetRGB(cr, m.look.feature);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All shadows go down before the first road. Otherwise the shadow of a later road would cut
  // across an earlier one at a crossing. The shadow shows (7 - 4.5) / 2 = 1.25 pixels on either
  // side.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& road : m.roads) {
      cairo_move_to(cr, road[0], road[1]);
      for (size_t i = 2; i + 1 < road.size(); i += 2) cairo_line_to(cr, road[i], road[i + 1]);
      if (pass == 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, 7);
      } else {
        SetRGB(cr, m.look.road);
        cairo_set_line_width(cr, 4.5);
      }
      cairo_stroke(cr);
    }
  // Faint tile grid: a map is 32 x 32 tiles.
  for (int i = 8; i < 128; i += 8) {
    cairo_move_to(cr, i + 0.5, 0);
    cairo_line_to(cr, i + 0.5, 128);
    cairo_move_to(cr, 0, i + 0.5);
    cairo_line_to(cr, 128, i + 0.5);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (const auto& hq : m.hqs) {
    cairo_rectangle(cr, hq.first - 6, hq.second - 6, 12, 12);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, hq.first - 4.5, hq.second - 4.5, 9, 9);
    cairo_set_source_rgb(cr, 0.88, 0.86, 0.78);
    cairo_fill(cr);
    cairo_rectangle(cr, hq.first - 2, hq.second - 2, 4, 4);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.12);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 1, 1, 126, 126);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.08, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_destroy(cr);
  GenImage image = GenFromSurface(surface);
  cairo_surface_destroy(surface);
  PaintGrain(image, m.seed + 5, 0.06f, 4.0f);
  Vignette(image, 0.3f);
  return image;
}

}  // namespace

void MakePreviews(GenSink& sink) {
  // The position gives the file name: entry 0 becomes VetPrev000.dds. The review screen relies on
  // this order, showing entry 2 as mission 3.
  const MapSketch veteran[8] = {
      // Dryfire: thin paths through the dunes.
      {kDesert, 301, {{0, 30, 40, 34, 70, 60, 128, 64}, {20, 128, 30, 90, 70, 60}}, {{84, 62}}},
      // Wormhole: one canyon winding across.
      {kCanyon, 302, {{0, 20, 40, 30, 50, 70, 90, 80, 100, 110, 128, 118}}, {{100, 108}}},
      // Scavenger: roads from every side.
      {Blend(kGrass, -0.5f, 0), 303,
       {{0, 64, 64, 64}, {128, 60, 64, 64}, {64, 0, 64, 64}, {60, 128, 64, 64}, {0, 0, 64, 64}},
       {{64, 64}}},
      // Tear drop: small islands.
      {kIslands, 304, {{10, 20, 40, 40, 64, 64}, {118, 110, 90, 90, 64, 64}}, {{64, 64}, {40, 40}}},
      // Renegade: a wood with two roads.
      {kForest, 305, {{0, 100, 50, 80, 80, 40, 128, 30}, {40, 0, 50, 80}}, {{80, 40}}},
      // Cold blood: snow and ice.
      {kSnow, 306, {{0, 40, 30, 50, 60, 40, 90, 70, 128, 80}, {70, 128, 90, 70}}, {{90, 70}, {30, 50}}},
      // Fever: swamp channels.
      {kSwamp, 307, {{0, 110, 40, 90, 60, 100, 80, 60, 110, 50, 128, 20}}, {{60, 100}, {110, 50}}},
      // Impossible: scorched ground, roads from all corners.
      {kScorched, 308, {{0, 0, 64, 64, 128, 128}, {128, 0, 64, 64, 0, 128}, {64, 0, 64, 128}}, {{64, 64}}},
  };
  const MapSketch challenge[6] = {
      // Rescue 1, Death valley: three desert HQs.
      {Blend(kDesert, -1.0f, 0), 311, {{0, 64, 128, 64}, {64, 0, 64, 128}}, {{30, 30}, {98, 30}, {64, 100}}},
      // Rescue 2, Crossroads.
      {kGrass, 312, {{0, 64, 128, 64}, {64, 0, 64, 128}, {0, 10, 128, 118}}, {{64, 64}}},
      // Survival 1, Tripple lance: three lanes to three HQs.
      {kCanyon, 313, {{0, 20, 110, 20}, {0, 64, 110, 64}, {0, 108, 110, 108}}, {{112, 20}, {112, 64}, {112, 108}}},
      // Survival 2, Serpentine.
      {Blend(kForest, -0.6f, 0), 314, {{0, 16, 110, 16, 110, 48, 18, 48, 18, 80, 110, 80, 110, 112, 64, 112}},
       {{60, 112}}},
      // Cash 1, Surrounded: a small island.
      {kIsland, 315, {{64, 64, 20, 30}, {64, 64, 108, 100}}, {{64, 64}}},
      // Cash 2, Crossbows: two fronts.
      {Blend(kSnow, -0.5f, 0), 316, {{0, 64, 64, 64}, {128, 64, 64, 64}}, {{64, 56}, {64, 72}}},
  };
  // The counts 8 and 6 are written here as well as in the arrays, so a longer table needs its loop
  // changed too.
  for (int i = 0; i < 8; ++i)
    sink.AddImage(GenPack::Graphics, "VetPrev00" + std::to_string(i) + ".dds", Preview(veteran[i]), true);
  for (int i = 0; i < 6; ++i)
    sink.AddImage(GenPack::Graphics, "ChaPrev00" + std::to_string(i) + ".dds", Preview(challenge[i]), true);
}

}  // namespace screenart
