// The window seams, empty until the shell fills them.
#include "WindowSeams.h"

CVector2 g_clientOrigin;
CursorQuery g_cursorQuery = nullptr;

void CursorInWindow(int* x, int* y) {
  int sx = 0, sy = 0;
  if (g_cursorQuery) g_cursorQuery(&sx, &sy);
  *x = int(float(sx) - g_clientOrigin.x);
  *y = int(float(sy) - g_clientOrigin.y);
}
