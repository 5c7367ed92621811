// The one textured quad that every sprite of the world draws.
#include "world/SpriteQuad.h"

#include <GL/gl.h>

void DrawSpriteQuad(CVector2 texTopLeft, CVector2 texBottomRight, float halfWidth, float halfLength) {
  const float w = halfWidth;
  const float l = halfLength;
  glBegin(GL_QUADS);
  glTexCoord2f(texTopLeft.x, texTopLeft.y);
  glVertex2f(-w, -l);
  glTexCoord2f(texBottomRight.x, texTopLeft.y);
  glVertex2f(w, -l);
  glTexCoord2f(texBottomRight.x, texBottomRight.y);
  glVertex2f(w, l);
  glTexCoord2f(texTopLeft.x, texBottomRight.y);
  glVertex2f(-w, l);
  glEnd();
}
