// The bump-mapped menu backgrounds: the two shader programs, their parameters and their switching.
#include "screens/MenuShaders.h"

#include "DaxGFXHelper.h"
#include "DaxLog.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "core/GameConfig.h"
#include "screens/ScreenStates.h"

// Lights the menu backgrounds with a Cg vertex and pixel program, or draws them plain. InitCg
// chooses profiles, creates the context, compiles and loads both programs and looks up their
// parameters; BindCgPrograms makes them current. In a frame, EnableCg, DrawMenuBackground and
// DisableCg run in that order. These functions test gameConfig.useCg, not the result of InitCg, so
// they count on the flag being off when setup has failed.
CGprofile cgVertexProfile = 0;
CGprofile cgPixelProfile = 0;
CGcontext cgContext = nullptr;
CGprogram cgVertexProgram = nullptr;
CGprogram cgPixelProgram = nullptr;
// Handles into the two programs, null until FetchParameters has run and valid only as long as
// those programs exist.
CGparameter modelViewProj = nullptr;
CGparameter texMatrix = nullptr;
CGparameter lightPosition = nullptr;
CGparameter cgTexBase = nullptr;
CGparameter cgTexNormal = nullptr;

namespace {

// The first profile of the list that the board supports; false with the failure line when none.
bool ChooseProfile(CGprofile& chosen, const CGprofile (&profiles)[3], const char* failure) {
  // The order of the list is the order of preference: both callers put the ARB profile first and
  // fall back to the VP or FP ones.
  for (CGprofile profile : profiles)
    if (cgGLIsProfileSupported(profile)) {
      chosen = profile;
      return true;
    }
  engine.gameLog << failure;
  return false;
}

// A listing the runtime does not give is written as nothing.
void WriteListing() {
  const char* listing = cgGetLastListing(cgContext);
  engine.gameLog << "\n\n Last listing: " << (listing ? listing : "") << "\n\n";
}

// Compiles one program from a file of the shader pack; the pack reads are not checked, so a missing
// file compiles whatever the buffer held before.
CGprogram LoadProgram(const char* file, CGprofile profile, const char* loading, const char* creating,
                      const char* error) {
  CDaxLog& log = engine.gameLog;
  log << loading;
  // The pack has to be opened before a file can be read from it; GetCurrentFilePointer below then
  // hands that file's text to the compiler.
  engine.packMan->LoadPackFile("data/Shader.dp3");
  engine.packMan->LoadFileFromPack(file);
  log << "done!\n" << creating;
  // CG_SOURCE means the text is compiled here at run time, and the null entry name makes Cg use
  // the function called main.
  CGprogram program =
      cgCreateProgram(cgContext, CG_SOURCE, engine.packMan->GetCurrentFilePointer(), profile, nullptr, nullptr);
  if (!program) {
    // cgGetError also clears the error, so it is read once, ahead of the further Cg call in
    // WriteListing.
    log << error << cgGetErrorString(cgGetError());
    WriteListing();
    return nullptr;
  }
  // The listing is logged after success too, since it can hold compiler warnings.
  WriteListing();
  log << "done!\n";
  return program;
}

// Needs both programs to exist. The strings must match the parameter names in the shader sources,
// because Cg returns a null handle for an unknown name.
void FetchParameters() {
  modelViewProj = cgGetNamedParameter(cgVertexProgram, "modelViewProj");
  texMatrix = cgGetNamedParameter(cgVertexProgram, "texMatrix");
  lightPosition = cgGetNamedParameter(cgVertexProgram, "lightPosition");
  cgTexBase = cgGetNamedParameter(cgPixelProgram, "cgTexBase");
  cgTexNormal = cgGetNamedParameter(cgPixelProgram, "cgTexNormal");
}

}  // namespace

bool InitCg() {
  CDaxLog& log = engine.gameLog;
  if (!gameConfig.useCg) {
    log << "  -> CG is not enabled, returning...\n";
    return false;
  }
  log << "  -> CG is enabled, so try to init...\n" << "    -> Creating vertex profile...";
  if (!ChooseProfile(cgVertexProfile, {CG_PROFILE_ARBVP1, CG_PROFILE_VP30, CG_PROFILE_VP20},
                     "Error: Failed to initialize vertex shader! Hardware doesn't support any of the vertex "
                     "shading extensions!\n"))
    return false;
  log << "done!\n" << "    -> Creating pixel profile...";
  if (!ChooseProfile(cgPixelProfile, {CG_PROFILE_ARBFP1, CG_PROFILE_FP30, CG_PROFILE_FP20},
                     "Error: Failed to initialize pixel shader! Hardware doesn't support any of the vertex "
                     "shading extensions!\n"))
    return false;
  log << "done!\n" << "    -> Creating context...";
  // Both LoadProgram calls below compile into this context, so it has to come first.
  cgContext = cgCreateContext();
  if (!cgIsContext(cgContext)) return false;
  log << "done!\n";

  cgVertexProgram = LoadProgram("MenuVertex.cg", cgVertexProfile, "    -> Loading vertex shader from pack...",
                                "    -> Creating vertex program...", "Error: Can't load vertex program!\n");
  if (!cgVertexProgram) return false;
  cgPixelProgram = LoadProgram("MenuPixel.cg", cgPixelProfile, "    -> Loading pixel shader from pack...",
                               "    -> Creating pixel program...", "Error: Can't load pixel program!\n");
  if (!cgPixelProgram) return false;

  // A program must be loaded into GL before it can be bound.
  cgGLLoadProgram(cgVertexProgram);
  cgGLLoadProgram(cgPixelProgram);
  FetchParameters();
  // Leaves the shaders off, so ordinary drawing is unaffected until EnableCg.
  cgGLDisableProfile(cgPixelProfile);
  cgGLDisableProfile(cgVertexProfile);
  log << "  -> success...\n";
  return true;
}

void ShutdownCg() {
  if (!gameConfig.useCg) return;
  // The programs belong to the context, so they are destroyed while it still exists.
  cgDestroyProgram(cgVertexProgram);
  cgDestroyProgram(cgPixelProgram);
  cgDestroyContext(cgContext);
  // The handles died with the context.
  cgContext = nullptr;
  cgVertexProgram = cgPixelProgram = nullptr;
  modelViewProj = texMatrix = lightPosition = cgTexBase = cgTexNormal = nullptr;
}

// Only switches the profiles on; which programs run was settled earlier by BindCgPrograms.
void EnableCg() {
  if (!gameConfig.useCg) return;
  cgGLEnableProfile(cgVertexProfile);
  cgGLEnableProfile(cgPixelProfile);
  // The matrices are copied at this moment, so the caller sets up its transform first. A
  // glTranslatef after this call would not reach the vertex program.
  cgGLSetStateMatrixParameter(modelViewProj, CG_GL_MODELVIEW_PROJECTION_MATRIX, CG_GL_MATRIX_IDENTITY);
  cgGLSetStateMatrixParameter(texMatrix, CG_GL_TEXTURE_MATRIX, CG_GL_MATRIX_IDENTITY);
  cgGLEnableTextureParameter(cgTexBase);
  cgGLEnableTextureParameter(cgTexNormal);
}

void DisableCg() {
  if (!gameConfig.useCg) return;
  cgGLDisableProfile(cgVertexProfile);
  cgGLDisableProfile(cgPixelProfile);
}

// Any mode other than 0 does nothing. Loads the programs again, refreshes the parameter handles
// and binds both; the mission results call it before leaving for the shop or the operation map.
void BindCgPrograms(int mode) {
  if (!gameConfig.useCg || mode != 0) return;
  cgGLLoadProgram(cgVertexProgram);
  cgGLLoadProgram(cgPixelProgram);
  FetchParameters();
  cgGLBindProgram(cgVertexProgram);
  cgGLBindProgram(cgPixelProgram);
}

// Takes texture manager slots; Cg wants GL texture names, hence the GetTexID lookup.
void SetCgTextures(int baseSlot, int bumpSlot) {
  if (!gameConfig.useCg) return;
  cgGLSetTextureParameter(cgTexBase, unsigned(engine.texMan->GetTexID(unsigned(baseSlot))));
  cgGLSetTextureParameter(cgTexNormal, unsigned(engine.texMan->GetTexID(unsigned(bumpSlot))));
}

void DrawMenuBackground(int baseSlot, int bumpSlot) {
  if (gameConfig.useCg) {
    SetCgTextures(baseSlot, bumpSlot);
    // The light follows the mouse in screen pixels at a fixed height: a mouse at (512, 384) gives
    // (512, 384, 30).
    const float light[3] = {mouseScreen.x, mouseScreen.y, 30.0f};
    cgGLSetParameter3fv(lightPosition, light);
  } else {
    engine.texMan->Bind(unsigned(baseSlot));
  }
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);
}
