// The editor's window layer: a main window with a menu bar and an OpenGL area, a tool box of controls,
// message boxes, file dialogs, key state and the pointer (see platform/unix/editorwin.cpp).
//
// Contract:
// - One thread. Toolkit events become EdwMessages in one queue; the toolkit's handlers only enqueue.
//   EdwPeekMessage handles the pending toolkit events without waiting, then pops at most one message;
//   EdwDispatchMessage hands it to the procedure of its window. A quit posted by EdwPostQuit comes
//   after every other queued message, once.
// - Messages: a close of the main window (its close box; Escape never closes or hides a window),
//   menu commands, tool box control commands, the GL area's size and screen position (posted
//   whenever they differ from the last ones posted, so the first peek after start-up posts both),
//   and the mouse over the GL area: presses and releases of buttons 1 (left) and 3 (right) and moves
//   with the buttons and modifier keys held, in GL-area pixels, only where the tool box does not cover
//   the area. Consecutive moves are merged into the last.
// - EdwKeyDown reads the keyboard's state, but only while an editor window has the input focus.
// - Message boxes and file dialogs block until answered. Without a display, boxes write
//   "caption: text" to standard error and answer No.
// - Every function is safe before the windows exist (it does nothing or answers false).
#pragma once

#include <cstdint>

enum EdwWindow { EDW_MAIN_WINDOW, EDW_TOOL_BOX };

enum EdwMessageType {
  EDW_QUIT,          // id: exit code
  EDW_CLOSE,         // the main window's close box
  EDW_MOVE,          // x, y: screen position of the GL area's top-left pixel
  EDW_SIZE,          // x, y: width and height of the GL area
  EDW_COMMAND,       // id: the menu item or the tool box control
  EDW_INIT_DIALOG,   // sent to the tool box's procedure while it is created
  EDW_BUTTON_DOWN,   // button 1 or 3; x, y in GL-area pixels
  EDW_BUTTON_UP,
  EDW_MOUSE_MOVE,    // x, y; keys: the EDW_MK_ flags held
  EDW_DESTROY,       // sent to the tool box's procedure while it is destroyed
};

enum : unsigned int { EDW_MK_LBUTTON = 1, EDW_MK_RBUTTON = 2, EDW_MK_SHIFT = 4, EDW_MK_CONTROL = 8, EDW_MK_MBUTTON = 16 };

struct EdwMessage {
  EdwWindow window;
  EdwMessageType type;
  int id;
  int button;
  int x, y;
  unsigned int keys;
};

// A window's procedure: what the window does with a message.
typedef int (*EdwProcedure)(const EdwMessage& message);

// One pop-up of the menu bar; its items end with a null text; an item with id EDW_SEPARATOR is a line.
const int EDW_SEPARATOR = -1;
struct EdwMenuItem {
  const char* text;
  int id;
};
struct EdwMenu {
  const char* title;
  const EdwMenuItem* items;
};

// A control of the tool box; position and size in dialog units (of the dialog font).
enum EdwControlKind { EDW_GROUP_BOX, EDW_RADIO_BUTTON, EDW_PUSH_BUTTON, EDW_CHECK_BOX };
struct EdwControl {
  EdwControlKind kind;
  int id;  // 0 for group boxes
  const char* text;
  int x, y, width, height;
};
struct EdwDialog {
  const char* caption;
  int x, y, width, height;  // the tool box inside the main window's client area
  const EdwControl* controls;
  int controlCount;
};

// Opens the display; false when there is none (the reason goes to standard error).
bool EdwInit();
// The main window with its menu bar and GL area, not shown yet; it fills the screen's work area.
bool EdwCreateMainWindow(const char* caption, const EdwMenu* menus, int menuCount, EdwProcedure procedure);
// Asks for a double-buffered RGBA pixel format with the given colour and depth bits; false when the
// display has none, and a plainer format is taken.
bool EdwSetPixelFormat(int colourBits, int depthBits);
// Shows the main window and makes its GL context current; false when there is no context.
bool EdwCreateContext();
// The tool box, shown over the GL area; its procedure gets EDW_INIT_DIALOG before this returns.
bool EdwCreateToolBox(const EdwDialog& dialog, EdwProcedure procedure);
// Closes every window (the tool box gets EDW_DESTROY).
void EdwDestroy();

bool EdwMakeCurrent();
void EdwSwapBuffers();

bool EdwPeekMessage(EdwMessage* message);
int EdwDispatchMessage(const EdwMessage& message);
void EdwPostMessage(const EdwMessage& message);
void EdwPostQuit(int exitCode);

// A check box or radio button of the tool box.
void EdwSetCheck(int id, bool checked);
bool EdwGetCheck(int id);

enum EdwKey { EDW_KEY_W, EDW_KEY_S, EDW_KEY_A, EDW_KEY_D, EDW_KEY_CONTROL, EDW_KEY_SHIFT };
bool EdwKeyDown(EdwKey key);
// The pointer's position on the screen.
void EdwCursorPos(int* x, int* y);

// Box types: the MB_ flags of win32.h (MB_OK, MB_YESNO, icons); answers IDOK, IDYES or IDNO.
int EdwMessageBox(const char* text, const char* caption, unsigned int type);
// The save (save = true) or open dialog for one file: filter description and pattern, the chosen path
// written zero-ended into name. The working directory stays as it was. False when cancelled or failed.
bool EdwFileDialog(bool save, const char* filterName, const char* filterPattern, char* name, unsigned int size);
