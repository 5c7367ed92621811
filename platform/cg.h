// The Cg runtime calls of the menu-background shaders, met over OpenGL 2.0 GLSL.
//
// Contract (the implementation is still to come, in platform/unix/cg.cpp):
// - The shader files keep their names and hold GLSL; cgCreateProgram compiles one stage, and links
//   once both stages exist; failures give null and an error for cgGetError, the info log as listing.
// - Programs take effect while both profiles are enabled; cgGLLoadProgram and cgGLBindProgram are
//   idempotent; parameter handles are stable and non-null per (program, name).
// - cgTexBase binds on unit 0, cgTexNormal on unit 1; texture unit 0 is active again afterwards.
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
enum : int { CG_NO_ERROR = 0 };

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
