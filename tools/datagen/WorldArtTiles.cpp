// The 16 x 16 tile atlas: base terrains, concrete cells and the border families of the map compiler.
#include <algorithm>
#include <cmath>
#include <string>

#include "MapCompile.h"
#include "WorldArt.h"
#include "WorldArtFeatures.h"

namespace {

constexpr int kCell = kTileCellPixels;  // pixels per atlas cell, one tile on screen
constexpr int kMapSide = 32;  // the editor compiles whole 32 x 32 maps
constexpr float kBand = 0.40f;  // how far terrain A reaches into the neighbouring B tile
constexpr float kSoft = 0.11f;  // half width of the soft border

enum Terrain { kWater, kGrass, kSand, kEarth, kSnow, kRock, kForest, kGravel, kDirt, kIce, kTerrainCount };

// One terrain: a 64 x 64 picture that tiles with itself in every quarter turn.
struct TerrainTex {
  WaRgb px[kCell][kCell];
};

TerrainTex MakeTerrain(Terrain t) {
  TerrainTex tex;
  const uint32_t seed = 1000u + 71u * t;
  const WaFeatures crowns(17, seed + 47, 5.5f, 9.f, false), pebbles(20, seed + 13, 3.f, 5.f, false);
  const WaFeatures boulders(12, seed + 17, 6.f, 11.f, false);
  const WaFeatures large(10, seed + 1, 14.f, 24.f, true), mid(60, seed + 2, 4.f, 8.f, true);
  const WaFeatures fine(240, seed + 3, 1.2f, 2.6f, true);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float lo = 0.5f + 0.10f * large.Splat(fx, fy);  // broad change comes from the detail layer
      const float md = mid.Splat(fx, fy), fn = fine.Splat(fx, fy);
      WaRgb c{};
      switch (t) {
        case kWater:
          c = WaMixRgb(WaC(30, 70, 98), WaC(44, 92, 118), lo);
          break;
        case kGrass: {
          c = WaMixRgb(WaC(66, 94, 40), WaC(92, 120, 50), lo);
          c = WaScale(c, 1.f + 0.10f * md + 0.08f * fn);
          c = WaMixRgb(c, WaC(122, 130, 66), WaSmooth(0.5f, 0.9f, fn) * 0.35f);
          break;
        }
        case kSand:
          c = WaMixRgb(WaC(164, 148, 104), WaC(186, 170, 120), lo);
          c = WaScale(c, 1.f + 0.05f * md + 0.05f * fn);
          break;
        case kEarth:
          c = WaMixRgb(WaC(84, 62, 42), WaC(108, 80, 54), lo);
          c = WaScale(c, 1.f + 0.10f * md + 0.07f * fn);
          break;
        case kSnow:
          c = WaMixRgb(WaC(212, 218, 230), WaC(236, 239, 244), lo);
          c = WaScale(c, 1.f + 0.025f * md + 0.02f * fn);
          break;
        case kRock: {
          float light;
          const float stone = boulders.Bump(fx, fy, 0.8f, 1.15f, &light);
          c = WaMixRgb(WaC(62, 60, 58), WaMixRgb(WaC(88, 86, 82), WaC(124, 120, 114), light), stone);
          c = WaScale(c, 1.f + 0.05f * md + 0.08f * fn);
          break;
        }
        case kForest: {
          float light;
          const float crown = crowns.Bump(fx, fy, 0.85f, 1.25f, &light);
          c = WaMixRgb(WaC(40, 62, 34), WaMixRgb(WaC(50, 78, 40), WaC(86, 114, 56), light), crown);
          c = WaScale(c, 1.f + 0.08f * md);
          break;
        }
        case kGravel: {
          float light;
          const float stone = pebbles.Bump(fx, fy, 0.7f, 1.0f, &light);
          c = WaMixRgb(WaC(138, 134, 126), WaMixRgb(WaC(150, 146, 138), WaC(184, 180, 170), light), stone * 0.8f);
          c = WaScale(c, 0.97f + 0.06f * lo);
          break;
        }
        case kDirt:
          c = WaMixRgb(WaC(112, 100, 70), WaC(134, 120, 86), lo);
          c = WaScale(c, 1.f + 0.04f * md + 0.07f * fn);
          break;
        case kIce: {
          c = WaMixRgb(WaC(150, 196, 214), WaC(196, 226, 236), lo);
          c = WaMixRgb(c, WaC(220, 236, 244), WaSmooth(-0.2f, 0.9f, md) * 0.22f);
          break;
        }
        default:
          break;
      }
      tex.px[y][x] = c;
    }
  }
  return tex;
}

// The seven cells of a border family: offsets from its first type.
enum Piece { kEdge = 0, kEndRight = 2, kEndLeft = 3, kBridge = 16, kInnerUp = 17, kInnerDown = 18, kCap = 20 };

// Gentle waviness along a straight border; zero at both ends of the cell.
float Wobble(float t, uint32_t seed) {
  const float phase = WaHash(int(seed), 3, 77) * 6.2831853f;
  return 0.045f * std::sin(3.14159265f * t) * std::sin(2.f * 3.14159265f * t + phase);
}

float SmoothMin(float a, float b, float k) {
  const float h = std::fmax(k - std::fabs(a - b), 0.f) / k;
  return std::fmin(a, b) - h * h * k * 0.25f;
}

// Signed reach of terrain A at (u, v) of a piece in its unturned form (positive inside A), and the
// softness there: borders that must meet a corner point exactly get sharp near that corner.
float PieceField(int piece, float u, float v, uint32_t seed, float* soft) {
  const float k = 1.15f / kBand;
  auto pinch = [](float u, float v, float cu, float cv) {
    const float r = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
    return std::fmin(1.f, r / (2.f * kSoft));
  };
  *soft = kSoft;
  switch (piece) {
    case kEdge:  // A along the bottom edge
      return kBand - (1.f - v) + Wobble(u, seed);
    case kEndLeft: {  // A along the bottom, ending at the bottom-left corner
      const float reach = kBand * (1.f - std::pow(1.f - u, k));
      *soft = kSoft * pinch(u, v, 0.f, 1.f);
      return reach - (1.f - v) + Wobble(u, seed + 1) * u;
    }
    case kEndRight: {  // the mirror image: ending at the bottom-right corner
      const float reach = kBand * (1.f - std::pow(u, k));
      *soft = kSoft * pinch(u, v, 1.f, 1.f);
      return reach - (1.f - v) + Wobble(1.f - u, seed + 1) * (1.f - u);
    }
    case kCap: {  // A on the left edge only, a rounded end from corner to corner
      const float reach = kBand * (1.f - std::pow(std::fabs(2.f * v - 1.f), 1.45f));
      *soft = kSoft * std::fmin(pinch(u, v, 0.f, 0.f), pinch(u, v, 0.f, 1.f));
      return reach - u;
    }
    case kBridge: {  // A on the top and right edges, a diagonal from the top-left to the bottom-right corner
      const float t = (u + v) * 0.5f;
      *soft = kSoft * std::fmin(pinch(u, v, 0.f, 0.f), pinch(u, v, 1.f, 1.f));
      return (u - v) * 0.7071f + 0.08f * 4.f * t * (1.f - t);
    }
    case kInnerUp:  // A on the top and left edges, borders running on along both other edges
      return kBand - SmoothMin(u, v, 0.35f);
    case kInnerDown:  // A on the left and bottom edges
      return kBand - SmoothMin(u, 1.f - v, 0.35f);
    default:
      return -1.f;
  }
}

float PieceMask(int piece, float u, float v, uint32_t seed) {
  float soft;
  const float f = PieceField(piece, u, v, seed, &soft);
  if (soft <= 1e-4f) return f > 0 ? 1.f : 0.f;
  return WaSmooth(-1.f, 1.f, f / soft);
}

Terrain TerrainOfType(int type) {
  switch (type) {
    case 128: return kWater;
    case 160: return kGrass;
    case 224: return kSand;
    case 208: return kEarth;
    case 240: return kSnow;
    case 144: return kRock;
    case 176: return kForest;
    case 192: return kGravel;
    case 2: return kDirt;
    case 3: return kIce;
    default: return kTerrainCount;
  }
}

const char* TerrainName(int type) {
  switch (type) {
    case 128: return "water";
    case 160: return "grass";
    case 224: return "sand";
    case 208: return "earth";
    case 240: return "snow";
    case 144: return "rock";
    case 176: return "forest";
    case 192: return "gravel";
    case 2: return "dirt";
    case 3: return "ice";
    default: return "?";
  }
}

// Which plain look a cell that no pass and no special meaning claims should have, by its minimap group.
Terrain FallbackTerrain(int t) {
  auto in = [t](int a, int b) { return t >= a && t <= b; };
  if (t == 2 || in(6, 15) || in(22, 31) || in(38, 47) || in(54, 63)) return kDirt;
  if (t == 3) return kIce;
  if (in(65, 69) || in(81, 85) || in(129, 133) || in(145, 149) || in(161, 165) || in(177, 181) || in(193, 202) ||
      in(208, 218))
    return kEarth;
  if (in(70, 74) || in(86, 90) || in(97, 101) || in(113, 117) || in(134, 138) || in(150, 154) || t == 160 ||
      in(225, 229) || in(241, 245))
    return kGrass;
  if (in(75, 79) || in(91, 95) || in(107, 111) || in(123, 127) || in(139, 143) || in(155, 159) || t == 224)
    return kSand;
  if (t == 144) return kRock;
  if (in(171, 175) || in(187, 191) || in(203, 207) || in(219, 223) || t == 240) return kSnow;
  if (t == 176) return kForest;
  if (t == 192) return kGravel;
  return kWater;
}

// Cell 33 is named damaged concrete too, but the map compiler lays it along every straight ice shore in snow:
// it is drawn as that border piece, and maps use cells 1 and 17 for damaged concrete.
bool IsConcreteCell(int t) {
  return t == 0 || t == 1 || t == 16 || t == 17 || t == 32 || t == 48 || t == 64 || t == 80 || t == 96 || t == 112;
}

// A concrete plate: seams at the tile edges, a light top-left bevel, bolts, and the cell's own marks.
void DrawConcrete(GenImage& atlas, int type, int ox, int oy) {
  cairo_surface_t* s = GenNewSurface(kCell, kCell);
  cairo_t* cr = cairo_create(s);
  const bool asphalt = type == 16;
  WaRgb base = asphalt ? WaC(74, 76, 78) : WaC(142, 142, 136);
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  WaSource(cr, base);
  cairo_fill(cr);
  if (!asphalt && type != 64) {
    cairo_set_line_width(cr, 2);
    WaSource(cr, WaC(176, 176, 170));
    cairo_move_to(cr, 2, kCell - 2);
    cairo_line_to(cr, 2, 2);
    cairo_line_to(cr, kCell - 2, 2);
    cairo_stroke(cr);
    WaSource(cr, WaC(104, 104, 100));
    cairo_move_to(cr, kCell - 2, 2);
    cairo_line_to(cr, kCell - 2, kCell - 2);
    cairo_line_to(cr, 2, kCell - 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.5, 0.5, kCell - 1, kCell - 1);
    WaSource(cr, WaC(84, 84, 82));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (type == 64) {  // paving blocks
    cairo_set_line_width(cr, 1);
    WaSource(cr, WaC(100, 98, 94));
    for (int r = 0; r < 4; ++r) {
      cairo_move_to(cr, 0, r * 16 + 0.5);
      cairo_line_to(cr, kCell, r * 16 + 0.5);
      for (int c = 0; c < 2; ++c) {
        const double x = c * 32 + (r % 2) * 16 + 0.5;
        cairo_move_to(cr, x, r * 16);
        cairo_line_to(cr, x, r * 16 + 16);
      }
    }
    cairo_stroke(cr);
  }
  if (type == 112 || type == 96 || type == 80) {  // bolts of a foundation plate
    WaSource(cr, WaC(96, 96, 92));
    const double b[4][2] = {{9, 9}, {55, 9}, {9, 55}, {55, 55}};
    for (auto& p : b) {
      cairo_arc(cr, p[0], p[1], 2.2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  if (type == 32) {  // a painted lane line
    WaSource(cr, WaC(196, 178, 72), 0.85);
    cairo_rectangle(cr, 29, 0, 6, kCell);
    cairo_fill(cr);
  }
  if (type == 96) {  // turret ring
    cairo_arc(cr, 32, 32, 22, 0, 2 * M_PI);
    WaSource(cr, WaC(112, 112, 108));
    cairo_fill_preserve(cr);
    WaSource(cr, WaC(70, 70, 68));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      cairo_arc(cr, 32 + 18 * std::cos(a), 32 + 18 * std::sin(a), 1.6, 0, 2 * M_PI);
      WaSource(cr, WaC(80, 80, 78));
      cairo_fill(cr);
    }
  }
  if (type == 80) {  // decoy pad: a yellow frame and cross
    cairo_set_line_width(cr, 3);
    WaSource(cr, WaC(206, 170, 48), 0.9);
    const double dash[2] = {7, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_rectangle(cr, 8, 8, 48, 48);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 42, 42);
    cairo_move_to(cr, 42, 22);
    cairo_line_to(cr, 22, 42);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  GenImage plate = GenFromSurface(s);
  cairo_surface_destroy(s);
  // Wear: mottling, and cracks, holes and soot on the damaged cells.
  const int damage = type == 1 ? 1 : type == 17 ? 2 : type == 48 ? 1 : 0;
  GenRandom rng(500u + type);
  const float cx = rng.Range(24, 40), cy = rng.Range(24, 40);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      WaRgb c = WaGet(plate, x, y);
      const float n = WaFbm(x + 0.5f, y + 0.5f, kCell, 4, 3, 900u + type);
      c = WaScale(c, 0.9f + 0.2f * n + 0.04f * (WaHash(x, y, type) - 0.5f));
      if (damage > 0) {
        const float ridge = WaFbm(x + 0.5f, y + 0.5f, kCell, 3, 2, 950u + type);
        const float crack = 1.f - WaSmooth(0.f, 0.03f, std::fabs(ridge - 0.5f));
        c = WaScale(c, 1.f - 0.45f * crack);
        if (damage == 2) {
          const float r = std::hypot(x - cx, y - cy) / 13.f + 0.25f * (n - 0.5f);
          if (r < 1.6f) c = WaMixRgb(c, WaC(40, 36, 32), WaSmooth(1.6f, 0.9f, r) * 0.6f);
          if (r < 0.8f) c = WaMixRgb(WaC(58, 52, 44), WaC(92, 84, 72), WaHash(x / 3, y / 3, type));
          if (r > 0.75f && r < 0.95f) c = WaScale(c, 0.6f);
        }
      }
      WaPut(atlas, ox + x, oy + y, c, 1.f);
    }
  }
}

}  // namespace

// Draws tiles x0..x0 + w - 1, y0..y0 + h - 1 of a 32 x 32 map as the game draws them, cell pixels a tile:
// each tile's quad samples the atlas between its four texture corners (so a turned cell shows turned),
// over the water layer at the scale the game lays it.
GenImage WaRenderTiles(const GenImage& atlas, const std::vector<CMapTile>& map, int x0, int y0, int w, int h,
                       const GenImage& water, int cell) {
  GenImage out(w * cell, h * cell);
  for (int ty = 0; ty < h; ++ty) {
    for (int tx = 0; tx < w; ++tx) {
      // Corners top-left, top-right, bottom-left, bottom-right.
      const CVector2* tex = map[size_t(y0 + ty) * kMapSide + x0 + tx].tex;
      for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
          const float fx = (x + 0.5f) / cell, fy = (y + 0.5f) / cell;
          const float u = (1 - fy) * ((1 - fx) * tex[0].x + fx * tex[1].x) + fy * ((1 - fx) * tex[2].x + fx * tex[3].x);
          const float v = (1 - fy) * ((1 - fx) * tex[0].y + fx * tex[1].y) + fy * ((1 - fx) * tex[2].y + fx * tex[3].y);
          // Texture row 0 (v = 0) is the atlas picture's bottom row.
          const int ax = std::clamp(int(std::floor(u * atlas.width)), 0, atlas.width - 1);
          const int ay = std::clamp(int(std::floor((1 - v) * atlas.height)), 0, atlas.height - 1);
          float a;
          const WaRgb c = WaGet(atlas, ax, ay, &a);
          const int ox = tx * cell + x, oy = ty * cell + y;
          const WaRgb under = WaGet(water, ox * kCell / cell % water.width, oy * kCell / cell % water.height);
          WaPut(out, ox, oy, WaMixRgb(under, c, a), 1.f);
        }
      }
    }
  }
  return out;
}

std::vector<CMapTile> WaCompiledPatches(int pass) {
  const CompilePass& p = kCompilePasses[pass];
  std::vector<CMapTile> map(size_t(kMapSide) * kMapSide);
  for (CMapTile& tile : map) SetTileCell(&tile, p.b);
  auto put = [&](int x, int y) { SetTileCell(&map[size_t(kPatchTop + y) * kMapSide + kPatchLeft + x], p.a); };
  for (int y = 2; y <= 4; ++y)
    for (int x = 1; x <= 3; ++x) put(x, y);  // a block
  put(6, 3);  // a single tile
  put(9, 2), put(10, 3), put(11, 4);  // a diagonal
  for (int x = 14; x <= 16; ++x) put(x, 4), put(x, 5);  // an L, and the L mirrored
  put(14, 2), put(14, 3);
  for (int x = 19; x <= 21; ++x) put(x, 4), put(x, 5);
  put(21, 2), put(21, 3);
  CompileMapOn(map.data(), kMapSide, kMapSide);
  return map;
}

GenImage WaTileAtlas() {
  GenImage atlas(16 * kCell, 16 * kCell);
  std::vector<TerrainTex> terrains;
  for (int t = 0; t < kTerrainCount; ++t) terrains.push_back(MakeTerrain(Terrain(t)));

  auto plain = [&](int cell, Terrain t) {
    const int ox = (cell % 16) * kCell, oy = (cell / 16) * kCell;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) WaPut(atlas, ox + x, oy + y, terrains[t].px[y][x], t == kWater ? 0.f : 1.f);
  };
  for (int cell = 0; cell < 256; ++cell) plain(cell, FallbackTerrain(cell));

  for (int p = 0; p < kCompilePassCount; ++p) {
    const CompilePass& pass = kCompilePasses[p];
    const Terrain ta = TerrainOfType(pass.a), tb = TerrainOfType(pass.b);
    const bool waterA = ta == kWater;
    const int pieces[7] = {kEdge, kEndRight, kEndLeft, kBridge, kInnerUp, kInnerDown, kCap};
    for (int piece : pieces) {
      const int cell = pass.c + piece;
      const int ox = (cell % 16) * kCell, oy = (cell / 16) * kCell;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const float m = PieceMask(piece, (x + 0.5f) / kCell, (y + 0.5f) / kCell, uint32_t(p * 7 + 1));
          // Over water the shore keeps its own colour while it fades out, so the water drawn beneath shows
          // clean through it; deeper in, the colour turns to water for views that draw the atlas unblended.
          WaRgb c = WaMixRgb(terrains[tb].px[y][x], terrains[ta].px[y][x], waterA ? WaSmooth(0.5f, 0.95f, m) : m);
          float alpha = 1.f;
          // A shade on the outer side of the border (wet ground by water, shadow by forest and rock) and a
          // light rim on the water, both inside the soft part of the mask, which is exactly 0 and 1 wherever
          // a cell meets plain terrain, so they never run into a neighbour that has none.
          const float near = WaSmooth(0.f, 0.3f, m) * (1.f - m) * 1.6f;
          float shade = 0.f;
          if (waterA) shade = 0.35f;
          else if (ta == kForest) shade = 0.5f;
          else if (ta == kRock) shade = 0.3f;
          else shade = 0.12f;
          c = WaScale(c, 1.f - shade * near);
          if (waterA) {
            alpha = 1.f - m;
            const float foam = WaSmooth(0.35f, 0.6f, m) * WaSmooth(0.95f, 0.7f, m) * 0.6f;
            c = WaMixRgb(c, WaC(210, 226, 228), foam);
            alpha = WaClamp01(alpha + foam * 0.8f);
          }
          WaPut(atlas, ox + x, oy + y, c, alpha);
        }
      }
    }
  }
  for (int cell = 0; cell < 256; ++cell)
    if (IsConcreteCell(cell)) DrawConcrete(atlas, cell, (cell % 16) * kCell, (cell / 16) * kCell);
  for (int cell = 0; cell < 256; ++cell) {
    const Terrain t = TerrainOfType(cell);
    if (t != kTerrainCount) plain(cell, t);
  }
  return atlas;
}

void WaMakeTiles(GenSink& sink) {
  const GenImage atlas = WaTileAtlas();
  sink.AddImage(GenPack::Graphics, "Tiles.dds", atlas, true);

  // One patch of each pass, compiled as the editor compiles the map.
  const GenImage water = WaWaterBase();
  for (int p = 0; p < kCompilePassCount; ++p) {
    const CompilePass& pass = kCompilePasses[p];
    sink.AddPreview("Tiles pass " + std::to_string(p + 1) + ": " + TerrainName(int(pass.a)) + " in " +
                        TerrainName(int(pass.b)),
                    WaRenderTiles(atlas, WaCompiledPatches(p), kPatchLeft, kPatchTop, kPatchWidth, kPatchHeight,
                                  water));
  }
}
