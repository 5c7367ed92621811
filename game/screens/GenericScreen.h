// What the options, credits, how-to-play and challenge results screens share: the start of a frame
// over the shaded "GenericBG.jpg" and the way back to the main menu.
#pragma once

#include <cstdint>

// Clear, identity, texturing on, white, then the full-screen "GenericBG.jpg" lit by its normal map
// (or plain while the shaders are off).
void BeginGenericScreen();
// "Button.wav" and the fade from fromState to the main menu with its mouse callback.
void LeaveToMainMenu(int32_t fromState);
