// The quit dialog over the frozen battlefield: "Really quit?", Yes and No.
#pragma once

#include <cstdint>

void ScreenQuitDialog(float ms);
void OnMouseQuitDialog(bool pressed, unsigned int button, int x, int y);
