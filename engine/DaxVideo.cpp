// The OpenGL window, its projection and GL state.
#include "DaxVideo.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "DaxCore.h"

namespace {

void Log(const char* text) {
  if (g_core) g_core->engineLog << text;
}

// The GL driver, loaded by the first video mode, registers exit handlers of its own after
// Init's hook; SDL's shut-down still draws through the driver, so it must run before them.
// Exit handlers run in reverse order: a second hook registered now does. SDL_Quit is safe twice.
void ShutDownBeforeTheGLDriver() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  atexit(SDL_Quit);
}

}  // namespace

bool CDaxVideo::Init() {
  Log("\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)...");
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
  Log("done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)...");
  atexit(SDL_Quit);
  Log("done!\n   -> Leaving Init-function (return value TRUE)\n");
  return true;
}

bool CDaxVideo::CreateWindowGL(int width, int height, int bpp, unsigned int flags, const char* caption,
                               bool ortho2D) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  this->width = width;
  this->height = height;
  this->bpp = bpp;
  this->flags = flags;
  this->caption = caption;
  this->ortho2D = ortho2D;

  screen = SDL_SetVideoMode(width, height, bpp, flags);
  ShutDownBeforeTheGLDriver();
  SDL_WM_SetCaption(caption, nullptr);
  // Without a context the GL calls do nothing; the host decides what a failure means.
  ResizeGL(width, height);
  return screen != nullptr;
}

void CDaxVideo::InitGL() {
  glClearColor(0.0f, 0.0f, 0.6f, 1.0f);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

bool CDaxVideo::InitExtensions() {
  // The host checks the extensions it needs itself.
  Log("\n   -> Overriding extension check!");
  return true;
}

void CDaxVideo::ResizeGL(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (ortho2D) {
    glOrtho(0, width, height, 0, -1, 1);
  } else {
    gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), 0.1f, 200.0);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CDaxVideo::ToggleFullscreen() {
  Log("\nToggling Fullscreen-mode...");
  screen = SDL_SetVideoMode(width, height, bpp, flags);
  Log("done!\n");
}

HWND CDaxVideo::GetWindowHandle() {
  SDL_SysWMinfo info;
  memset(&info, 0, sizeof info);
  info.version.major = 1;
  info.version.minor = 2;
  info.version.patch = 5;
  // 0 means no window information (the dummy driver leaves the record untouched).
  if (SDL_GetWMInfo(&info) <= 0) {
    Log("ERROR: Failed to recieve window handle!\n");
    return nullptr;
  }
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(info.info.x11.window));
}

void CDaxVideo::UnInit() {}
