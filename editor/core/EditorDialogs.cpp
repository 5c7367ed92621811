// The dialog and question seams of the editor.
#include "EditorDialogs.h"

#include "win32.h"

// Routes file dialogs and Yes/No questions to the callbacks the window layer installs, with a
// plain message box as the fallback for questions.
const char kMapFilterName[] = ".map files";
const char kMapFilterPattern[] = "*.map";

MapFileDialog g_mapFileDialog = nullptr;
YesNoQuestion g_yesNoQuestion = nullptr;

bool RunMapFileDialog(bool save, char* fileName, unsigned int size) {
  if (!g_mapFileDialog || !fileName || size == 0) return false;
  fileName[0] = '\0';
  if (!g_mapFileDialog(save, fileName, size)) return false;
  // Ends the name even if the callback filled the whole buffer.
  fileName[size - 1] = '\0';
  return true;
}

bool AskYesNo(const char* text, const char* caption) {
  if (g_yesNoQuestion) return g_yesNoQuestion(text, caption);
  return MessageBoxA(nullptr, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
