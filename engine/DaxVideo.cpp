// The OpenGL window, its projection and GL state.
#include "DaxVideo.h"

bool CDaxVideo::Init() { return true; }

void CDaxVideo::UnInit() {}
HWND CDaxVideo::GetWindowHandle() { return nullptr; }
