// 2-D and 3-D samples and songs over the fsound layer.
#include "DaxAudio.h"

bool CDaxAudio::Init() { return true; }

void CDaxAudio::UnInit() {}
