// The veteran selection: eight stand-alone missions of the English main campaign pack.
#pragma once

#include <cstdint>

extern int32_t veteranIndex;  // the veteran mission being played, 0..7

void ScreenVeteranSelect(float ms);
void OnMouseVeteranSelect(bool pressed, unsigned int button, int x, int y);
