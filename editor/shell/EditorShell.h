// The editor program's shell: start-up, the main loop, the window and tool box procedures.
#pragma once

#include "editorwin.h"

// Menu items and tool box controls.
enum : int {
  kMenuQuit = 102,
  kMenuSaveMap = 103,
  kMenuLoadMap = 104,
  kMenuZoom = 112,
  kMenuShowHelp = 113,
  kControlPlacementMode = 1005,
  kControlSelectionMode = 1006,
  kControlCompileMap = 1007,
  kControlRemoveObjects = 1008,
  kControlFillMap = 1009,
  kControlZoom = 1010,
  kControlRegionMode = 1011,
  kControlLinkMode = 1012,
  kControlShowGrid = 1013,
  kControlShowObjects = 1014,
  kControlShowRegions = 1015,
  kControlShowLinks = 1016,
};

extern const char kQuitQuestion[];
extern const char kHelpText[];

// Edge latches of the Ctrl and Shift keys in the main loop.
extern bool g_ctrlHeld;
extern bool g_shiftHeld;

// The whole program: start-up, main loop, shut-down; returns the exit code.
int RunEditor();
// Start-up; false with the exit code when a step failed.
bool StartEditor(int* exitCode);
// One pass of the main loop; false with the exit code once the quit question is answered Yes.
bool RunEditorPass(int* exitCode);

// Loads the font and the textures and makes the new map; the argument is not used.
bool InitEditor(const char* unused);
// Chooses the pixel format of the GL area; shows "ERROR" when there is none.
void SetupPixelFormat(int colourBits);
// The main loop's keyboard poll through a key-state query: scroll keys, and Ctrl and Shift on the
// pass they go down.
typedef bool (*KeyState)(EdwKey key);
void PollKeyboard(KeyState keyDown);

int WndProc(const EdwMessage& message);
int ToolBoxProc(const EdwMessage& message);

// The menu bar and the tool box as the window layer builds them.
extern const EdwMenu kEditorMenus[3];
extern const EdwDialog kToolBoxDialog;
