// Textured quads in the current projection.
#pragma once

#include "DaxExport.h"
#include "DaxVector.h"

// Draws with whatever texture, colour and blending the caller has set; no data of its own.
class DAX_API CDaxGFXHelper {
 public:
  // Left x1, right x2, top y1, bottom y2; the texture's t = 1 edge lies on y1.
  void DrawQuad(float x1, float x2, float y1, float y2);
  // p1 the top-left, p2 the bottom-right corner.
  void DrawQuad(CVector2 p1, CVector2 p2);
  // The square of half side half around centre.
  void DrawQuad(CVector2 centre, float half);
};
