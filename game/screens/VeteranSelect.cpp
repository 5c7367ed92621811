// The veteran selection: eight stand-alone missions of the English main campaign pack.
#include "screens/VeteranSelect.h"

int32_t veteranIndex = 0;

void ScreenVeteranSelect(float) {}  // not built yet

void OnMouseVeteranSelect(bool, unsigned int, int, int) {}  // not built yet
