// Textured quads in the current projection.
#include "DaxGFXHelper.h"

#include <GL/gl.h>

void CDaxGFXHelper::DrawQuad(float x1, float x2, float y1, float y2) {
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x1, y2);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(x2, y2);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(x2, y1);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(x1, y1);
  glEnd();
}

void CDaxGFXHelper::DrawQuad(CVector2 p1, CVector2 p2) { DrawQuad(p1.x, p2.x, p1.y, p2.y); }

void CDaxGFXHelper::DrawQuad(CVector2 centre, float half) {
  // Corners in double precision, rounded to float.
  const double h = half;
  DrawQuad(float(centre.x - h), float(centre.x + h), float(centre.y - h), float(centre.y + h));
}
