// The OpenGL window, its projection and GL state.
#pragma once

#include <SDL.h>

#include "DaxExport.h"
#include "DaxText.h"
#include "win32.h"

// The host's video object: the game opens its window here; the editor brings its own window
// and context, writes the size fields itself and uses only InitGL, ResizeGL and InitExtensions.
class DAX_API CDaxVideo {
 public:
  int width;
  int height;
  int bpp;
  unsigned int flags;   // SDL 1.2 video-mode flags
  const char* caption;  // not copied: the caller's text outlives the window
  bool ortho2D;         // true: one unit per pixel, origin top-left, y downwards; false: perspective
  CDaxText text;        // the host's font
  SDL_Surface* screen;  // null while no SDL window is open

  // Starts SDL's video subsystem; SDL is shut down when the process exits.
  bool Init();
  // Opens the window with a GL context; the projection is set even when that fails.
  bool CreateWindowGL(int width, int height, int bpp, unsigned int flags, const char* caption, bool ortho2D);
  void InitGL();
  bool InitExtensions();
  void ResizeGL(int width, int height);
  // Sets the stored video mode again.
  void ToggleFullscreen();
  // The X11 window of the SDL window, or null.
  HWND GetWindowHandle();
  void UnInit();
};
