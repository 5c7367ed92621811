// Mission previews of the veteran and challenge selections, 128 x 128: each mission's own map read
// from the content sources, compiled as the content compiler compiles it and drawn small with the
// tile art, its HQs and the regions its waves start from marked.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenCairo.h"
#include "MapSource.h"
#include "OpSource.h"
#include "ScreenArt.h"
#include "SourceFile.h"
#include "WorldArt.h"

namespace screenart {
namespace {

constexpr int kSide = 128;
constexpr int kTilePixels = kSide / kSourceMapSide;
constexpr int kSample = 4;                   // drawn at four times the size, each pixel the mean of 4 x 4
constexpr double kWorldToPixel = 1.0 / 16;  // 64 world units a tile, 4 pixels a tile

bool ReadSource(const std::string& path, std::string* text, std::string* error) {
  if (ReadTextFile(path, text)) return true;
  *error = path + ": cannot be read";
  return false;
}

// The mean of every kSample x kSample block: the large picture made preview size.
GenImage Shrink(const GenImage& large) {
  GenImage small(large.width / kSample, large.height / kSample);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kSample; ++dy)
          for (int dx = 0; dx < kSample; ++dx) sum += large.At(x * kSample + dx, y * kSample + dy)[c];
        small.At(x, y)[c] = uint8_t((sum + kSample * kSample / 2) / (kSample * kSample));
      }
  return small;
}

// Lifts the edges between terrains (each pixel pushed away from the mean around it), so the map still
// reads where the screens tint the unhovered previews red.
void Sharpen(GenImage& image, int radius, float amount) {
  const GenImage plain = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0, count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
          for (int dx = -radius; dx <= radius; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
            sum += plain.At(sx, sy)[c];
            ++count;
          }
        const float v = plain.At(x, y)[c];
        image.At(x, y)[c] = uint8_t(std::clamp(v + amount * (v - float(sum) / float(count)), 0.0f, 255.0f) + 0.5f);
      }
}

void Box(cairo_t* cr, double cx, double cy, double half) {
  cairo_rectangle(cr, cx - half, cy - half, 2 * half, 2 * half);
}

}  // namespace

bool MissionPreview(const std::string& contentDir, const std::string& operation, const GenImage& atlas,
                    const GenImage& water, GenImage* preview, std::string* error) {
  const std::string opPath = contentDir + "/extra/" + operation + ".bkop";
  std::string text;
  COpSource op;
  if (!ReadSource(opPath, &text, error) || !op.Parse(text, opPath, error)) return false;
  const std::string mapPath = contentDir + "/maps/" + op.mapName + ".bkmap";
  CMapSource map;
  if (!ReadSource(mapPath, &text, error) || !map.Parse(text, mapPath, error)) return false;

  // The tiles as the ".map" file holds them: every border piece of the compile shows.
  const std::vector<unsigned char> bytes = map.Compile();
  std::vector<CMapTile> tiles(size_t(kSourceMapSide) * kSourceMapSide);
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = GetMapTile(bytes.data() + i * kMapTileBytes);
  GenImage ground =
      Shrink(WaRenderTiles(atlas, tiles, 0, 0, kSourceMapSide, kSourceMapSide, water, kTilePixels * kSample));

  Sharpen(ground, 2, 0.8f);
  cairo_surface_t* surface = GenToSurface(ground);
  cairo_t* cr = cairo_create(surface);
  // Where the waves come from: a light box with a dark rim, at least a tile and a half across.
  std::vector<int> spawns;
  for (const COpMission& mission : op.missions)
    for (const COpWave& wave : mission.waves) {
      const int region = map.RegionIndex(wave.region);
      if (region >= 0 && std::find(spawns.begin(), spawns.end(), region) == spawns.end()) spawns.push_back(region);
    }
  for (int pass = 0; pass < 2; ++pass)
    for (int region : spawns) {
      const CMapSourceRegion& r = map.regions[size_t(region)];
      const double x1 = r.topLeft.x * kWorldToPixel, y1 = r.topLeft.y * kWorldToPixel;
      const double x2 = r.bottomRight.x * kWorldToPixel, y2 = r.bottomRight.y * kWorldToPixel;
      const double w = std::max(std::round(x2 - x1), 6.0), h = std::max(std::round(y2 - y1), 6.0);
      // On whole pixels inside the frame, so the one-pixel line is crisp.
      const double x = std::clamp(std::round((x1 + x2 - w) / 2), 2.0, kSide - 3.0 - w) + 0.5;
      const double y = std::clamp(std::round((y1 + y2 - h) / 2), 2.0, kSide - 3.0 - h) + 0.5;
      cairo_rectangle(cr, x, y, w, h);
      if (pass == 0) {
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.9);
        cairo_set_line_width(cr, 3);
      } else {
        SetRGB(cr, kSpawnMark);
        cairo_set_line_width(cr, 1);
      }
      cairo_stroke(cr);
    }
  // The HQs: a light square in a dark rim over the 2 x 2 tiles each covers, a red heart.
  const CMapObjectName* hq = FindMapObjectName("hq");
  for (const CMapSourceObject& o : map.objects) {
    if (o.sizeClass != hq->sizeClass || o.cell != hq->cell) continue;
    const double x = o.pos.x * kWorldToPixel, y = o.pos.y * kWorldToPixel;
    Box(cr, x, y, 6);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    Box(cr, x, y, 4.5);
    SetRGB(cr, kHqMark);
    cairo_fill(cr);
    Box(cr, x, y, 2);
    SetRGB(cr, kHqHeart);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 1, 1, kSide - 2, kSide - 2);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.08, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_destroy(cr);
  *preview = GenFromSurface(surface);
  cairo_surface_destroy(surface);
  Vignette(*preview, 0.2f);
  return true;
}

void MakePreviews(GenSink& sink, const std::string& contentDir) {
  // The selection screens' order: Veteran000 .. Veteran007, then the challenges.
  std::vector<std::pair<std::string, std::string>> previews;  // file, operation
  for (int i = 0; i < 8; ++i)
    previews.emplace_back("VetPrev00" + std::to_string(i) + ".dds", "Veteran00" + std::to_string(i));
  const char* const challenges[6] = {"Rescue1", "Rescue2", "Survival1", "Survival2", "Cash1", "Cash2"};
  for (int i = 0; i < 6; ++i) previews.emplace_back("ChaPrev00" + std::to_string(i) + ".dds", challenges[i]);

  const GenImage atlas = WaTileAtlas(), water = WaWaterBase();
  for (const auto& [file, operation] : previews) {
    GenImage preview;
    std::string error;
    if (!MissionPreview(contentDir, operation, atlas, water, &preview, &error)) {
      sink.Fail(file + ": " + error);
      continue;
    }
    sink.AddImage(GenPack::Graphics, file, preview, true);
  }
}

}  // namespace screenart
