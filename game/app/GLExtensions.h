// The OpenGL extension checks and the multitexture entry points.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

// The three GL_ARB_multitexture entry points; null while multitexturing is off.
// Mesa's <GL/gl.h> declares the plain names itself, so the game's pointers carry a "p" in front.
extern PFNGLMULTITEXCOORD2FARBPROC pglMultiTexCoord2fARB;
extern PFNGLACTIVETEXTUREARBPROC pglActiveTextureARB;
extern PFNGLCLIENTACTIVETEXTUREARBPROC pglClientActiveTextureARB;

// True when name is one whole token of the space-separated list.
bool HasGLExtension(const char* name, const char* extensions);
// Checks GL_ARB_multitexture and fetches its entry points; false is fatal for the start-up.
bool CheckMultitexture();
