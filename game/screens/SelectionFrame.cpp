// What the three selection screens share.
#include "screens/SelectionFrame.h"

#include <GL/gl.h>

#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/ModeMenu.h"
#include "screens/ScreenStates.h"

// Gives the selection screens a common frame and the way back to the mode menu.
// BeginSelectionFrame comes first and EndSelectionFrame last, so that Back and the cursor lie on
// top; the mouse handler asks SelectionBackClicked.
const CTextButton kSelectionBack = {758.0f, 870.0f, 690.0f, 730.0f, 758.0f, 690.0f, 38.0f};

void BeginSelectionFrame(int32_t ownState) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The fade keeps drawing this screen, so without the state test a held ESC would repeat the
  // sound and the call.
  if (engine.input->GetKeyState(27) && screenState != ScreenState::Fade) {
    PlaySample(sndButton);
    FadeToScreen(ownState, ScreenState::ModeMenu, OnMouseModeMenu, nullptr);
  }
}

void EndSelectionFrame() {
  DrawTextButton(kSelectionBack, hud.GetText(83));
  DrawCursor();
}

bool SelectionBackClicked(int32_t ownState) {
  if (!ButtonHovered(kSelectionBack)) return false;
  PlaySample(sndButton);
  FadeToScreen(ownState, ScreenState::ModeMenu, OnMouseModeMenu, nullptr);
  return true;
}

// The half transparency needs the blending that BeginSelectionFrame turns on.
void DrawPreview(int32_t texture, const CScreenRect& r, bool hovered) {
  if (hovered) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  else glColor4f(1.0f, 0.0f, 0.0f, 0.5f);
  engine.texMan->Bind(unsigned(texture));
  engine.gfx.DrawQuad(r.x1, r.x2, r.y1, r.y2);
}
