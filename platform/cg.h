// The Cg runtime calls of the menu-background shaders, met over OpenGL 2.0 GLSL (platform/unix/cg.cpp).
//
// Contract:
// - Sources are GLSL text (#version 110 or 120) under the shader files' own names. A profile only names
//   the stage: VP20, VP30, ARBVP1 the vertex stage, FP20, FP30, ARBFP1 the fragment stage.
// - cgGLIsProfileSupported needs a current GL context of version 2.0 or later whose GLSL entry points
//   resolve through SDL_GL_GetProcAddress; it then accepts ARBVP1 and ARBFP1 (a test hook may choose
//   others). Without a context it accepts nothing.
// - cgCreateProgram compiles one stage: on failure it gives null, cgGetError a compile error, and
//   cgGetLastListing the compiler's log. A new program is linked with the newest not yet linked program
//   of the other stage in its context; a failed link fails that cgCreateProgram the same way. The
//   listing of a success is the compiler's messages, null when there are none.
// - cgGetError gives the last error and clears it.
// - cgGLLoadProgram and cgGLBindProgram make a program the current one of its stage; both are idempotent
//   (no relink, no new GL object, parameter values kept). A created program becomes the current one of
//   its stage when that stage has none.
// - The current pair is in force (glUseProgram) while both stage profiles are enabled and the two are
//   linked together; disabling either profile gives glUseProgram(0).
// - cgGetNamedParameter gives one stable, non-null handle per (program, name), also for names the
//   linked program does not use. Handles keep their values and upload them only while in force; a state
//   matrix is read from GL (projection times model-view, or the texture matrix) at the call.
// - Texture parameters of a program take units 0, 1, ... in the order they are first set or enabled
//   (the menus: cgTexBase 0, cgTexNormal 1). Enabling binds the texture to its unit, and so does setting
//   it once enabled; texture unit 0 is active again afterwards and GL_TEXTURE_2D is never enabled.
// - Calls with unknown handles or values do nothing and set an error.
#pragma once

#include "DaxExport.h"

typedef struct _CGcontext* CGcontext;
typedef struct _CGprogram* CGprogram;
typedef struct _CGparameter* CGparameter;

typedef int CGprofile;
enum : int {
  CG_PROFILE_VP20 = 6146,
  CG_PROFILE_FP20 = 6147,
  CG_PROFILE_VP30 = 6148,
  CG_PROFILE_FP30 = 6149,
  CG_PROFILE_ARBVP1 = 6150,
  CG_PROFILE_ARBFP1 = 7000,
};

typedef int CGerror;
enum : int {
  CG_NO_ERROR = 0,
  CG_COMPILER_ERROR = 1,
  CG_LINK_ERROR = 2,
  CG_INVALID_PROFILE_ERROR = 3,
  CG_INVALID_CONTEXT_HANDLE_ERROR = 4,
  CG_INVALID_PROGRAM_HANDLE_ERROR = 5,
  CG_INVALID_PARAM_HANDLE_ERROR = 6,
  CG_INVALID_ENUMERANT_ERROR = 7,
  CG_NO_GL_ERROR = 8,
};

typedef int CGenum;
enum : int { CG_SOURCE = 4112 };

typedef int CGGLenum;
enum : int {
  CG_GL_MATRIX_IDENTITY = 0,
  CG_GL_TEXTURE_MATRIX = 6,
  CG_GL_MODELVIEW_PROJECTION_MATRIX = 7,
};

DAX_API CGcontext cgCreateContext();
DAX_API void cgDestroyContext(CGcontext context);
DAX_API bool cgIsContext(CGcontext context);
// type CG_SOURCE; entry null or "main"; args are not used.
DAX_API CGprogram cgCreateProgram(CGcontext context, CGenum type, const char* source, CGprofile profile,
                                  const char* entry, const char** args);
DAX_API void cgDestroyProgram(CGprogram program);
DAX_API CGparameter cgGetNamedParameter(CGprogram program, const char* name);
DAX_API CGerror cgGetError();
DAX_API const char* cgGetErrorString(CGerror error);
DAX_API const char* cgGetLastListing(CGcontext context);

DAX_API bool cgGLIsProfileSupported(CGprofile profile);
DAX_API void cgGLEnableProfile(CGprofile profile);
DAX_API void cgGLDisableProfile(CGprofile profile);
DAX_API void cgGLLoadProgram(CGprogram program);
DAX_API void cgGLBindProgram(CGprogram program);
DAX_API void cgGLSetStateMatrixParameter(CGparameter parameter, CGGLenum matrix, CGGLenum transform);
DAX_API void cgGLEnableTextureParameter(CGparameter parameter);
DAX_API void cgGLSetTextureParameter(CGparameter parameter, unsigned int texture);
DAX_API void cgGLSetParameter3fv(CGparameter parameter, const float* values);

// Test seams. The hook, while set, decides which profiles are offered (still only with a GL 2.0 context).
typedef bool (*CgProfileHook)(CGprofile profile);
DAX_API void CgLayer_SetProfileHook(CgProfileHook hook);
// Calls made into this layer since the process started.
DAX_API unsigned long CgLayer_CallCount();
