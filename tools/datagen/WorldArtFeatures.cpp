// Random features for terrain pictures that look the same in every quarter turn and tile with themselves.
#include "WorldArtFeatures.h"

#include <cmath>

#include "DataGen.h"

// Fills four parallel arrays with features in quarter-turn groups, which Splat and Bump then read
// by measuring wrapped distances to them. The centre and the corner are one feature each, while
// the two edge middles swap places in a quarter turn and so share a size and value. Each random
// point then adds four copies, giving 4 + 4 * count features. The order of the random draws
// decides the picture, so moving one changes everything after it.
WaFeatures::WaFeatures(int count, uint32_t seed, float minSize, float maxSize, bool spread, float span_)
    : span(span_) {
  GenRandom rng(seed);
  const float h = span * 0.5f;
  const float fixedPts[4][2] = {{h, h}, {0, 0}, {h, 0}, {0, h}};
  const float fixedScale = spread ? 0.7f : 1.f;
  for (int i = 0; i < 3; ++i) {
    const float v = rng.Range(-1.f, 1.f), s = rng.Range(minSize, maxSize) * fixedScale;
    Add(fixedPts[i][0], fixedPts[i][1], s, v);
    if (i == 2) Add(fixedPts[3][0], fixedPts[3][1], s, v);
  }
  for (int i = 0; i < count; ++i) {
    const float s = rng.Range(minSize, maxSize);
    float x = 0, y = 0;
    for (int tries = 0; tries < 50; ++tries) {
      x = rng.Range(0, span);
      y = rng.Range(0, span);
      bool clear = true;
      for (auto& f : fixedPts) {
        const float dx = Wrap(x - f[0]), dy = Wrap(y - f[1]);
        // Closer than about 0.89 of its size counts as too near. With spread set, the last of 50
        // tries is kept even if it fails.
        if (dx * dx + dy * dy < 0.8f * s * s) clear = false;
      }
      if (clear || !spread) break;
    }
    const float v = rng.Range(-1.f, 1.f);
    // A quarter turn about the centre maps (x, y) to (span - y, x).
    Add(x, y, s, v);
    Add(span - y, x, s, v);
    Add(span - x, span - y, s, v);
    Add(y, span - x, s, v);
  }
}

void WaFeatures::Add(float x, float y, float s, float v) {
  px.push_back(x);
  py.push_back(y);
  size.push_back(s);
  value.push_back(v);
}

// Shortest signed offset on the repeating square: with span 64, 60 becomes -4.
float WaFeatures::Wrap(float d) const { return d - span * std::round(d / span); }

float WaFeatures::Splat(float x, float y) const {
  float sum = 0.f;
  for (size_t i = 0; i < px.size(); ++i) {
    const float dx = Wrap(x - px[i]), dy = Wrap(y - py[i]);
    const float d2 = (dx * dx + dy * dy) / (size[i] * size[i]);
    // The squared falloff reaches zero smoothly at the feature's edge.
    if (d2 < 1.f) sum += value[i] * (1.f - d2) * (1.f - d2);
  }
  return sum < -1.f ? -1.f : (sum > 1.f ? 1.f : sum);
}

float WaFeatures::Bump(float x, float y, float inner, float outer, float* light) const {
  float best = 1e9f;
  for (size_t i = 0; i < px.size(); ++i) {
    const float dx = Wrap(x - px[i]), dy = Wrap(y - py[i]);
    best = std::fmin(best, std::sqrt(dx * dx + dy * dy) / size[i]);
  }
  const float l = 1.f - 0.9f * best * best;
  *light = l < 0.f ? 0.f : (l > 1.f ? 1.f : l);
  // Needs inner and outer to differ.
  const float t = (best - inner) / (outer - inner);
  const float c = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
  return 1.f - c * c * (3.f - 2.f * c);
}
