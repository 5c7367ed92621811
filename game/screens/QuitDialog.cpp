// The quit dialog over the frozen battlefield: "Really quit?", Yes and No.
#include "screens/QuitDialog.h"

void ScreenQuitDialog(float) {}  // not built yet

void OnMouseQuitDialog(bool, unsigned int, int, int) {}  // not built yet
