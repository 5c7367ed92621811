// The event pump that feeds the host's key and mouse callbacks.
#include "DaxInput.h"

bool CDaxInput::Init() { return true; }

void CDaxInput::UnInit() {}
