// The game's window: full screen, GL context, default state and both projections.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CoreFixture.h"
#include "DaxInput.h"
#include "DaxVideo.h"

namespace {

const char kInitLog[] =
    "\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)..."
    "done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)..."
    "done!\n   -> Leaving Init-function (return value TRUE)\n";

// Where a point of the current model-view and projection lands in window coordinates.
void Project(double x, double y, double z, double* wx, double* wy, double* wz) {
  GLdouble model[16], proj[16];
  GLint view[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, view);
  ASSERT_EQ(gluProject(x, y, z, model, proj, view, wx, wy, wz), GL_TRUE);
}

// The window exactly as the game opens it.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getenv("DISPLAY"), nullptr);
    ASSERT_TRUE(video.Init());
    ASSERT_TRUE(video.CreateWindowGL(1024, 768, 32, 0xC000000Bu, caption, true));
  }

  LogOnlyCore core{"video"};
  CDaxVideo video{};
  char caption[10] = "Bulwark 3";
};

}  // namespace

TEST_F(VideoTest, OpensFullScreenWithACompatibilityContext) {
  video.InitGL();
  EXPECT_TRUE(video.InitExtensions());
  EXPECT_EQ(core.EngineLog(), std::string(kInitLog) + "\n   -> Overriding extension check!");

  ASSERT_NE(video.screen, nullptr);
  EXPECT_EQ(video.screen->w, 1024);
  EXPECT_EQ(video.screen->h, 768);
  EXPECT_TRUE(video.screen->flags & SDL_FULLSCREEN);
  EXPECT_TRUE(video.screen->flags & SDL_OPENGL);
  EXPECT_EQ(video.width, 1024);
  EXPECT_EQ(video.height, 768);
  EXPECT_EQ(video.bpp, 32);
  EXPECT_EQ(video.flags, 0xC000000Bu);
  EXPECT_EQ(video.caption, caption);  // stored, not copied
  EXPECT_TRUE(video.ortho2D);
  char* title = nullptr;
  SDL_WM_GetCaption(&title, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title, "Bulwark 3");

  int value = 0;
  SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &value);
  EXPECT_EQ(value, 1);
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &value);
  EXPECT_GE(value, 16);

  // Immediate mode and the fixed-function matrix stack work only in a compatibility context.
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  glGetError();
  EXPECT_FALSE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(1, 0);
  glVertex2f(1, 1);
  glVertex2f(0, 1);
  glEnd();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  // The default state.
  GLfloat clear[4];
  const GLfloat darkBlue[4] = {0.0f, 0.0f, 0.6f, 1.0f};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(clear[k], darkBlue[k]) << k;
  struct State {
    GLenum name;
    GLint value;
  };
  const State states[] = {
      {GL_DEPTH_FUNC, GL_LEQUAL}, {GL_SHADE_MODEL, GL_SMOOTH}, {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST}};
  for (const State& st : states) {
    GLint v = 0;
    glGetIntegerv(st.name, &v);
    EXPECT_EQ(v, st.value) << st.name;
  }
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLfloat depth = 0;
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
  EXPECT_EQ(depth, 1.0f);

  // The window owns the engine's message boxes; a handle is found without logging.
  EXPECT_NE(video.GetWindowHandle(), nullptr);
  EXPECT_EQ(core.EngineLog(), std::string(kInitLog) + "\n   -> Overriding extension check!");
}

TEST_F(VideoTest, TheTwoDimensionalProjectionIsOnePixelPerUnitWithYDownwards) {
  GLint view[4];
  glGetIntegerv(GL_VIEWPORT, view);
  EXPECT_EQ(view[0], 0);
  EXPECT_EQ(view[1], 0);
  EXPECT_EQ(view[2], 1024);
  EXPECT_EQ(view[3], 768);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);

  // GL's window coordinates count y upwards from the bottom row.
  struct Case {
    double x, y, wx, wy;
  };
  const Case cases[] = {{0, 0, 0, 768}, {1024, 768, 1024, 0}, {1024, 0, 1024, 768}, {512, 100, 512, 668}};
  for (const Case& c : cases) {
    double wx, wy, wz;
    Project(c.x, c.y, 0, &wx, &wy, &wz);
    EXPECT_NEAR(wx, c.wx, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(wy, c.wy, 1e-3) << c.x << "," << c.y;
  }
}

TEST_F(VideoTest, ResizeFollowsTheSizeFieldsAndThePerspectiveFlag) {
  // As the editor does: the fields are written directly before ResizeGL.
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(5, 5, 5);
  video.ortho2D = false;
  video.ResizeGL(800, 600);

  GLint view[4];
  glGetIntegerv(GL_VIEWPORT, view);
  EXPECT_EQ(view[2], 800);
  EXPECT_EQ(view[3], 600);
  GLdouble model[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(model[k], (k % 5 == 0) ? 1.0 : 0.0) << k;

  GLdouble proj[16];
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
  EXPECT_NEAR(proj[5], f, 1e-5);
  EXPECT_NEAR(proj[0], f / (800.0 / 600.0), 1e-5);
  EXPECT_EQ(proj[11], -1.0);
  // A point on the near and on the far plane.
  double wx, wy, wz;
  Project(0, 0, -0.1, &wx, &wy, &wz);
  EXPECT_NEAR(wx, 400, 1e-3);
  EXPECT_NEAR(wy, 300, 1e-3);
  EXPECT_NEAR(wz, 0.0, 1e-4);
  Project(0, 0, -200, &wx, &wy, &wz);
  EXPECT_NEAR(wz, 1.0, 1e-4);

  video.ortho2D = true;
  video.ResizeGL(1024, 768);
  Project(1024, 768, 0, &wx, &wy, &wz);
  EXPECT_NEAR(wx, 1024, 1e-3);
  EXPECT_NEAR(wy, 0, 1e-3);
}

TEST_F(VideoTest, ToggleFullscreenSetsTheStoredModeAgain) {
  video.ToggleFullscreen();
  ASSERT_NE(video.screen, nullptr);
  EXPECT_EQ(video.screen->w, 1024);
  EXPECT_TRUE(video.screen->flags & SDL_FULLSCREEN);
  EXPECT_EQ(core.EngineLog(), std::string(kInitLog) + "\nToggling Fullscreen-mode...done!\n");
}

TEST_F(VideoTest, TheMousePositionIsAskedOfTheWindowNotTakenFromEvents) {
  CDaxInput input{};
  ASSERT_TRUE(input.Init());
  SDL_WarpMouse(100, 200);
  input.Update();  // the warp takes effect at the next pump
  POINT pos = input.GetMousePos();
  EXPECT_EQ(pos.x, 100);
  EXPECT_EQ(pos.y, 200);
  // A button event elsewhere does not move it.
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 7;
  e.button.y = 9;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
  input.Update();
  pos = input.GetMousePos();
  EXPECT_EQ(pos.x, 100);
  EXPECT_EQ(pos.y, 200);
}
