// 2-D geometry tests, random points and the angle wrap of the engine.
#include "DaxMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The engine's own sequence, separate from the game's; it starts at 1 and is never seeded.
uint32_t g_engineRandomState = 1;

uint32_t EngineRandom() {
  g_engineRandomState = g_engineRandomState * 214013u + 2531011u;
  return (g_engineRandomState >> 16) & 0x7FFFu;
}

}  // namespace

int DaxTruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void CDaxMath::ResetRandom() { g_engineRandomState = 1; }

CVector2 CDaxMath::RandomPointInQuad(CVector2 a, CVector2 b) {
  if (a.x == b.x && a.y == b.y) return a;
  // A negative side (swapped corners) counts as zero: the point stays on that edge.
  const uint32_t w = static_cast<uint32_t>(std::max(0, DaxTruncToInt(double(b.x) - a.x)));
  const uint32_t h = static_cast<uint32_t>(std::max(0, DaxTruncToInt(double(b.y) - a.y)));
  // Both numbers are drawn whatever the shape, so the sequence does not depend on it.
  const uint32_t r1 = EngineRandom();
  const uint32_t r2 = EngineRandom();
  const uint32_t dx = w ? r1 % w : 0;
  const uint32_t dy = h ? r2 % h : 0;
  return CVector2(static_cast<float>(double(a.x) + dx), static_cast<float>(double(a.y) + dy));
}

bool CDaxMath::ColTest_PointQuad(CVector2 p, CVector2 topLeft, CVector2 bottomRight) {
  return topLeft.x <= p.x && p.x <= bottomRight.x && topLeft.y <= p.y && p.y <= bottomRight.y;
}

unsigned int CDaxMath::ColTest_QuadMasterQuadSlave(CVector2 mTL, CVector2 mBR, CVector2 sTL, CVector2 sBR) {
  const CVector2 slaveCorners[4] = {{sTL.x, sTL.y}, {sBR.x, sTL.y}, {sTL.x, sBR.y}, {sBR.x, sBR.y}};
  int inside = 0;
  for (const CVector2& c : slaveCorners)
    if (ColTest_PointQuad(c, mTL, mBR)) ++inside;
  if (inside == 4) return 2;
  if (inside > 0) return 1;

  const CVector2 masterCorners[4] = {{mTL.x, mTL.y}, {mBR.x, mTL.y}, {mTL.x, mBR.y}, {mBR.x, mBR.y}};
  for (const CVector2& c : masterCorners)
    if (ColTest_PointQuad(c, sTL, sBR)) return 1;
  return 0;
}

float CDaxMath::CorrectAngle(float degrees) {
  if (!std::isfinite(degrees)) return degrees;
  if (std::fabs(degrees) >= 2147483648.0f) {
    // Beyond int range a float has no fraction: wrap the whole number directly.
    double w = std::fmod(double(degrees), 360.0);
    if (w < 0) w += 360.0;
    return static_cast<float>(w);
  }
  const int i = static_cast<int>(degrees);
  const double f = double(degrees) - i;
  int w = i % 360;
  if (w < 0) w += 360;
  return static_cast<float>(w + f);
}
