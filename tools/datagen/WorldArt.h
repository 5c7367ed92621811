// Shared helpers of the world art: colours, periodic noise, pixel blending, strips and shadows.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "DataGen.h"
#include "GenCairo.h"
#include "MapRecords.h"

struct WaRgb {
  float r, g, b;
};

inline float WaClamp01(float x) { return x < 0.f ? 0.f : (x > 1.f ? 1.f : x); }
inline float WaMix(float a, float b, float t) { return a + (b - a) * t; }
inline float WaSmooth(float e0, float e1, float x) {
  const float t = WaClamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}
inline WaRgb WaMixRgb(WaRgb a, WaRgb b, float t) {
  return {WaMix(a.r, b.r, t), WaMix(a.g, b.g, t), WaMix(a.b, b.b, t)};
}
inline WaRgb WaScale(WaRgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
// A colour from 0..255 components.
inline WaRgb WaC(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f}; }

// Integer hash of a lattice point, 0 to below 1.
float WaHash(int x, int y, uint32_t seed);
// Smooth value noise in 0..1 with a lattice of `period` cells across `size` pixels, periodic in x and y.
float WaNoise(float x, float y, float size, int period, uint32_t seed);
// Sum of noise octaves from `period` upward (each doubling), periodic like WaNoise, about 0..1.
float WaFbm(float x, float y, float size, int period, int octaves, uint32_t seed);

// Straight-alpha pixel access with clamping.
void WaPut(GenImage& img, int x, int y, WaRgb c, float a);
WaRgb WaGet(const GenImage& img, int x, int y, float* alpha = nullptr);
// Lays `src` over `dst` at (ox, oy) with source-over blending.
void WaOver(GenImage& dst, const GenImage& src, int ox, int oy);
// Cells of equal size side by side, left to right.
GenImage WaStrip(const std::vector<GenImage>& cells);
// Soft shadow of the opaque parts of `caster`, offset by (dx, dy) and blurred, laid under the image.
void WaAddShadow(GenImage& img, const GenImage& caster, int dx, int dy, int blur, float opacity);
// Fine painterly grain on the visible pixels (deterministic).
void WaGrain(GenImage& img, float amount, uint32_t seed);
// Box blur of all four channels (premultiplied while blurring).
void WaBlur(GenImage& img, int radius);

// Cairo helpers.
using WaPainter = std::function<void(cairo_t*)>;
// How a painted sprite casts its shadow: down and right for one the game draws as it stands (objects,
// mines), evenly all round for one it turns (enemies, turrets), whose shadow would otherwise turn with it.
enum class WaShadow { kDrop, kRound };
// Paints a sprite of width x height pixels in a box 100 units wide (height scaled alike), then adds
// grain and, for a shadow size above 0 (in units of the width), a soft shadow of the given kind.
GenImage WaPaint(int width, int height, const WaPainter& paint, uint32_t seed, float shadow,
                 WaShadow kind = WaShadow::kDrop);
// True while WaPaint paints a sprite again as the source of its shadow: glows (muzzle flashes, flames)
// leave themselves out then, since light casts no shadow.
bool WaPaintingShadow();
void WaCircle(cairo_t* cr, double x, double y, double r);
inline void WaSource(cairo_t* cr, WaRgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }
// Fills the current path with a linear gradient from c0 at (x0, y0) to c1 at (x1, y1).
void WaFillGradient(cairo_t* cr, double x0, double y0, WaRgb c0, double x1, double y1, WaRgb c1, bool preserve = false);
// A disc lit from the top left: gradient from `hi` to `lo`, outlined.
void WaDisc(cairo_t* cr, double x, double y, double r, WaRgb hi, WaRgb lo, WaRgb line, double width);
// A soft round glow fading from (c0, a0) at the centre to (c1, a1) at radius r.
void WaRadialGlow(cairo_t* cr, double x, double y, double r, WaRgb c0, double a0, WaRgb c1, double a1);
// Spokes from the centre out to the radius (legs, spikes, branches).
void WaSpokes(cairo_t* cr, double x, double y, double r0, double r1, int count, double start);
// Fills then strokes the current path (outline darker), the usual sprite look.
void WaFillStroke(cairo_t* cr, WaRgb fill, WaRgb line, double width);

// The patches of one compile pass (0..22) on the review sheet: a block, a single tile, a diagonal, an L and a
// mirrored L of its inner terrain in a 32 x 32 map of its outer terrain, after every pass of Compile map. The
// patches lie in the tiles kPatchLeft.. and kPatchTop.. of the map, kPatchWidth x kPatchHeight of them.
constexpr int kPatchLeft = 4, kPatchTop = 12, kPatchWidth = 24, kPatchHeight = 8;
std::vector<CMapTile> WaCompiledPatches(int pass);

// The 16 x 16 tile atlas of Tiles.dds, and the water picture that shows through its transparent water cells.
GenImage WaTileAtlas();
GenImage WaWaterBase();
// Tiles x0..x0 + w - 1, y0..y0 + h - 1 of a compiled 32 x 32 map drawn as the game draws them, cell pixels a
// tile (the atlas's own size by default), over the water.
constexpr int kTileCellPixels = 64;
GenImage WaRenderTiles(const GenImage& atlas, const std::vector<CMapTile>& map, int x0, int y0, int w, int h,
                       const GenImage& water, int cell = kTileCellPixels);

// The parts of the world art.
void WaMakeTiles(GenSink& sink);
void WaMakeWater(GenSink& sink);
void WaMakeObjects(GenSink& sink);
void WaMakeEnemies(GenSink& sink);
void WaMakeTurrets(GenSink& sink);
void WaMakeShots(GenSink& sink);
void WaMakeEffects(GenSink& sink);
