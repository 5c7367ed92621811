// How to play: the tall help image, scrolled with the mouse; leaves on ESC or the right button.
#include "screens/HowToPlay.h"

#include <GL/gl.h>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxText.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/GenericScreen.h"
#include "screens/ScreenStates.h"

// Shows a help image taller than the screen and moves it while the mouse rests near the upper or
// lower edge. The offset lives outside the frame function, so it carries over from frame to frame.
// Input is polled here each frame instead of arriving through callbacks.
float helpScroll = 0.0f;

namespace {
const float kMaxHelpScroll = 1280.0f;  // the 2048-pixel image's lower edge on the screen's
}

void ScreenHowToPlay(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  // Without the Fade test, a key held down would start the fade again in every frame.
  if (engine.input->GetKeyState(27) && screenState != ScreenState::Fade) LeaveToMainMenu(ScreenState::HowToPlay);

  if (mouseScreen.y < 100.0f && helpScroll > 0.0f) {
    helpScroll -= ms;
    if (helpScroll < 0.0f) helpScroll = 0.0f;
  }
  // At 1275 with ms = 16 the sum is 1291, which is cut back to 1280.
  if (mouseScreen.y > 668.0f && helpScroll < kMaxHelpScroll) {
    helpScroll += ms;
    if (helpScroll > kMaxHelpScroll) helpScroll = kMaxHelpScroll;
  }

  glTranslatef(0.0f, -helpScroll, 0.0f);
  engine.texMan->Bind(unsigned(gameConfig.english ? texHowToEng : texHowToGer));
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 2048.0f);

  const bool leave = engine.input->GetButtonState(3) || engine.input->GetKeyState(27);
  if (leave && screenState != ScreenState::Fade) LeaveToMainMenu(ScreenState::HowToPlay);

  // Undoes the scroll shift so that the hint and the cursor keep their screen positions.
  glTranslatef(0.0f, helpScroll, 0.0f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
  engine.video->text.PrintString(20.0f, 735.0f, hud.GetText(59), 20.0f, 0);
  DrawCursor();
}
