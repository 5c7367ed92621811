// The main window's menu and procedure: menu commands and mouse messages become editor commands.
#include <cstdint>

#include "EditCommands.h"
#include "EditorShell.h"
#include "MapFile.h"
#include "WindowSeams.h"
#include "DaxVideo.h"
#include "win32.h"

// Defines the editor's three menus and turns window messages into editor calls. WndProc handles
// closing, moving, resizing and mouse input itself and hands menu choices to Command, which
// switches on the id stored beside each menu label. Both return 0 except when loading a map fails,
// and message types or ids without a case are ignored.
const char kHelpText[] = "Please open the editor's ReadMe for help\non using this application!";

namespace {
// The entry with the null label ends the list, so new items go before it.
const EdwMenuItem kFileItems[] = {
    {"Save map", kMenuSaveMap}, {"Load map", kMenuLoadMap}, {"", EDW_SEPARATOR}, {"Quit", kMenuQuit}, {nullptr, 0}};
const EdwMenuItem kViewItems[] = {{"Zoom in/out (Z)", kMenuZoom}, {nullptr, 0}};
const EdwMenuItem kHelpItems[] = {{"Show help", kMenuShowHelp}, {nullptr, 0}};
}  // namespace

const EdwMenu kEditorMenus[3] = {{"File", kFileItems}, {"View", kViewItems}, {"Help", kHelpItems}};

namespace {
int Command(int id) {
  switch (id) {
    case kMenuQuit: EdwPostQuit(0); return 0;
    case kMenuSaveMap: SaveMapFile(); return 0;
    case kMenuLoadMap: return OpenMapFile() ? 0 : 1;
    case kMenuZoom: OnKey(true, 'y'); return 0;
    case kMenuShowHelp: EdwMessageBox(kHelpText, "Info", MB_OK | MB_ICONINFORMATION); return 0;
    default: return 0;
  }
}
}  // namespace

int WndProc(const EdwMessage& message) {
  switch (message.type) {
    case EDW_CLOSE: EdwPostQuit(0); return 0;
    case EDW_MOVE: g_clientOrigin = CVector2(float(message.x), float(message.y)); return 0;
    case EDW_SIZE: g_engine.video->ResizeGL(message.x, message.y); return 0;
    case EDW_COMMAND: return Command(message.id);
    case EDW_BUTTON_DOWN:
    case EDW_BUTTON_UP:
      OnMouse(message.type == EDW_BUTTON_DOWN, unsigned(message.button), message.x, message.y);
      return 0;
    // A qualifying move is replayed as a press of button 1, with no release sent from here. The
    // keys are compared for equality, so any further bit set in them stops the painting.
    case EDW_MOUSE_MOVE:
      // Drag painting: the left button alone, a tile picked, and a mode that paints or picks.
      if (message.keys == EDW_MK_LBUTTON && g_pickCategory == kPickTile && g_mode != kModeRegion &&
          g_mode != kModeLink)
        OnMouse(true, 1, message.x, message.y);
      return 0;
    default: return 0;
  }
}
