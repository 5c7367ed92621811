// How to play: the tall help image, scrolled with the mouse; leaves on ESC or the right button.
#include "screens/HowToPlay.h"

float helpScroll = 0.0f;

void ScreenHowToPlay(float) {}  // not built yet
