// The game's free vector functions, with the rounding points its rules rely on.
#include "GameVector.h"

#include <cmath>

#include "DaxMath.h"
#include "GameRandom.h"

namespace {

// k mod n for the random functions, k drawn first; a zero divisor (|r| too small) gives 0 instead of a crash.
int RandomStep(int n) {
  const int k = GameRand();
  return n != 0 ? k % n : 0;
}

}  // namespace

CVector2 RandomVector(float r) {
  CVector2 result;
  const int n = DaxTruncToInt(double(r) * 2000.0);
  const int kx = RandomStep(n);
  result.x = static_cast<float>(kx * double(0.001f) - r);
  const int ky = RandomStep(n);
  result.y = static_cast<float>(ky * double(0.001f) - r);
  return result;
}

float RandomFloat(float r) {
  const int step = RandomStep(DaxTruncToInt(200.0 * double(r)));
  return static_cast<float>(step * double(0.01f) - r);
}

float GetAngle(CVector2 v) {
  float s = static_cast<float>(double(v.x) * v.x + double(v.y) * v.y);
  s = static_cast<float>(std::sqrt(double(s)));
  const float k = 1.0f / s;
  const float x = v.x * k;
  const float y = v.y * k;
  const float a = static_cast<float>(std::atan2(double(x), double(y)));
  return static_cast<float>(-double(a) * 180.0 / double(3.141593f));
}

CVector2 AngleToVector(float degrees) {
  const float t = degrees * 0.01745329424738884f;
  return CVector2(static_cast<float>(std::sin(double(t))), static_cast<float>(std::cos(double(t))));
}

bool IsInside(float x, float y, float x1, float x2, float y1, float y2) {
  return x1 < x && x < x2 && y1 < y && y < y2;
}
