// The editor's window layer over FLTK 1.3 on X11: windows, menu, tool box, boxes, dialogs, keys, pointer.
#include "editorwin.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>
#include <GL/glx.h>
#include <unistd.h>

#include <clocale>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "win32.h"

namespace {

const int kMenuBarHeight = 25;
const int kCaptionHeight = 18;
// Counted once on each side of the tool box: a press with y below kFrame + kCaptionHeight, that is
// rows 0 to 19, grabs the caption.
const int kFrame = 2;
const int kControlFontSize = 10;

// Filled by the toolkit's callbacks while Fl::check() runs and emptied from the front by
// EdwPeekMessage, so handlers run in the caller's loop and not inside a callback.
std::deque<EdwMessage> g_queue;
// The quit request stays out of the queue, so it is delivered after the messages already waiting
// there.
bool g_quitPosted = false;
int g_quitCode = 0;
bool g_display = false;

EdwProcedure g_mainProcedure = nullptr;
EdwProcedure g_toolBoxProcedure = nullptr;

class GlArea;
class ToolBoxWindow;
Fl_Window* g_main = nullptr;
GlArea* g_gl = nullptr;
ToolBoxWindow* g_toolBox = nullptr;
// Fl_Menu_Bar keeps a pointer to this array instead of copying it, so the vector must not grow or
// be cleared while the menu bar lives.
std::vector<Fl_Menu_Item> g_menuItems;
// Buttons by control id; the tool box window owns them, so the map has to be emptied when that
// window is deleted. A repeated id keeps the button made last.
std::map<int, Fl_Button*> g_controls;

// The last geometry posted; nothing posted yet.
int g_postedWidth = -1, g_postedHeight = -1;
// Screen positions can be negative, so -1 would not do as the "nothing yet" mark here as it does
// for sizes.
int g_postedX = INT_MIN, g_postedY = INT_MIN;

// A move joins the entry before it only when that entry is also a move for the same window: move
// (10,10), move (12,11), press leaves move (12,11) and the press. A move after the press starts a
// new entry, so moves and clicks keep their order.
void Post(const EdwMessage& message) {
  // Moves merge into the move before them, as a window system coalesces them.
  if (message.type == EDW_MOUSE_MOVE && !g_queue.empty() && g_queue.back().type == EDW_MOUSE_MOVE &&
      g_queue.back().window == message.window) {
    g_queue.back() = message;
    return;
  }
  g_queue.push_back(message);
}

EdwMessage Message(EdwWindow window, EdwMessageType type, int id = 0) {
  EdwMessage m = {};
  m.window = window;
  m.type = type;
  m.id = id;
  return m;
}

// Reads the state of the event FLTK is handling at the moment, so it belongs inside an event
// handler. FLTK numbers the middle button 2 and the right one 3.
unsigned int KeysHeld() {
  const int state = Fl::event_state();
  unsigned int keys = 0;
  if (state & FL_BUTTON1) keys |= EDW_MK_LBUTTON;
  if (state & FL_BUTTON2) keys |= EDW_MK_MBUTTON;
  if (state & FL_BUTTON3) keys |= EDW_MK_RBUTTON;
  if (state & FL_SHIFT) keys |= EDW_MK_SHIFT;
  if (state & FL_CTRL) keys |= EDW_MK_CONTROL;
  return keys;
}

// The tool box: a child window with a caption bar that drags it about inside the main window.
class ToolBoxWindow : public Fl_Window {
 public:
  ToolBoxWindow(int x, int y, int w, int h) : Fl_Window(x, y, w, h) {}
  // Returning 1 for the press makes FLTK send the following drag and release here. Presses outside
  // the caption strip go to Fl_Window::handle, which passes them to the controls.
  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
        if (Fl::event_y() < kFrame + kCaptionHeight && Fl::event_button() == FL_LEFT_MOUSE) {
          dragging_ = true;
          grabX_ = Fl::event_x();
          grabY_ = Fl::event_y();
          return 1;
        }
        break;
      case FL_DRAG:
        if (dragging_ && window()) {
          // Root coordinates are used because the window moves under the pointer, which would
          // shift event_x() during the drag. With the parent at root x 100, a grab at 15 and the
          // pointer at root x 400, the new x is 400 - 100 - 15 = 285.
          int nx = Fl::event_x_root() - window()->x_root() - grabX_;
          int ny = Fl::event_y_root() - window()->y_root() - grabY_;
          // In a parent 800 pixels wide, a box 150 wide stops at x = 650.
          nx = nx < 0 ? 0 : nx > parent()->w() - w() ? parent()->w() - w() : nx;
          // The upper limit is the lower edge of the menu bar, so the box cannot be dragged over
          // it.
          ny = ny < kMenuBarHeight ? kMenuBarHeight : ny > parent()->h() - h() ? parent()->h() - h() : ny;
          position(nx, ny);
          return 1;
        }
        break;
      case FL_RELEASE:
        if (dragging_) {
          dragging_ = false;
          return 1;
        }
        break;
      default: break;
    }
    return Fl_Window::handle(event);
  }

 private:
  bool dragging_ = false;
  int grabX_ = 0, grabY_ = 0;
};

// The GL area: the program's own loop draws and swaps; the area only turns mouse events into messages.
class GlArea : public Fl_Gl_Window {
 public:
  GlArea(int x, int y, int w, int h) : Fl_Gl_Window(x, y, w, h) {}
  void draw() override {}
  // The stock flush() would call draw() and swap the buffers itself, which would interfere with
  // the frames shown through EdwSwapBuffers.
  void flush() override {}
  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
      case FL_RELEASE: {
        const int button = Fl::event_button();
        if ((button == FL_LEFT_MOUSE || button == FL_RIGHT_MOUSE) && Uncovered(Fl::event_x(), Fl::event_y())) {
          EdwMessage m = Message(EDW_MAIN_WINDOW, event == FL_PUSH ? EDW_BUTTON_DOWN : EDW_BUTTON_UP);
          // The messages number the buttons 1 for left and 3 for right; the middle button is
          // filtered out above.
          m.button = button == FL_LEFT_MOUSE ? 1 : 3;
          m.x = Fl::event_x();
          m.y = Fl::event_y();
          m.keys = KeysHeld();
          Post(m);
        }
        return 1;
      }
      case FL_DRAG:
      case FL_MOVE:
        if (Uncovered(Fl::event_x(), Fl::event_y())) {
          EdwMessage m = Message(EDW_MAIN_WINDOW, EDW_MOUSE_MOVE);
          m.x = Fl::event_x();
          m.y = Fl::event_y();
          m.keys = KeysHeld();
          Post(m);
        }
        return 1;
      // FLTK sends FL_MOVE to a widget that accepted FL_ENTER, and gives keyboard focus to one
      // that accepted FL_FOCUS; EditorHasFocus relies on the latter through Fl::focus().
      case FL_ENTER:
      case FL_LEAVE:
      case FL_FOCUS:
      case FL_UNFOCUS:
        return 1;
      default: return Fl_Gl_Window::handle(event);
    }
  }

 private:
  // Inside the area and not under the tool box (drags go on being reported outside both).
  bool Uncovered(int x, int y) const {
    if (x < 0 || y < 0 || x >= w() || y >= h()) return false;
    if (g_toolBox && g_toolBox->visible()) {
      // Event coordinates count from the GL area's corner, but both windows' positions count from
      // the main window's. With the area at y = 25 and the tool box at y = 65, the box begins at
      // ty = 40.
      const int tx = g_toolBox->x() - this->x(), ty = g_toolBox->y() - this->y();
      if (x >= tx && x < tx + g_toolBox->w() && y >= ty && y < ty + g_toolBox->h()) return false;
    }
    return true;
  }
};

// The command id travels in the callback's user data pointer, where MenuItem put it, and is cast
// back here.
void MenuCallback(Fl_Widget*, void* id) { Post(Message(EDW_MAIN_WINDOW, EDW_COMMAND, int(intptr_t(id)))); }

void ControlCallback(Fl_Widget*, void* id) { Post(Message(EDW_TOOL_BOX, EDW_COMMAND, int(intptr_t(id)))); }

// The close box closes nothing itself; Escape does nothing at all.
void MainWindowCallback(Fl_Widget*, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  Post(Message(EDW_MAIN_WINDOW, EDW_CLOSE));
}
// The default callback of an Fl_Window hides it; this one takes its place on the tool box.
void IgnoreCallback(Fl_Widget*, void*) {}

// The text pointer is stored as it is, so the caller's strings must outlive the menu. An item with
// null text serves as the end mark of a submenu or of the whole array.
Fl_Menu_Item MenuItem(const char* text, int flags, Fl_Callback* callback = nullptr, int id = 0) {
  Fl_Menu_Item item;
  std::memset(&item, 0, sizeof item);
  item.text = text;
  item.flags = flags;
  item.callback_ = callback;
  item.user_data_ = reinterpret_cast<void*>(intptr_t(id));
  item.labelsize_ = FL_NORMAL_SIZE;
  return item;
}

// Dialog units of the dialog font, in pixels.
int UnitsX(int units) { return (units * 3 + 1) / 2; }
// A vertical unit is 13/8 pixel, rounded to the nearest: 10 units give 134 / 8 = 16. UnitsX uses
// 3/2 pixel and rounds halves up, so 7 units give 11.
int UnitsY(int units) { return (units * 13 + 4) / 8; }

// Polled from EdwPeekMessage and compared with what was posted last, so several resizes between
// two polls give one message. The first poll after the window is shown reports both size and
// position, the latter in screen coordinates.
void PostGeometry() {
  if (!g_gl || !g_gl->shown()) return;
  if (g_gl->w() != g_postedWidth || g_gl->h() != g_postedHeight) {
    g_postedWidth = g_gl->w();
    g_postedHeight = g_gl->h();
    EdwMessage m = Message(EDW_MAIN_WINDOW, EDW_SIZE);
    m.x = g_postedWidth;
    m.y = g_postedHeight;
    Post(m);
  }
  if (g_gl->x_root() != g_postedX || g_gl->y_root() != g_postedY) {
    g_postedX = g_gl->x_root();
    g_postedY = g_gl->y_root();
    EdwMessage m = Message(EDW_MAIN_WINDOW, EDW_MOVE);
    m.x = g_postedX;
    m.y = g_postedY;
    Post(m);
  }
}

// An editor window has the input focus; where the keyboard follows the pointer (no window manager
// gives the focus), the pointer is over the main window.
bool EditorHasFocus() {
  if (!g_display || !g_main || !g_main->shown()) return false;
  // FLTK's focus widget is null when none of this program's windows has the focus.
  if (Fl::focus()) return true;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(fl_display, &focus, &revert);
  if (focus != PointerRoot) return false;
  Window root = None, child = None;
  int rootX, rootY, x, y;
  unsigned int mask;
  XQueryPointer(fl_display, RootWindow(fl_display, fl_screen), &root, &child, &rootX, &rootY, &x, &y, &mask);
  // Without a window manager the main window is a direct child of the root, so the child the
  // server reports under the pointer can be compared with it directly.
  return child != None && child == fl_xid(g_main);
}

}  // namespace

// Must succeed before a window can be created; a repeated call returns true at once.
bool EdwInit() {
  if (g_display) return true;
  // Opened here because FLTK's own opening ends the program when it fails, whereas this way the
  // caller gets false. The connection is then handed to FLTK, so both share it.
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = XDisplayName(nullptr);
    std::fprintf(stderr, "Cannot open the display \"%s\"\n", name ? name : "");
    return false;
  }
  fl_open_display(display);
  Fl::scheme("gtk+");
  g_display = true;
  return true;
}

// Builds the window without showing it: EdwSetPixelFormat has to choose the GL format first, and
// EdwCreateContext then shows the window. Fails before EdwInit and while a main window exists.
bool EdwCreateMainWindow(const char* caption, const EdwMenu* menus, int menuCount, EdwProcedure procedure) {
  if (!g_display || g_main) return false;
  int x, y, w, h;
  Fl::screen_work_area(x, y, w, h);
  g_mainProcedure = procedure;

  g_menuItems.clear();
  for (int m = 0; m < menuCount; ++m) {
    g_menuItems.push_back(MenuItem(menus[m].title, FL_SUBMENU));
    // The list ends at the first null text, so a separator entry needs a non-null text too.
    for (const EdwMenuItem* item = menus[m].items; item && item->text; ++item) {
      if (item->id == EDW_SEPARATOR) {
        // FLTK draws a divider as a flag on the item above it: Open, separator, Exit puts the flag
        // on Open. A title has no callback, so a separator directly below it is dropped.
        if (g_menuItems.back().callback_) g_menuItems.back().flags |= FL_MENU_DIVIDER;
        continue;
      }
      g_menuItems.push_back(MenuItem(item->text, 0, MenuCallback, item->id));
    }
    g_menuItems.push_back(MenuItem(nullptr, 0));
  }
  g_menuItems.push_back(MenuItem(nullptr, 0));

  g_main = new Fl_Window(x, y, w, h, caption);
  g_main->callback(MainWindowCallback);
  Fl_Menu_Bar* bar = new Fl_Menu_Bar(0, 0, w, kMenuBarHeight);
  // The pointer is taken after the last push_back, since a later one could move the array.
  bar->menu(g_menuItems.data());
  g_gl = new GlArea(0, kMenuBarHeight, w, h - kMenuBarHeight);
  g_main->end();
  // Size changes go to the GL area, while the menu bar keeps its height.
  g_main->resizable(g_gl);
  return true;
}

// True means the wanted format was found. False may still leave a plainer mode set, with which
// EdwCreateContext can go on.
bool EdwSetPixelFormat(int colourBits, int depthBits) {
  if (!g_gl) return false;
  // 24 bits or more ask for 8 bits per channel, fewer for 5; GLX treats these sizes as minimums.
  const int channel = colourBits >= 24 ? 8 : 5;
  // Static because Fl_Gl_Window keeps the pointer given to mode(). The list below fills 11 of the
  // 16 entries, the closing None included.
  static int attributes[16];
  const int wanted[] = {GLX_RGBA,         GLX_DOUBLEBUFFER, GLX_RED_SIZE,   channel, GLX_GREEN_SIZE,
                        channel,          GLX_BLUE_SIZE,    channel,        GLX_DEPTH_SIZE, depthBits,
                        None};
  std::memcpy(attributes, wanted, sizeof wanted);
  if (Fl_Gl_Window::can_do(attributes)) {
    g_gl->mode(attributes);
    return true;
  }
  // A window whose format cannot be had is never shown: take the first plainer one there is.
  for (int mode : {int(FL_RGB | FL_DOUBLE | FL_DEPTH), int(FL_RGB | FL_DOUBLE), int(FL_RGB)}) {
    if (Fl_Gl_Window::can_do(mode)) {
      g_gl->mode(mode);
      break;
    }
  }
  return false;
}

// The order matters: a GL context needs a shown window, so the window is shown and pending events
// are handled before make_current() creates the context.
bool EdwCreateContext() {
  if (!g_main || !g_gl->can_do()) return false;
  g_main->show();
  Fl::check();
  g_gl->make_current();
  return g_gl->context() != nullptr && glXGetCurrentContext() != nullptr;
}

bool EdwCreateToolBox(const EdwDialog& dialog, EdwProcedure procedure) {
  if (!g_main || g_toolBox) return false;
  g_toolBoxProcedure = procedure;
  // A dialog 100 units wide and 80 high becomes 150 + 4 = 154 by 130 + 18 + 4 = 152 pixels.
  const int w = UnitsX(dialog.width) + 2 * kFrame;
  const int h = UnitsY(dialog.height) + kCaptionHeight + 2 * kFrame;
  // Reopens the main window as the current group, so the tool box becomes its child. The tool
  // box's constructor then makes itself current and collects the controls created below.
  g_main->begin();
  g_toolBox = new ToolBoxWindow(UnitsX(dialog.x), kMenuBarHeight + UnitsY(dialog.y), w, h);
  g_toolBox->box(FL_UP_BOX);
  g_toolBox->callback(IgnoreCallback);
  Fl_Box* caption = new Fl_Box(kFrame, kFrame, w - 2 * kFrame, kCaptionHeight, dialog.caption);
  caption->box(FL_FLAT_BOX);
  caption->color(fl_rgb_color(60, 90, 160));
  caption->labelcolor(FL_WHITE);
  caption->labelsize(kControlFontSize);
  caption->labelfont(FL_HELVETICA_BOLD);
  caption->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  // Control positions count from the corner below the caption and inside the frame.
  const int ox = kFrame, oy = kFrame + kCaptionHeight;
  for (int i = 0; i < dialog.controlCount; ++i) {
    const EdwControl& c = dialog.controls[i];
    const int cx = ox + UnitsX(c.x), cy = oy + UnitsY(c.y), cw = UnitsX(c.width), ch = UnitsY(c.height);
    if (c.kind == EDW_GROUP_BOX) {
      // The frame starts 6 pixels down, so its top line runs behind the middle of the 12-pixel
      // label, whose flat box covers the line there.
      Fl_Box* frame = new Fl_Box(cx, cy + 6, cw, ch - 6);
      frame->box(FL_ENGRAVED_FRAME);
      Fl_Box* label = new Fl_Box(cx + 5, cy, 0, 12, c.text);
      label->labelsize(kControlFontSize);
      label->box(FL_FLAT_BOX);
      int lw = 0, lh = 0;
      label->measure_label(lw, lh);
      label->size(lw + 4, 12);
      continue;
    }
    Fl_Button* button = nullptr;
    if (c.kind == EDW_RADIO_BUTTON) {
      button = new Fl_Round_Button(cx, cy, cw, ch, c.text);
      // The radio buttons are direct children of the tool box, so FLTK treats them as one
      // exclusive set; a group box is just a drawing and does not divide them.
      button->type(FL_RADIO_BUTTON);
      button->when(FL_WHEN_RELEASE_ALWAYS);  // a click on the set one is reported too
    } else if (c.kind == EDW_CHECK_BOX) {
      button = new Fl_Check_Button(cx, cy, cw, ch, c.text);
    } else {
      button = new Fl_Button(cx, cy, cw, ch, c.text);
    }
    button->labelsize(kControlFontSize);
    button->callback(ControlCallback, reinterpret_cast<void*>(intptr_t(c.id)));
    g_controls[c.id] = button;
  }
  g_toolBox->end();
  g_main->end();
  g_toolBox->show();
  // Called directly and not queued, after the controls are registered, so the procedure can
  // already use EdwSetCheck and the state is set on return.
  if (procedure) procedure(Message(EDW_TOOL_BOX, EDW_INIT_DIALOG));
  return true;
}

void EdwDestroy() {
  // Sent before anything is deleted, so the procedure can still read the controls with
  // EdwGetCheck.
  if (g_toolBox && g_toolBoxProcedure) g_toolBoxProcedure(Message(EDW_TOOL_BOX, EDW_DESTROY));
  if (g_main) {
    g_main->hide();
    delete g_main;  // the GL area and the tool box with it
  }
  g_main = nullptr;
  g_gl = nullptr;
  g_toolBox = nullptr;
  g_controls.clear();
  if (g_display) Fl::check();
}

bool EdwMakeCurrent() {
  if (!g_gl || !g_gl->shown()) return false;
  g_gl->make_current();
  return true;
}

void EdwSwapBuffers() {
  if (g_gl && g_gl->shown()) g_gl->swap_buffers();
}

// Does not wait. Fl::check() runs the callbacks that post, the geometry is compared next, and then
// one message is taken. A posted quit is returned once, when the queue is empty.
bool EdwPeekMessage(EdwMessage* message) {
  if (g_display) Fl::check();
  PostGeometry();
  if (!g_queue.empty()) {
    *message = g_queue.front();
    g_queue.pop_front();
    return true;
  }
  if (g_quitPosted) {
    g_quitPosted = false;
    *message = Message(EDW_MAIN_WINDOW, EDW_QUIT, g_quitCode);
    return true;
  }
  return false;
}

int EdwDispatchMessage(const EdwMessage& message) {
  const EdwProcedure procedure = message.window == EDW_TOOL_BOX ? g_toolBoxProcedure : g_mainProcedure;
  return procedure ? procedure(message) : 0;
}

void EdwPostMessage(const EdwMessage& message) { Post(message); }

void EdwPostQuit(int exitCode) {
  g_quitPosted = true;
  g_quitCode = exitCode;
}

// Sets this one button without a callback, so no command message follows; the other radio buttons
// keep their values and must be cleared by the caller. Unknown ids are ignored.
void EdwSetCheck(int id, bool checked) {
  const auto it = g_controls.find(id);
  if (it != g_controls.end()) it->second->value(checked ? 1 : 0);
}

bool EdwGetCheck(int id) {
  const auto it = g_controls.find(id);
  return it != g_controls.end() && it->second->value() != 0;
}

// Fl::get_key() asks the server for the keyboard's present state, whichever program is being typed
// into, so the focus test has to come first.
bool EdwKeyDown(EdwKey key) {
  if (!EditorHasFocus()) return false;
  switch (key) {
    case EDW_KEY_W: return Fl::get_key('w') != 0;
    case EDW_KEY_S: return Fl::get_key('s') != 0;
    case EDW_KEY_A: return Fl::get_key('a') != 0;
    case EDW_KEY_D: return Fl::get_key('d') != 0;
    case EDW_KEY_CONTROL: return Fl::get_key(FL_Control_L) || Fl::get_key(FL_Control_R);
    case EDW_KEY_SHIFT: return Fl::get_key(FL_Shift_L) || Fl::get_key(FL_Shift_R);
  }
  return false;
}

void EdwCursorPos(int* x, int* y) {
  *x = *y = 0;
  if (g_display) Fl::get_mouse(*x, *y);
}

int EdwMessageBox(const char* text, const char* caption, unsigned int type) {
  const bool yesNo = (type & 0xF) == MB_YESNO;
  if (!g_display) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    // With no display nobody can answer, so a question counts as No.
    return yesNo ? IDNO : IDOK;
  }
  fl_message_title(caption ? caption : "");
  // fl_choice returns the button's index, and 0 on Escape as well, so dismissing the box means No.
  // The "%s" keeps percent signs in the text literal.
  if (yesNo) return fl_choice("%s", "No", "Yes", nullptr, text ? text : "") == 1 ? IDYES : IDNO;
  if ((type & 0xF0) == MB_ICONINFORMATION) fl_message("%s", text ? text : "");
  else fl_alert("%s", text ? text : "");
  return IDOK;
}

// Writes to name on success alone; cancelling, an error or a path that does not fit returns false.
bool EdwFileDialog(bool save, const char* filterName, const char* filterPattern, char* name, unsigned int size) {
  if (!g_display || !name || size == 0) return false;
  char cwd[4096];
  const bool haveCwd = getcwd(cwd, sizeof cwd) != nullptr;
  // The toolkit's dialog may load libraries that set the locale from the environment.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  Fl_Native_File_Chooser chooser;
  chooser.type(save ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE : Fl_Native_File_Chooser::BROWSE_FILE);
  chooser.title(save ? "Save As" : "Open");
  // FLTK expects the description and the pattern separated by a tab; both pointers must be
  // non-null.
  const std::string filter = std::string(filterName) + "\t" + filterPattern;
  chooser.filter(filter.c_str());
  chooser.options(Fl_Native_File_Chooser::NO_OPTIONS);
  const int result = chooser.show();
  // Restored from a copy, because a later setlocale call may overwrite the string an earlier one
  // returned.
  std::setlocale(LC_ALL, locale.c_str());
  if (haveCwd && chdir(cwd) != 0) std::perror("chdir");
  const char* chosen = result == 0 ? chooser.filename() : nullptr;
  // A path is refused and not cut short: with size 10, 9 characters fit beside the terminating
  // zero.
  if (!chosen || !*chosen || std::strlen(chosen) >= size) return false;
  std::memcpy(name, chosen, std::strlen(chosen) + 1);
  return true;
}
