// The editor program in this process under X: real start-up, input through xdotool, frames read back.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EditCommands.h"
#include "EditorDialogs.h"
#include "EditorShell.h"
#include "MapDocument.h"
#include "MapFile.h"
#include "MapView.h"
#include "PaletteView.h"
#include "TestSupport.h"
#include "TileCells.h"
#include "WindowSeams.h"

namespace {

struct Rgb {
  int r, g, b;
};

// One frame of the current screen, drawn as the main loop draws it and read back before the swap.
struct Frame {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  Rgb At(int x, int y) const {
    const unsigned char* p = &rgba[(size_t(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

bool Near(Rgb c, Rgb want, int tolerance) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

std::string g_dialogPath;
bool TestDialog(bool, char* name, unsigned int size) {
  if (g_dialogPath.size() + 1 > size) return false;
  std::copy(g_dialogPath.c_str(), g_dialogPath.c_str() + g_dialogPath.size() + 1, name);
  return true;
}

class EditorProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getenv("DISPLAY"), nullptr);
    ASSERT_EQ(symlink((BinaryDir() + "/data").c_str(), "data"), 0);
    ASSERT_TRUE(StartEditor(&exitCode));
    // The first passes take the GL area's size and place.
    ASSERT_TRUE(PumpUntil([] {
      GLint view[4];
      glGetIntegerv(GL_VIEWPORT, view);
      return g_clientOrigin.y > 0 && view[3] != 768;
    }));
  }

  // Runs main-loop passes until done holds (at most a few seconds of passes).
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1500; ++i) {
      if (!RunEditorPass(&exitCode)) return done();
      if (done()) return true;
      usleep(2000);
    }
    return false;
  }
  void Pump(int passes) {
    for (int i = 0; i < passes; ++i) {
      RunEditorPass(&exitCode);
      usleep(2000);
    }
  }
  // xdotool in the foreground, or in the background for input that a blocking menu or box waits for.
  static void Xdo(const std::string& args, bool background = false) {
    const std::string command = "xdotool " + args + (background ? " &" : "");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static std::string At(int x, int y) {
    return "mousemove " + std::to_string(int(g_clientOrigin.x) + x) + " " + std::to_string(int(g_clientOrigin.y) + y);
  }
  // The File menu opened by a click and one of its items clicked (0 Save map, 1 Load map, 2 Quit);
  // the toolkit's menu takes the queued clicks in order, however late it opens.
  static void FileMenu(int item) {
    const int itemY[3] = {35, 57, 78};
    Xdo("mousemove 20 12 click 1 mousemove 40 " + std::to_string(itemY[item]) + " click 1");
  }
  // Presses a key in the question box of the caption once it is shown, then leaves the file answered.
  void AnswerBox(const std::string& caption, const std::string& key) {
    // A loaded machine may take long to show the box; an unanswered box would block the test for good.
    const std::string command = "(timeout 120 xdotool search --sync --onlyvisible --name '^" + caption +
                                "$' >/dev/null && xdotool sleep 0.3 key " + key + " && touch answered) &";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static Frame Draw() {
    Frame f;
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    f.width = view[2];
    f.height = view[3];
    if (g_mode == kModeSelection) DrawPalette(0);
    else DrawMap(0);
    glFinish();
    f.rgba.resize(size_t(f.width) * f.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
    return f;
  }

  ScratchDir dir{"editor-program"};
  int exitCode = 0;
};

const Rgb kClearGrey = {77, 77, 77};

}  // namespace

TEST_F(EditorProgram, StartsWithOneUnitPerPixelOverTheWholeGlArea) {
  GLint view[4];
  glGetIntegerv(GL_VIEWPORT, view);
  EXPECT_EQ(view[0], 0);
  EXPECT_EQ(view[1], 0);
  EXPECT_GT(view[2], 0);
  GLdouble model[16], projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glLoadIdentity();
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  double wx, wy, wz;
  ASSERT_EQ(gluProject(100, 50, 0, model, projection, view, &wx, &wy, &wz), GL_TRUE);
  EXPECT_NEAR(wx, 100, 1e-3);
  EXPECT_NEAR(wy, view[3] - 50.0, 1e-3);
  for (int id : {kControlShowGrid, kControlShowObjects, kControlShowRegions, kControlShowLinks})
    EXPECT_TRUE(EdwGetCheck(id)) << id;
  EXPECT_FALSE(EdwGetCheck(kControlZoom));
  EXPECT_EQ(g_mode, kModePlacement);
  EXPECT_EQ(g_tiles[0].type, 160u);
  // A painted tile lands under the pointer: the click position maps to window pixels unchanged.
  Xdo(At(4 * 64 + 32, 4 * 64 + 32) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_tiles[4 * 32 + 4].type == 0; }));

  // After a size change the projection still gives one unit per pixel of the new area.
  Xdo("search --name '^Bulwark3 Editor$' windowsize 800 600");
  ASSERT_TRUE(PumpUntil([] {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return v[2] == 800 && v[3] < 600;
  }));
  glGetIntegerv(GL_VIEWPORT, view);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  ASSERT_EQ(gluProject(100, 50, 0, model, projection, view, &wx, &wy, &wz), GL_TRUE);
  EXPECT_NEAR(wx, 100, 1e-3);
  EXPECT_NEAR(wy, view[3] - 50.0, 1e-3);
}

TEST_F(EditorProgram, KeysCountOnlyWhileTheEditorHasTheFocus) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XSetInputFocus(display, None, RevertToNone, CurrentTime);
  XSync(display, False);
  Xdo(At(600, 400) + " keydown ctrl keydown w");
  Pump(100);
  Xdo("keyup ctrl keyup w");
  EXPECT_EQ(g_mode, kModePlacement);
  EXPECT_EQ(g_scroll.y, 0.0f);
  XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
  Xdo("keydown ctrl");
  EXPECT_TRUE(PumpUntil([] { return g_mode == kModeSelection; }));
  Xdo("keyup ctrl");
  XCloseDisplay(display);
}

TEST_F(EditorProgram, PaintsZoomsAndSwitchesScreensFromRealInput) {
  g_pickTile = 0;  // concrete, grey beside the green grass
  Xdo(At(5 * 64 + 20, 3 * 64 + 20) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_tiles[3 * 32 + 5].type == 0; }));
  Frame f = Draw();
  const Rgb tile = f.At(5 * 64 + 32, 3 * 64 + 32), grass = f.At(7 * 64 + 32, 3 * 64 + 32);
  EXPECT_LT(std::abs(tile.r - tile.b), 20);
  EXPECT_GT(grass.g, grass.r + 20);
  // The grid line between columns 6 and 7 (world x = 448) is the grid's grey.
  EXPECT_TRUE(Near(f.At(447, 3 * 64 + 40), {153, 153, 153}, 2) || Near(f.At(448, 3 * 64 + 40), {153, 153, 153}, 2));

  // Shift zooms out: the 2048-unit map covers 819.2 pixels and the check box follows.
  Xdo(At(600, 400) + " keydown shift");
  ASSERT_TRUE(PumpUntil([] { return g_zoom; }));
  Xdo("keyup shift");
  Pump(5);
  EXPECT_TRUE(g_zoom);
  EXPECT_TRUE(EdwGetCheck(kControlZoom));
  f = Draw();
  EXPECT_FALSE(Near(f.At(818, 300), kClearGrey, 3));
  EXPECT_TRUE(Near(f.At(821, 300), kClearGrey, 1));

  // Ctrl held over many passes switches to the palette once.
  Xdo("keydown ctrl");
  ASSERT_TRUE(PumpUntil([] { return g_mode == kModeSelection; }));
  Pump(20);
  Xdo("keyup ctrl");
  Pump(10);
  EXPECT_EQ(g_mode, kModeSelection);
  // The picked atlas cell shows the yellow overlay; once an object is picked, only that one does.
  f = Draw();
  const Rgb atlas0 = f.At(35, 35), sheetBefore = f.At(540 + 105 + 52, 20 + 52);
  EXPECT_GT(atlas0.r, atlas0.b + 80);
  Xdo(At(540 + 105 + 52, 20 + 52) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_pickCategory == kPickObject128; }));
  EXPECT_EQ(g_pickObject[0], 1u);
  f = Draw();
  const Rgb atlasAfter = f.At(35, 35), sheetAfter = f.At(540 + 105 + 52, 20 + 52);
  EXPECT_LT(atlasAfter.r, atlasAfter.b + 40);
  EXPECT_TRUE(Near(sheetAfter, {(sheetBefore.r + 255) / 2, (sheetBefore.g + 255) / 2, sheetBefore.b / 2}, 3));
  Xdo("keydown ctrl");
  ASSERT_TRUE(PumpUntil([] { return g_mode == kModePlacement; }));
  Xdo("keyup ctrl");
}

TEST_F(EditorProgram, RegionsAndLinksMadeFromTheToolBoxAreDrawn) {
  // The tool box's radio buttons, at their dialog-unit places below the tool box's caption.
  const int toolX = int(kToolBoxDialog.x * 1.5) + 2, toolY = int(kToolBoxDialog.y * 1.625) + 2 + 18;
  Xdo(At(toolX + 30, toolY + int(46 * 1.625)) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_mode == kModeRegion; }));
  for (int x : {300, 600}) {
    Xdo(At(x, 200) + " mousedown 1 " + At(x + 150, 320) + " sleep 0.1 mouseup 1");
    ASSERT_TRUE(PumpUntil([x] { return g_regions[x == 300 ? 0 : 1].links[0] == kNoLink; }));
  }
  Xdo(At(toolX + 30, toolY + int(58 * 1.625)) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_mode == kModeLink; }));
  Xdo(At(350, 260) + " click 1 sleep 0.1 " + At(650, 260) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_regions[0].links[0] == 1; }));

  Frame f = Draw();
  EXPECT_TRUE(Near(f.At(400, 200), {77, 153, 255}, 3) || Near(f.At(400, 199), {77, 153, 255}, 3));  // outline
  const Rgb inside = f.At(400, 300), outside = f.At(400, 400);
  EXPECT_GT(inside.b, outside.b + 40);  // the blue fill over the grass
  const Rgb link = f.At(525, 260);  // half way between the centres (375, 260) and (675, 260)
  EXPECT_GT(link.r, 150);
  EXPECT_GT(link.g, 150);
  EXPECT_LT(link.b, 110);

  // A freed region is no longer drawn, and the link to it is gone.
  Xdo(At(toolX + 30, toolY + int(46 * 1.625)) + " click 1");
  ASSERT_TRUE(PumpUntil([] { return g_mode == kModeRegion; }));
  Xdo(At(700, 300) + " click 3");
  ASSERT_TRUE(PumpUntil([] { return g_regions[1].links[0] == kRegionFree; }));
  EXPECT_EQ(g_regions[0].links[0], kNoLink);
  f = Draw();
  EXPECT_GT(f.At(700, 260).g, f.At(700, 260).b + 20);
}

TEST_F(EditorProgram, SavesAndLoadsThroughTheMenuAndTheFileDialogSeam) {
  g_mapFileDialog = TestDialog;  // the toolkit's file dialog is not driven
  SetMapTile(40, 128);
  RotateMapTile(40, 3);
  g_pickCategory = kPickObject64;
  g_pickObject[1] = 9;
  OnMouse(true, 1, 500, 500);
  g_mode = kModeRegion;
  OnMouse(true, 1, 100, 100);
  OnMouse(false, 1, 300, 250);
  g_mode = kModePlacement;

  g_dialogPath = dir.Path("first");
  FileMenu(0);
  ASSERT_TRUE(PumpUntil([this] { return FileExists(dir.Path("first.map")); }));
  const std::string saved = ReadFileBytes(dir.Path("first.map"));
  EXPECT_EQ(saved.size(), kEmptyMapFileBytes + 36);

  NewMapDocument();
  g_dialogPath = dir.Path("first.map");
  FileMenu(1);
  ASSERT_TRUE(PumpUntil([this] { return std::string(g_mapPath) == dir.Path("first.map"); }));
  EXPECT_EQ(g_tiles[40].type, 128u);
  EXPECT_EQ(TileCellTurns(g_tiles[40]), 3);
  ASSERT_EQ(g_objects64.size(), 1u);
  EXPECT_EQ(g_regions[0].links[0], kNoLink);

  g_dialogPath = dir.Path("second.map");
  FileMenu(0);
  ASSERT_TRUE(PumpUntil([this] { return FileExists(dir.Path("second.map")); }));
  EXPECT_EQ(ReadFileBytes(dir.Path("second.map")), saved);
}

TEST_F(EditorProgram, AFailedSaveIsShownInABoxAndKeepsTheMap) {
  g_mapFileDialog = TestDialog;
  SetMapTile(40, 128);
  g_dialogPath = dir.Path("no-such-folder/map");
  FileMenu(0);
  AnswerBox("Error", "Return");
  ASSERT_TRUE(PumpUntil([this] { return FileExists(dir.Path("answered")); }));
  EXPECT_FALSE(FileExists(dir.Path("no-such-folder/map.map")));
  EXPECT_EQ(g_tiles[40].type, 128u);
  EXPECT_TRUE(RunEditorPass(&exitCode));
}

TEST_F(EditorProgram, QuitAsksAndOnlyYesEndsTheLoop) {
  FileMenu(2);
  AnswerBox("Quit\\?", "Escape");  // No
  ASSERT_TRUE(PumpUntil([this] { return FileExists(dir.Path("answered")); }));
  Pump(50);
  EXPECT_TRUE(RunEditorPass(&exitCode));
  std::remove(dir.Path("answered").c_str());
  FileMenu(2);
  AnswerBox("Quit\\?", "Return");  // Yes
  exitCode = -1;
  bool running = true;
  for (int i = 0; i < 5000 && running; ++i) {
    running = RunEditorPass(&exitCode);
    usleep(2000);
  }
  EXPECT_FALSE(running);
  EXPECT_EQ(exitCode, 0);
}
