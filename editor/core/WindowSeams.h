// Where the editor's window lies and where the pointer is, as the shell's window layer tells it.
#pragma once

#include "DaxVector.h"

// Screen position of the main window's client area (the GL area), from its last move.
extern CVector2 g_clientOrigin;

// Asks for the pointer's position on the screen.
typedef void (*CursorQuery)(int* x, int* y);
extern CursorQuery g_cursorQuery;

// The pointer in window pixels: its screen position minus g_clientOrigin.
void CursorInWindow(int* x, int* y);
