// The editor shell through synthetic messages: drag painting, the key poll, tool box and menu commands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EditCommands.h"
#include "EditorDialogs.h"
#include "EditorShell.h"
#include "MapDocument.h"
#include "TileCells.h"
#include "WindowSeams.h"

namespace {

// Feeds hand-made messages to WndProc and ToolBoxProc, and a set of held keys to PollKeyboard,
// then checks the editor's global mode, switches and map. KeyDown reads g_down, so a test holds or
// releases keys by changing that set between polls. Answer and CancelDialog replace the question
// and file dialogs, so commands run through without a user. The message queue is shared between
// tests as well, which is why TearDown empties it.
std::set<EdwKey> g_down;
bool KeyDown(EdwKey key) { return g_down.count(key) > 0; }

std::vector<std::string> g_asked;
bool g_answer = false;
bool Answer(const char*, const char* caption) {
  g_asked.push_back(caption);
  return g_answer;
}
// Reports a cancelled dialog and leaves the name buffer unwritten, so a command must look at the
// result before it reads the name.
bool CancelDialog(bool, char*, unsigned int) { return false; }

EdwMessage Msg(EdwWindow window, EdwMessageType type, int id = 0, int x = 0, int y = 0, unsigned keys = 0,
               int button = 0) {
  EdwMessage m = {};
  m.window = window;
  m.type = type;
  m.id = id;
  m.x = x;
  m.y = y;
  m.keys = keys;
  m.button = button;
  return m;
}
EdwMessage Move(int x, int y, unsigned keys) { return Msg(EDW_MAIN_WINDOW, EDW_MOUSE_MOVE, 0, x, y, keys); }
EdwMessage Tool(int id) { return Msg(EDW_TOOL_BOX, EDW_COMMAND, id); }
EdwMessage Menu(int id) { return Msg(EDW_MAIN_WINDOW, EDW_COMMAND, id); }

class EditorShell : public ::testing::Test {
 protected:
  void SetUp() override {
    NewMapDocument();
    g_mode = kModePlacement;
    g_pickCategory = kPickTile;
    g_pickTile = 5;
    g_scroll = CVector2();
    g_zoom = false;
    g_showGrid = g_showObjects = g_showRegions = g_showLinks = true;
    // These remember whether the key was down at the last poll. With one left true, the first poll
    // of a test would take a new press for a key still held.
    g_ctrlHeld = g_shiftHeld = false;
    g_down.clear();
    g_asked.clear();
    g_answer = false;
    g_yesNoQuestion = Answer;
    g_mapFileDialog = CancelDialog;
  }
  void TearDown() override {
    g_yesNoQuestion = nullptr;
    g_mapFileDialog = nullptr;
    EdwMessage m;
    // A test that stops at a failed ASSERT can leave messages queued, and the next test would
    // receive them ahead of its own.
    while (EdwPeekMessage(&m)) {
    }
  }
  // Counts type 5 because SetUp makes that the picked tile; in a new map the tiles are 160, so the
  // count starts at 0.
  static int Painted() {
    int n = 0;
    for (const CMapTile& t : g_tiles) n += t.type == 5;
    return n;
  }
  static void Poll(int passes) {
    for (int i = 0; i < passes; ++i) PollKeyboard(KeyDown);
  }
};

}  // namespace

TEST_F(EditorShell, DragsPaintWithTheLeftButtonAloneInPaintingModes) {
  struct Case {
    EditMode mode;
    PickCategory category;
    unsigned keys;
    bool paints;
  } cases[] = {
      {kModePlacement, kPickTile, EDW_MK_LBUTTON, true},
      {kModePlacement, kPickTile, EDW_MK_LBUTTON | EDW_MK_SHIFT, false},
      {kModePlacement, kPickTile, EDW_MK_LBUTTON | EDW_MK_CONTROL, false},
      {kModePlacement, kPickTile, EDW_MK_LBUTTON | EDW_MK_RBUTTON, false},
      {kModePlacement, kPickTile, 0, false},
      {kModePlacement, kPickObject64, EDW_MK_LBUTTON, false},
      {kModeRegion, kPickTile, EDW_MK_LBUTTON, false},
      {kModeLink, kPickTile, EDW_MK_LBUTTON, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " category " << c.category << " keys " << c.keys);
    NewMapDocument();
    g_objects64.clear();
    g_mode = c.mode;
    g_pickCategory = c.category;
    // x takes the values 10, 74, 138, 202 and 266, one in each of columns 0 to 4 of row 1, which
    // gives the five painted tiles below.
    for (int x = 10; x < 300; x += 64) WndProc(Move(x, 100, c.keys));
    EXPECT_EQ(Painted(), c.paints ? 5 : 0);
    EXPECT_TRUE(g_objects64.empty());
    EXPECT_EQ(g_regions[0].links[0], kRegionFree);
  }
  // In Selection mode a drag picks the atlas cell under the pointer.
  g_mode = kModeSelection;
  WndProc(Move(79, 51, EDW_MK_LBUTTON));
  EXPECT_EQ(g_pickTile, 17u);
}

TEST_F(EditorShell, ButtonMessagesReachTheMouseCommands) {
  WndProc(Msg(EDW_MAIN_WINDOW, EDW_BUTTON_DOWN, 0, 70, 10, EDW_MK_LBUTTON, 1));
  WndProc(Msg(EDW_MAIN_WINDOW, EDW_BUTTON_UP, 0, 70, 10, 0, 1));
  // 70, 70 is column 1, row 1, tile 33, so the turn is checked on a different tile from the
  // painted one.
  WndProc(Msg(EDW_MAIN_WINDOW, EDW_BUTTON_DOWN, 0, 70, 70, EDW_MK_RBUTTON, 3));
  EXPECT_EQ(g_tiles[1].type, 5u);
  EXPECT_EQ(TileCellTurns(g_tiles[33]), 1);
  WndProc(Msg(EDW_MAIN_WINDOW, EDW_MOVE, 0, 12, 34));
  EXPECT_EQ(g_clientOrigin.x, 12.0f);
  EXPECT_EQ(g_clientOrigin.y, 34.0f);
}

TEST_F(EditorShell, CtrlSwitchesPlacementAndSelectionOncePerPress) {
  g_down = {EDW_KEY_CONTROL};
  Poll(5);
  EXPECT_EQ(g_mode, kModeSelection);
  g_down.clear();
  Poll(2);
  g_down = {EDW_KEY_CONTROL};
  Poll(3);
  EXPECT_EQ(g_mode, kModePlacement);
  for (EditMode mode : {kModeRegion, kModeLink}) {
    g_down.clear();
    // A poll without keys lets the shell see the release. Otherwise Ctrl would count as still
    // held, and the unchanged mode would prove nothing.
    Poll(1);
    g_mode = mode;
    g_down = {EDW_KEY_CONTROL};
    Poll(3);
    EXPECT_EQ(g_mode, mode);
  }
}

TEST_F(EditorShell, ShiftZoomsOncePerPressAndScrollKeysStepEveryPass) {
  // A adds 50 to x and S takes 50 from y on each pass, while Shift acts on the first pass alone.
  // Three passes would bring x to 150, but the limit is 100; y reaches -150.
  g_down = {EDW_KEY_SHIFT, EDW_KEY_A, EDW_KEY_S};
  Poll(3);
  EXPECT_TRUE(g_zoom);
  EXPECT_EQ(g_scroll.x, 100.0f);  // three steps of 50, held at the limit
  EXPECT_EQ(g_scroll.y, -150.0f);
  g_down = {EDW_KEY_D, EDW_KEY_W};
  Poll(1);
  EXPECT_TRUE(g_zoom);
  EXPECT_EQ(g_scroll.x, 50.0f);
  EXPECT_EQ(g_scroll.y, -100.0f);
  // The pass with D and W had no Shift in it and so counted as its release. This is a new press,
  // and its two passes switch the zoom once.
  g_down = {EDW_KEY_SHIFT};
  Poll(2);
  EXPECT_FALSE(g_zoom);
}

TEST_F(EditorShell, ToolBoxControlsSetModesSwitchesAndRunCommands) {
  const std::pair<int, EditMode> modes[] = {{kControlSelectionMode, kModeSelection},
                                            {kControlRegionMode, kModeRegion},
                                            {kControlLinkMode, kModeLink},
                                            {kControlLinkMode, kModeLink},
                                            {kControlPlacementMode, kModePlacement}};
  // The link control comes twice in a row: a second click must keep the mode, not switch back.
  for (const auto& m : modes) {
    ToolBoxProc(Tool(m.first));
    EXPECT_EQ(g_mode, m.second);
  }
  ToolBoxProc(Tool(kControlShowGrid));
  ToolBoxProc(Tool(kControlShowLinks));
  ToolBoxProc(Tool(kControlShowLinks));
  EXPECT_FALSE(g_showGrid);
  EXPECT_TRUE(g_showObjects && g_showRegions && g_showLinks);
  ToolBoxProc(Tool(kControlShowObjects));
  ToolBoxProc(Tool(kControlShowRegions));
  EXPECT_FALSE(g_showObjects || g_showRegions);
  // The tool box and the menu change the same switch, so the menu command turns off what the
  // control turned on.
  ToolBoxProc(Tool(kControlZoom));
  EXPECT_TRUE(g_zoom);
  WndProc(Menu(kMenuZoom));
  EXPECT_FALSE(g_zoom);

  // Remove all objects asks first; Fill map asks by itself; Compile map does not ask.
  g_pickCategory = kPickObject128;
  OnMouse(true, 1, 100, 100);
  // g_answer is still No here, so the question is logged and the object stays. The same command
  // after a Yes logs a second question, hence two "Delete?" entries.
  ToolBoxProc(Tool(kControlRemoveObjects));
  EXPECT_EQ(g_objects128.size(), 1u);
  g_answer = true;
  ToolBoxProc(Tool(kControlRemoveObjects));
  EXPECT_TRUE(g_objects128.empty());
  ToolBoxProc(Tool(kControlFillMap));
  EXPECT_EQ(Painted(), kMapTiles);
  EXPECT_EQ(g_asked, (std::vector<std::string>{"Delete?", "Delete?", "Fill?"}));
  // Water at tile 100, row 3, column 4, gets its upper cap at tile 68, one row of 32 above it.
  for (int i = 0; i < kMapTiles; ++i) SetMapTile(unsigned(i), i == 100 ? 128 : 160);
  ToolBoxProc(Tool(kControlCompileMap));
  EXPECT_EQ(g_tiles[68].type, 122u);
  EXPECT_EQ(g_asked.size(), 3u);
}

TEST_F(EditorShell, QuitAndCloseArriveAfterQueuedMessagesAndACancelledLoadChangesNothing) {
  EdwMessage m;
  WndProc(Menu(kMenuQuit));
  // Posted after the quit command but received before it: the quit is handed out once no other
  // message is waiting, so queued input is still handled.
  EdwPostMessage(Move(1, 2, 0));
  ASSERT_TRUE(EdwPeekMessage(&m));
  EXPECT_EQ(m.type, EDW_MOUSE_MOVE);
  ASSERT_TRUE(EdwPeekMessage(&m));
  EXPECT_EQ(m.type, EDW_QUIT);
  EXPECT_EQ(m.id, 0);
  EXPECT_FALSE(EdwPeekMessage(&m));
  WndProc(Msg(EDW_MAIN_WINDOW, EDW_CLOSE));
  ASSERT_TRUE(EdwPeekMessage(&m));
  EXPECT_EQ(m.type, EDW_QUIT);

  SetMapTile(3, 7);
  // 1 means the command was handled, even though the user cancelled; an unknown id gives 0.
  EXPECT_EQ(WndProc(Menu(kMenuLoadMap)), 1);
  EXPECT_EQ(g_tiles[3].type, 7u);
  EXPECT_EQ(WndProc(Menu(999)), 0);
}
