// The game's free vector functions: random offsets, headings and the button test.
#pragma once

#include "DaxVector.h"

// Random offset in a square of half side r, steps of 0.001 (x drawn before y).
CVector2 RandomVector(float r);
// Random number from -r to below r, steps of 0.01.
float RandomFloat(float r);
// Heading of a vector in degrees: -atan2(x, y).
float GetAngle(CVector2 v);
// (sin a, cos a) of a heading in degrees.
CVector2 AngleToVector(float degrees);
// Strict point-in-rectangle test of every button; the rectangle is (left, right, top, bottom).
bool IsInside(float x, float y, float x1, float x2, float y1, float y2);
