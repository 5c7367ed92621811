// The editor's start-up, main loop and shut-down over the window layer.
#include <GL/gl.h>

#include <csignal>
#include <cstdint>

#include "BuildConfig.h"
#include "DaxTexMan.h"
#include "DaxTimer.h"
#include "DaxVideo.h"
#include "EditCommands.h"
#include "EditorDialogs.h"
#include "EditorShell.h"
#include "MapDocument.h"
#include "MapView.h"
#include "PaletteView.h"
#include "WindowSeams.h"
#include "win32.h"

// Brings the editor up, runs its loop and takes it down again. RunEditor calls StartEditor once,
// then RunEditorPass until that returns false. Each pass draws the palette or the map, polls the
// keyboard, swaps buffers and handles at most one window message. The state shared between passes
// is g_mode, the two key latches and g_frameStart. Start-up and shut-down depend on the order of
// their steps.
const char kQuitQuestion[] = "Do you really want to quit?";

bool g_ctrlHeld = false;
bool g_shiftHeld = false;

namespace {

const char kErrorText[] = "ERROR";
// Tick count at the end of the last pass, or during start-up before the first one.
uint32_t g_frameStart = 0;

void ErrorBox() { EdwMessageBox(kErrorText, "", MB_OK); }

bool ChooseMapFile(bool save, char* fileName, unsigned int size) {
  return EdwFileDialog(save, kMapFilterName, kMapFilterPattern, fileName, size);
}

bool YesNo(const char* text, const char* caption) {
  return EdwMessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The engine's boxes (a map that cannot be loaded or saved, a pack that cannot be read) shown in
// the editor's windows, not only on standard error.
int ShowEngineBox(const char* text, const char* caption, unsigned int type) {
  return EdwMessageBox(text, caption, type);
}

}  // namespace

void SetupPixelFormat(int colourBits) {
  if (!EdwSetPixelFormat(colourBits, 24)) ErrorBox();
}

void PollKeyboard(KeyState keyDown) {
  if (keyDown(EDW_KEY_W)) ScrollBy(0, kScrollStep);
  if (keyDown(EDW_KEY_S)) ScrollBy(0, -kScrollStep);
  if (keyDown(EDW_KEY_A)) ScrollBy(kScrollStep, 0);
  if (keyDown(EDW_KEY_D)) ScrollBy(-kScrollStep, 0);
  if (keyDown(EDW_KEY_CONTROL)) {
    // The latch makes a held key act once, on the pass it goes down. Ctrl swaps only placement and
    // selection; region and link mode stay as they are.
    if (!g_ctrlHeld) {
      if (g_mode == kModePlacement) g_mode = kModeSelection;
      else if (g_mode == kModeSelection) g_mode = kModePlacement;
    }
    g_ctrlHeld = true;
  } else {
    g_ctrlHeld = false;
  }
  if (keyDown(EDW_KEY_SHIFT)) {
    if (!g_shiftHeld) {
      OnKey(true, 'y');
      // The key press did not come through the tool box, so its check box is set from g_zoom
      // afterwards.
      EdwSetCheck(kControlZoom, g_zoom);
    }
    g_shiftHeld = true;
  } else {
    g_shiftHeld = false;
  }
}

// The exit code is 1 from the start, so every early return reports failure, and only the end sets
// 0. The window must exist before its pixel format, the format before the context, and the context
// before any GL call.
bool StartEditor(int* exitCode) {
  *exitCode = 1;
  if (!EdwInit()) {
    ErrorBox();
    return false;
  }
  if (!g_engine.Init()) return false;
  // The editor never pumps SDL's events, so SDL's handlers would swallow these signals.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  g_engine.gameLog << "Launching BK3Editor";
  g_engine.crypter.SetPassword(BK3_PACK_PHRASE);

  // These pointers connect the core's dialogs, questions and pointer query to the window layer.
  g_mapFileDialog = ChooseMapFile;
  g_yesNoQuestion = YesNo;
  g_cursorQuery = EdwCursorPos;

  if (!EdwCreateMainWindow("Bulwark3 Editor", kEditorMenus, 3, WndProc)) {
    ErrorBox();
    return false;
  }
  SetupPixelFormat(32);
  if (!EdwCreateContext()) {
    ErrorBox();
    return false;
  }
  if (!EdwCreateToolBox(kToolBoxDialog, ToolBoxProc)) {
    ErrorBox();
    return false;
  }

  CDaxVideo& video = *g_engine.video;
  video.InitGL();
  video.ortho2D = true;
  video.bpp = 32;
  video.height = 768;
  video.width = 1024;
  video.ResizeGL(1024, 768);
  video.InitExtensions();
  g_engine.texMan->SetNumberOfTextures(128);

  glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  EdwSwapBuffers();

  // Taken before InitEditor, so the first pass's elapsed time includes loading the assets.
  g_frameStart = GetTickCount();
  if (!InitEditor(nullptr)) return false;
  Win32_SetMessageBoxPresenter(ShowEngineBox);
  *exitCode = 0;
  return true;
}

bool RunEditorPass(int* exitCode) {
  EdwMakeCurrent();
  // Unsigned subtraction keeps the difference right when the tick count wraps past zero.
  const float elapsed = float(GetTickCount() - g_frameStart);
  if (g_mode == kModeSelection) DrawPalette(elapsed);
  else DrawMap(elapsed);
  PollKeyboard(EdwKeyDown);
  EdwSwapBuffers();
  g_engine.timer->AddFrame();
  g_frameStart = GetTickCount();

  EdwMessage message;
  if (!EdwPeekMessage(&message)) return true;
  if (message.type != EDW_QUIT) {
    EdwDispatchMessage(message);
    return true;
  }
  // Any answer but Yes drops the quit message and the loop goes on.
  if (EdwMessageBox(kQuitQuestion, "Quit?", MB_YESNO | MB_ICONQUESTION) != IDYES) return true;
  // The presenter is removed before the window layer goes, so a later engine box does not call
  // into it. UnInit runs while the GL context still exists.
  Win32_SetMessageBoxPresenter(nullptr);
  EdwMakeCurrent();
  g_engine.UnInit();
  EdwDestroy();
  *exitCode = message.id;
  return false;
}

int RunEditor() {
  int exitCode = 0;
  if (!StartEditor(&exitCode)) return exitCode;
  while (RunEditorPass(&exitCode)) {
  }
  return exitCode;
}
