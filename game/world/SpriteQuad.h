// The one textured quad that every sprite of the world draws.
#pragma once

#include "DaxVector.h"

// A quad centred on the origin, halfWidth across x and halfLength along y, showing the texture
// rectangle from texTopLeft (at -x, -y) to texBottomRight (at +x, +y). A strip cell from u0 to u1
// is (u0, 1) to (u1, 0).
void DrawSpriteQuad(CVector2 texTopLeft, CVector2 texBottomRight, float halfWidth, float halfLength);
