// How to play: the tall help image, scrolled with the mouse; leaves on ESC or the right button.
#pragma once

#include <cstdint>

extern float helpScroll;  // 0 to 1280 pixels the image is shifted up

void ScreenHowToPlay(float ms);
