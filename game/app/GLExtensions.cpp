// The OpenGL extension checks and the multitexture entry points.
#include "app/GLExtensions.h"

PFNGLMULTITEXCOORD2FARBPROC pglMultiTexCoord2fARB = nullptr;
PFNGLACTIVETEXTUREARBPROC pglActiveTextureARB = nullptr;
PFNGLCLIENTACTIVETEXTUREARBPROC pglClientActiveTextureARB = nullptr;

bool HasGLExtension(const char*, const char*) { return false; }  // not built yet

bool CheckMultitexture() { return false; }  // not built yet
