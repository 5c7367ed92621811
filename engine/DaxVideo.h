// The OpenGL window, its projection and GL state.
#pragma once

#include "DaxExport.h"
#include "win32.h"

class DAX_API CDaxVideo {
 public:
  bool Init();
  void UnInit();
  HWND GetWindowHandle();
};
