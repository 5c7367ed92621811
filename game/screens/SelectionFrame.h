// What the veteran, challenge and self-made selections share: the start of their frame with the
// ESC test, the Back button and a preview image in its hover tint.
#pragma once

#include <cstdint>

#include "screens/ScreenButtons.h"

extern const CTextButton kSelectionBack;  // (758, 870, 690, 730), text 83

// Clear, identity, texturing and blending on, white; ESC (polled, not during a fade) plays
// "Button.wav" and fades from ownState to the mode menu. The frame goes on being drawn.
void BeginSelectionFrame(int32_t ownState);
// The Back button, then the cursor.
void EndSelectionFrame();
// A click on Back: "Button.wav" and the fade from ownState to the mode menu; true when it hit.
bool SelectionBackClicked(int32_t ownState);
// A 128 x 128 preview: white while hovered, else red and half transparent.
void DrawPreview(int32_t texture, const CScreenRect& r, bool hovered);
