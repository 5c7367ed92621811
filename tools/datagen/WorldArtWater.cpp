// Water layers under the tiles (base and two drifting overlays) and the terrain's detail texture.
#include <cmath>

#include "WorldArt.h"

namespace {

// Periodic ridge lines of a noise field: bright thin lines like light on ripples.
float Ripples(float x, float y, float size, int period, uint32_t seed) {
  const float n = WaFbm(x, y, size, period, 2, seed);
  return 1.f - WaSmooth(0.f, 0.05f, std::fabs(n - 0.5f));
}

GenImage WaterLayer(int size, uint32_t seed, float lines, WaRgb deep, WaRgb shallow) {
  GenImage img(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float body = WaFbm(fx, fy, size, 3, 4, seed);
      const float r = Ripples(fx, fy, size, 6, seed + 7) * 0.6f + Ripples(fx, fy, size, 11, seed + 9) * 0.4f;
      WaRgb c = WaMixRgb(deep, shallow, body);
      c = WaMixRgb(c, WaC(150, 190, 200), r * lines);
      WaPut(img, x, y, c, 1.f);
    }
  }
  return img;
}

}  // namespace

GenImage WaWaterBase() { return WaterLayer(512, 41, 0.22f, WaC(28, 66, 92), WaC(52, 100, 122)); }

void WaMakeWater(GenSink& sink) {
  sink.AddImage(GenPack::Graphics, "WaterImage.jpg", WaWaterBase(), false);
  sink.AddImage(GenPack::Graphics, "Water1.bmp", WaterLayer(256, 43, 0.45f, WaC(34, 76, 100), WaC(58, 108, 128)), false);
  sink.AddImage(GenPack::Graphics, "Water2.bmp", WaterLayer(256, 47, 0.30f, WaC(30, 70, 96), WaC(54, 102, 124)), false);

  // Detail: mid grey, doubled by the combiner, so 128 leaves the tile as it is; soft blotches and grain.
  GenImage detail(512, 512);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const float n = WaFbm(x + 0.5f, y + 0.5f, 512, 4, 5, 61);
      const float g = (WaHash(x, y, 62) - 0.5f) * 0.05f;
      const float v = (128.f + (n - 0.5f) * 46.f) / 255.f + g;
      WaPut(detail, x, y, {v, v, v * 0.98f}, 1.f);
    }
  }
  sink.AddImage(GenPack::Graphics, "Detail.jpg", detail, false);
}
