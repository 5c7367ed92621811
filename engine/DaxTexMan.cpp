// Texture slots loaded from images on disk or in packs.
#include "DaxTexMan.h"

bool CDaxTexMan::Init() { return true; }

void CDaxTexMan::UnInit() {}
