// Menu shaders in a real GL 2 context: set-up from the shader pack, the light under the mouse, the
// fall-back to plain backgrounds, and the layer's handles, units and program objects.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "BuildConfig.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "PackFiles.h"
#include "TexCore.h"
#include "TexGLSupport.h"
#include "app/GameApp.h"
#include "cg.h"
#include "core/GameConfig.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenStates.h"

namespace {

// The game's engine with logs, packs and textures over a 1024 x 768 window, in a scratch folder whose
// data/ holds the shader pack that the test gives it.
class CgScreen {
 public:
  explicit CgScreen(const std::string& name) : dir(name) {
    engine.engineLog.Init("logEngine.txt");
    engine.gameLog.Init("logGame.txt");
    g_core = &engine;
    engine.crypter.SetPassword(BK3_PACK_PHRASE);
    engine.packMan = &pack;
    engine.texMan = &tex;
    pack.Init();
    tex.Init();
    tex.SetNumberOfTextures(8);
    mkdir("data", 0755);
    SetDefaultConfig();
    mouseScreen = CVector2();
  }
  ~CgScreen() {
    tex.UnInit();
    pack.UnInit();
    engine.packMan = nullptr;
    engine.texMan = nullptr;
  }

  // A shader pack with the given files (an empty text leaves the file out).
  void WriteShaderPack(const std::string& vertex, const std::string& pixel) {
    PackFiles files;
    if (!vertex.empty()) files.push_back({"MenuVertex.cg", vertex});
    if (!pixel.empty()) files.push_back({"MenuPixel.cg", pixel});
    std::string error;
    ASSERT_TRUE(WritePackFiles("data/Shader.dp3", files, BK3_PACK_PHRASE, &error)) << error;
  }

  // A 2 x 2 texture of one colour, from a BMP on disk.
  int Flat(const char* file, Rgba colour) {
    WriteFileBytes(file, BmpBytes({2, 2, std::vector<Rgba>(4, colour)}));
    return tex.Add(file, false, nullptr);
  }

  // One menu frame: the background lit at the mouse position, as every menu screen draws it.
  void DrawBackground(int base, int bump, float mouseX, float mouseY) {
    mouseScreen = CVector2(mouseX, mouseY);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    EnableCg();
    DrawMenuBackground(base, bump);
    DisableCg();
    glFinish();
  }

  std::string GameLog() const { return ReadFileBytes(dir.Path("logGame.txt")); }

  TestWindow window;
  ScratchDir dir;
  CDaxPackMan pack{};
  CDaxTexMan tex{};
};

// Red of a screen pixel (origin top-left).
int RedAt(int x, int y) {
  uint8_t px[4];
  glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  return px[0];
}

// A shipped shader text, read from the generated data (with the engine set up).
std::string ShippedShader(const char* name) {
  CDaxPackMan reader{};
  reader.Init();
  std::string text;
  if (reader.LoadPackFile((BinaryDir() + "/data/Shader.dp3").c_str()) && reader.LoadFileFromPack(name))
    text.assign(reader.GetCurrentFilePointer(), reader.GetCurrentFileSize());
  reader.UnInit();
  return text;
}

// GL shader and program objects among the first names.
int GlObjectCount() {
  auto isShader = reinterpret_cast<PFNGLISSHADERPROC>(SDL_GL_GetProcAddress("glIsShader"));
  auto isProgram = reinterpret_cast<PFNGLISPROGRAMPROC>(SDL_GL_GetProcAddress("glIsProgram"));
  int count = 0;
  for (GLuint name = 1; name < 512; ++name) count += isShader(name) + isProgram(name);
  return count;
}

const Rgba kGrey = {200, 200, 200, 255};
const Rgba kFlatNormal = {128, 128, 255, 255};

}  // namespace

TEST(CgShadersGL, ShippedShadersLightTheBackgroundUnderTheMouse) {
  CgScreen screen("cg-shipped");
  ASSERT_TRUE(screen.window.open);
  screen.WriteShaderPack(ShippedShader("MenuVertex.cg"), ShippedShader("MenuPixel.cg"));
  const int base = screen.Flat("base.bmp", kGrey), bump = screen.Flat("bump.bmp", kFlatNormal);
  ASSERT_TRUE(InitCg()) << screen.GameLog();
  const std::string log = screen.GameLog();
  EXPECT_NE(log.find("  -> CG is enabled, so try to init...\n    -> Creating vertex profile...done!\n"
                     "    -> Creating pixel profile...done!\n    -> Creating context...done!\n"
                     "    -> Loading vertex shader from pack...done!\n    -> Creating vertex program..."),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("    -> Creating pixel program...\n\n Last listing: "), std::string::npos) << log;
  EXPECT_EQ(log.substr(log.size() - 22), "done!\n  -> success...\n");
  EXPECT_EQ(cgVertexProfile, CG_PROFILE_ARBVP1);
  EXPECT_EQ(cgPixelProfile, CG_PROFILE_ARBFP1);
  GLint program = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(program, 0) << "the programs stay off until enabled";

  screen.DrawBackground(base, bump, 512, 384);
  const int under = RedAt(512, 384), far = RedAt(812, 384);
  EXPECT_GT(under, far + 30) << "brighter under the mouse than 300 pixels away";
  EXPECT_GT(far, 120) << "the image stays visible away from the light";
  // The light follows the mouse.
  screen.DrawBackground(base, bump, 812, 384);
  EXPECT_GT(RedAt(812, 384), RedAt(512, 384) + 30);

  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(program, 0);
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0);
  auto activeTexture = reinterpret_cast<PFNGLACTIVETEXTUREPROC>(SDL_GL_GetProcAddress("glActiveTexture"));
  activeTexture(GL_TEXTURE1);
  GLint normalOnUnit1 = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &normalOnUnit1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "unit 1 is only sampled, never enabled";
  activeTexture(GL_TEXTURE0);
  EXPECT_EQ(normalOnUnit1, screen.tex.GetTexID(unsigned(bump)));

  // Binding again (the shop does it each time it is entered) makes no GL object and keeps the handles.
  const int objects = GlObjectCount();
  const CGparameter light = lightPosition, normal = cgTexNormal;
  for (int i = 0; i < 3; ++i) BindCgPrograms(0);
  EXPECT_EQ(GlObjectCount(), objects);
  EXPECT_EQ(lightPosition, light);
  EXPECT_EQ(cgTexNormal, normal);
  screen.DrawBackground(base, bump, 512, 384);
  EXPECT_GT(RedAt(512, 384), RedAt(812, 384) + 30) << "still lit after the binds";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  ShutdownCg();
  EXPECT_EQ(GlObjectCount(), objects - 3) << "two shaders and their program are gone";
}

// A broken or missing pixel program: the pixel error line, the runtime's text and the listing, then plain
// backgrounds once the start-up has cleared the switch.
TEST(CgShadersGL, BadOrMissingPixelProgramFallsBackToPlainBackgrounds) {
  // Mesa's shader cache defers the compile of a text it has seen, and its software driver then crashes
  // now and again while linking the vertex text as a pixel stage: compile every text here.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  for (const std::string& pixel : {std::string("#version 110\nvoid main() { gl_FragColor = vec4(1.0) }\n"),
                                   std::string()}) {
    SCOPED_TRACE(pixel.empty() ? "no MenuPixel.cg" : "syntax error");
    CgScreen screen(pixel.empty() ? "cg-no-pixel" : "cg-bad-pixel");
    ASSERT_TRUE(screen.window.open);
    screen.WriteShaderPack(ShippedShader("MenuVertex.cg"), pixel);
    const int base = screen.Flat("base.bmp", kGrey), bump = screen.Flat("bump.bmp", kFlatNormal);
    ASSERT_FALSE(InitCg());
    const std::string log = screen.GameLog();
    const size_t error = log.find("    -> Creating pixel program...Error: Can't load pixel program!\n");
    ASSERT_NE(error, std::string::npos) << log;
    // Without the file, the vertex text left in the buffer fails to compile as a pixel stage.
    const std::string runtimeText = log.substr(error + 65, log.find('\n', error + 65) - (error + 65));
    EXPECT_EQ(runtimeText, "The compile returned an error.");
    EXPECT_EQ(log.compare(error + 65 + runtimeText.size(), 17, "\n\n Last listing: "), 0) << log;
    EXPECT_NE(log.find("error", error + 80), std::string::npos) << "the compiler's listing follows: " << log;
    EXPECT_EQ(log.substr(log.size() - 2), "\n\n");
    EXPECT_EQ(log.find("success"), std::string::npos);

    gameConfig.useCg = 0;  // what the start-up does after a failed set-up
    const unsigned long calls = CgLayer_CallCount();
    screen.DrawBackground(base, bump, 512, 384);
    EXPECT_EQ(CgLayer_CallCount(), calls) << "plain backgrounds make no Cg call";
    EXPECT_NEAR(RedAt(512, 384), 200, 2);
    EXPECT_NEAR(RedAt(812, 384), 200, 2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

TEST(CgShadersGL, OlderProfilesAreChosenIndependently) {
  CgScreen screen("cg-old-profiles");
  ASSERT_TRUE(screen.window.open);
  screen.WriteShaderPack(ShippedShader("MenuVertex.cg"), ShippedShader("MenuPixel.cg"));
  CgLayer_SetProfileHook([](CGprofile p) { return p == CG_PROFILE_VP20 || p == CG_PROFILE_FP30; });
  EXPECT_TRUE(InitCg()) << screen.GameLog();
  EXPECT_EQ(cgVertexProfile, CG_PROFILE_VP20);
  EXPECT_EQ(cgPixelProfile, CG_PROFILE_FP30);
  CgLayer_SetProfileHook([](CGprofile p) { return p == CG_PROFILE_VP30; });
  EXPECT_FALSE(InitCg());
  EXPECT_NE(screen.GameLog().find("    -> Creating pixel profile...Error: Failed to initialize pixel shader! "
                                  "Hardware doesn't support any of the vertex shading extensions!\n"),
            std::string::npos);
  CgLayer_SetProfileHook(nullptr);
}

// The layer itself: compile and link errors through the error and listing calls, stable handles.
TEST(CgShadersGL, LayerReportsCompileAndLinkErrorsAndKeepsHandles) {
  TestWindow window;
  ASSERT_TRUE(window.open);
  CGcontext context = cgCreateContext();
  ASSERT_TRUE(cgIsContext(context));

  EXPECT_EQ(cgCreateProgram(context, CG_SOURCE, "#version 110\nvoid main() { nonsense; }\n", CG_PROFILE_ARBVP1,
                            nullptr, nullptr),
            nullptr);
  EXPECT_EQ(cgGetError(), CG_COMPILER_ERROR);
  EXPECT_EQ(cgGetError(), CG_NO_ERROR) << "reading the error clears it";
  ASSERT_NE(cgGetLastListing(context), nullptr);

  CGprogram vertex = cgCreateProgram(
      context, CG_SOURCE, "#version 110\nvarying vec2 uv;\nvoid main() { uv = vec2(0.0); gl_Position = gl_Vertex; }\n",
      CG_PROFILE_ARBVP1, nullptr, nullptr);
  ASSERT_NE(vertex, nullptr);
  EXPECT_EQ(cgGetLastListing(context), nullptr) << "a clean compile gives no listing";
  // The pixel stage compiles, but reads a varying the vertex stage never writes in that type.
  EXPECT_EQ(cgCreateProgram(context, CG_SOURCE,
                            "#version 110\nvarying vec3 uv;\nvoid main() { gl_FragColor = vec4(uv, 1.0); }\n",
                            CG_PROFILE_ARBFP1, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(cgGetError(), CG_LINK_ERROR);
  EXPECT_NE(cgGetLastListing(context), nullptr);
  CGprogram pixel = cgCreateProgram(
      context, CG_SOURCE, "#version 110\nvarying vec2 uv;\nvoid main() { gl_FragColor = vec4(uv, 0.0, 1.0); }\n",
      CG_PROFILE_ARBFP1, "main", nullptr);
  ASSERT_NE(pixel, nullptr) << cgGetLastListing(context);

  CGparameter unused = cgGetNamedParameter(pixel, "notInTheProgram");
  EXPECT_NE(unused, nullptr);
  EXPECT_EQ(cgGetNamedParameter(pixel, "notInTheProgram"), unused);
  EXPECT_NE(cgGetNamedParameter(vertex, "notInTheProgram"), unused) << "one handle per program and name";
  const float values[3] = {1, 2, 3};
  cgGLEnableProfile(CG_PROFILE_ARBVP1);
  cgGLEnableProfile(CG_PROFILE_ARBFP1);
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_NE(program, 0) << "in force once both profiles are on, without a bind";
  cgGLSetParameter3fv(unused, values);
  cgGLDisableProfile(CG_PROFILE_ARBFP1);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(program, 0);
  EXPECT_EQ(cgGetError(), CG_NO_ERROR);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  cgDestroyContext(context);
  EXPECT_FALSE(cgIsContext(context));
  cgGLSetParameter3fv(unused, values);
  EXPECT_EQ(cgGetError(), CG_INVALID_PARAM_HANDLE_ERROR) << "handles die with their context";
}
