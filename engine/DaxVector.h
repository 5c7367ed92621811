// The vector records that cross the engine boundary by value.
#pragma once

#include "DaxExport.h"

// Two floats x, y; (0, 0) by default. Stays trivially copyable: map records hold it as raw bytes.
class DAX_API CVector2 {
 public:
  float x = 0.0f;
  float y = 0.0f;

  CVector2() = default;
  CVector2(float x_, float y_) : x(x_), y(y_) {}
  CVector2(const CVector2& other) = default;
  CVector2& operator=(const CVector2& other) = default;

  // The game's vector operations.
  bool operator==(const CVector2& other) const;
  CVector2 operator-(const CVector2& other) const;
  CVector2& operator+=(const CVector2& other);
  CVector2 operator*(const float f) const;
  void Normalize();
};

class DAX_API CVector3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CVector3() = default;
  CVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};
