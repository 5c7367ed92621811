// The game's operations on CVector2, with the rounding points the game's rules rely on.
#include "DaxVector.h"

#include <cmath>

bool CVector2::operator==(const CVector2& other) const { return x == other.x && y == other.y; }

CVector2 CVector2::operator-(const CVector2& other) const { return CVector2(x - other.x, y - other.y); }

CVector2& CVector2::operator+=(const CVector2& other) {
  x += other.x;
  y += other.y;
  return *this;
}

CVector2 CVector2::operator*(const float f) const { return CVector2(x * f, y * f); }

void CVector2::Normalize() {
  float s = static_cast<float>(double(x) * x + double(y) * y);
  s = static_cast<float>(std::sqrt(double(s)));
  const float k = 1.0f / s;
  x = x * k;
  y = k * y;
}
