// The editor's dialogs and questions, filled in by its window layer (null until then).
#pragma once

// Filter of the map file dialogs: description and pattern.
extern const char kMapFilterName[];
extern const char kMapFilterPattern[];
// Size of the file-name buffer the dialogs fill.
const unsigned int kFileNameSize = 512;

// Shows the save (save = true) or open dialog for map files, starting from an empty name,
// keeping the working directory; writes the chosen path, zero-ended, into fileName.
// False when cancelled or failed.
typedef bool (*MapFileDialog)(bool save, char* fileName, unsigned int size);
extern MapFileDialog g_mapFileDialog;

// A Yes/No question box owned by the main window; true for Yes.
typedef bool (*YesNoQuestion)(const char* text, const char* caption);
extern YesNoQuestion g_yesNoQuestion;

// Runs the file dialog; false without a window layer.
bool RunMapFileDialog(bool save, char* fileName, unsigned int size);
// Asks a Yes/No question; without a window layer the box cannot be answered and counts as No.
bool AskYesNo(const char* text, const char* caption);
