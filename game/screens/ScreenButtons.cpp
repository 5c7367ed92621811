// Text buttons of the menu screens.
#include "screens/ScreenButtons.h"

#include <GL/gl.h>

#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "screens/ScreenStates.h"

// Tests the mouse against button rectangles and draws button texts in the matching colour, with
// drawing and clicking both reading mouseScreen.
bool MouseIn(const CScreenRect& r) { return IsInside(mouseScreen.x, mouseScreen.y, r.x1, r.x2, r.y1, r.y2); }

bool ButtonHovered(const CTextButton& b) { return IsInside(mouseScreen.x, mouseScreen.y, b.x1, b.x2, b.y1, b.y2); }

void SetButtonColour(bool hovered) {
  if (hovered) glColor4f(1.0f, 1.0f, 0.1f, 1.0f);
  else glColor4f(0.8f, 0.2f, 0.1f, 1.0f);
}

// The colour is set first because the text is printed in the current GL colour.
void DrawTextButton(const CTextButton& b, const char* text) {
  SetButtonColour(ButtonHovered(b));
  engine.video->text.PrintString(b.textX, b.textY, text, b.size, 0);
}
