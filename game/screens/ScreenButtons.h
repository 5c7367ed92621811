// Text buttons of the menu screens: one rectangle serves the highlight and the click.
#pragma once

// A screen rectangle (x1, x2, y1, y2): left, right, top, bottom.
struct CScreenRect {
  float x1, x2, y1, y2;
};

// The mouse lies strictly inside the rectangle.
bool MouseIn(const CScreenRect& r);

struct CTextButton {
  float x1, x2, y1, y2;  // strict hit rectangle on mouseScreen
  float textX, textY;    // where the text starts (left-aligned)
  float size;
};

// The mouse lies strictly inside the button's rectangle.
bool ButtonHovered(const CTextButton& button);
// The text in the hover colour (1, 1, 0.1) or the normal one (0.8, 0.2, 0.1).
void DrawTextButton(const CTextButton& button, const char* text);
// The hover colour or the normal colour of a button, as the current GL colour.
void SetButtonColour(bool hovered);
