// 2-D geometry tests, random points and the angle wrap of the engine.
#pragma once

#include "DaxExport.h"
#include "DaxVector.h"

// Float to int that never invokes undefined behaviour: NaN gives 0, huge values saturate.
DAX_API int DaxTruncToInt(double value);

class DAX_API CDaxMath {
 public:
  // A random point with whole-unit offsets from topLeft, inside the rectangle; a negative
  // side (swapped corners) adds nothing on that axis.
  CVector2 RandomPointInQuad(CVector2 topLeft, CVector2 bottomRight);
  // Inclusive point-in-rectangle test; NaN counts as outside.
  bool ColTest_PointQuad(CVector2 point, CVector2 topLeft, CVector2 bottomRight);
  // 2: slave wholly inside master, 1: overlap by a corner, 0: no corner inside the other.
  unsigned int ColTest_QuadMasterQuadSlave(CVector2 masterTopLeft, CVector2 masterBottomRight,
                                           CVector2 slaveTopLeft, CVector2 slaveBottomRight);
  // Wraps an angle by its integer part into (-1, 360).
  float CorrectAngle(float degrees);

  // Restarts the engine's own random sequence (for tests; the engine never seeds it).
  static void ResetRandom();
};
