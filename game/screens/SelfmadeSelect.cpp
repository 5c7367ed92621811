// The self-made selection.
#include "screens/SelfmadeSelect.h"

char selfmadePackPath[260];
CPackSearch selfmadeSearch;

void ScreenSelfmadeSelect(float) {}  // not built yet

void OnMouseSelfmadeSelect(bool, unsigned int, int, int) {}  // not built yet
