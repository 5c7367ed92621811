// The OpenGL extension checks and the multitexture entry points.
#include "app/GLExtensions.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "app/GameApp.h"

PFNGLMULTITEXCOORD2FARBPROC pglMultiTexCoord2fARB = nullptr;
PFNGLACTIVETEXTUREARBPROC pglActiveTextureARB = nullptr;
PFNGLCLIENTACTIVETEXTUREARBPROC pglClientActiveTextureARB = nullptr;

bool HasGLExtension(const char* name, const char* extensions) {
  const size_t nameLength = std::strlen(name);
  const char* p = extensions;
  const char* end = extensions + std::strlen(extensions);
  while (p < end) {
    const size_t n = std::strcspn(p, " ");
    if (n == nameLength && std::strncmp(p, name, n) == 0) return true;
    p += n + 1;
  }
  return false;
}

namespace {

// The box and its log line; the log line always carries the "!" after the text, the box only where
// boxBang is set.
void Critical(const char* text, bool boxBang) {
  engine.gameLog.Msg(std::string(text) + (boxBang ? "!" : ""), "Critical error", 0);
  engine.gameLog << "MSG: " << text << "! - Critical error\n";
}

}  // namespace

bool CheckMultitexture() {
  // An error left by earlier calls must not read as a failure of this one.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
  const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (glGetError() == GL_INVALID_OPERATION || !list) {
    Critical("Failed to check OpenGL extensions", false);
    return false;
  }
  if (!HasGLExtension("GL_ARB_multitexture", list)) {
    Critical("Your graphics card doesn't support multitexturing", true);
    return false;
  }
  GLint units = 0;
  glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
  engine.gameLog << "Number of available texture units: " << int(units) << "\n";
  if (units < 2) Critical("Your graphics card supports less than two texture units", true);

  pglMultiTexCoord2fARB = reinterpret_cast<PFNGLMULTITEXCOORD2FARBPROC>(SDL_GL_GetProcAddress("glMultiTexCoord2fARB"));
  pglActiveTextureARB = reinterpret_cast<PFNGLACTIVETEXTUREARBPROC>(SDL_GL_GetProcAddress("glActiveTextureARB"));
  pglClientActiveTextureARB =
      reinterpret_cast<PFNGLCLIENTACTIVETEXTUREARBPROC>(SDL_GL_GetProcAddress("glClientActiveTextureARB"));
  return true;
}
