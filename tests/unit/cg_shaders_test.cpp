// Menu shaders without a GL context: switched off they touch nothing, and set-up fails cleanly.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "cg.h"
#include "core/GameConfig.h"
#include "screens/MenuShaders.h"

TEST(CgShaders, SwitchedOffEveryOperationReturnsAtOnce) {
  GameWorld world("cg-off");
  gameConfig.useCg = 0;
  // Compared as a difference, since the count may already be above zero when this test starts.
  const unsigned long before = CgLayer_CallCount();
  EXPECT_FALSE(InitCg());
  EnableCg();
  SetCgTextures(1, 2);
  DisableCg();
  BindCgPrograms(0);
  ShutdownCg();
  EXPECT_EQ(CgLayer_CallCount(), before) << "no Cg and so no GL call with the switch clear";
  // The whole log is compared, so the other calls must stay silent as well as InitCg stopping
  // after this one line.
  EXPECT_EQ(world.GameLog(), "  -> CG is not enabled, returning...\n");
  EXPECT_EQ(cgContext, nullptr);
  EXPECT_EQ(modelViewProj, nullptr);
  EXPECT_EQ(cgTexNormal, nullptr);
}

// Set-up stops at the first step, the vertex profile, and must leave no context behind. The Cg
// calls are then tried directly.
TEST(CgShaders, WithoutGl2NoProfileIsOfferedAndSetUpFails) {
  GameWorld world("cg-no-gl");
  for (CGprofile p : {CG_PROFILE_ARBVP1, CG_PROFILE_VP30, CG_PROFILE_VP20, CG_PROFILE_ARBFP1})
    EXPECT_FALSE(cgGLIsProfileSupported(p)) << p;
  EXPECT_FALSE(InitCg());
  EXPECT_EQ(world.GameLog(),
            "  -> CG is enabled, so try to init...\n    -> Creating vertex profile...Error: Failed to initialize "
            "vertex shader! Hardware doesn't support any of the vertex shading extensions!\n");
  EXPECT_EQ(cgContext, nullptr);
  // A program cannot be made without GL either; the error names it once.
  CGcontext context = cgCreateContext();
  // Creating a context works without GL; making a program in it is what fails.
  EXPECT_EQ(cgCreateProgram(context, CG_SOURCE, "void main() {}", CG_PROFILE_ARBVP1, nullptr, nullptr), nullptr);
  EXPECT_EQ(cgGetError(), CG_NO_GL_ERROR);
  // Reading the error clears it, so the second call reports none.
  EXPECT_EQ(cgGetError(), CG_NO_ERROR);
  cgDestroyContext(context);
  EXPECT_FALSE(cgIsContext(context));
}
