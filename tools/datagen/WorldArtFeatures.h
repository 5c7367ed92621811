// Random features for terrain pictures that look the same in every quarter turn and tile with themselves.
#pragma once

#include <cstdint>
#include <vector>

// Feature points (position, size, value) in fourfold symmetry on a periodic square of `span` pixels, plus
// one feature on each place a turn maps onto itself (the centre, the corner, and the two edge middles,
// which share one), so that no bare or piled-up spot repeats there.
class WaFeatures {
 public:
  // `spread` keeps the random points clear of those places (for splats, whose copies would add up there).
  WaFeatures(int count, uint32_t seed, float minSize, float maxSize, bool spread, float span = 64.f);
  // Sum of the features' soft splats, about -1..1.
  float Splat(float x, float y) const;
  // A rounded bump over the nearest feature: 1 inside `inner`, 0 beyond `outer` (in units of its size);
  // `light` is brightest at the bump's top, lit from straight above so turned cells still match.
  float Bump(float x, float y, float inner, float outer, float* light) const;

  std::vector<float> px, py, size, value;
  float span;

 private:
  void Add(float x, float y, float s, float v);
  float Wrap(float d) const;
};
