// The screen states, the fade between two of them and the cursor.
#include "screens/ScreenStates.h"

#include <GL/gl.h>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/Credits.h"
#include "screens/GameScreen.h"
#include "screens/HowToPlay.h"
#include "screens/MainMenu.h"
#include "screens/MissionResults.h"
#include "screens/ModeMenu.h"
#include "screens/OperationMap.h"
#include "screens/Options.h"
#include "screens/QuitDialog.h"
#include "screens/SelfmadeSelect.h"
#include "screens/Shop.h"
#include "screens/ShopMap.h"
#include "screens/StoryScreen.h"
#include "screens/VeteranSelect.h"

// Holds the current screen with the shared mouse and scroll positions, picks the screen function
// for a state and fades from one screen to another. FadeToScreen only notes both ends and swaps
// the callbacks; FadeStep then draws the old and the new screen in turn under a black veil until
// fadeTo becomes the state. Screens drawn by a fade run their normal code with 0 ms, so one that
// polls keys has to test for ScreenState::Fade itself.
int32_t screenState = 0;
int32_t fadeFrom = 0;
int32_t fadeTo = 0;
float fadeTimer = 0.0f;
bool quitRequested = false;
CVector2 mouseScreen;
CVector2 mouseMap;
CVector2 scrollOffset;

void DispatchScreen(int32_t state, float ms) {
  switch (state) {
    case ScreenState::MainMenu: ScreenMainMenu(ms); break;
    case ScreenState::Credits: ScreenCredits(ms); break;
    case ScreenState::HowToPlay: ScreenHowToPlay(ms); break;
    case ScreenState::OperationMap: ScreenOperationMap(ms); break;
    case ScreenState::Story: ScreenStory(ms); break;
    // The four map states share one function, and the state is not passed to it.
    case ScreenState::ShopMap:
    case ScreenState::PlaceTurret:
    case ScreenState::PlaceObject:
    case ScreenState::SellTurret: ScreenShopMap(ms); break;
    case ScreenState::Shop: ScreenShop(ms); break;
    case ScreenState::Game: ScreenGame(ms); break;
    case ScreenState::MissionResults: ScreenMissionResults(ms); break;
    case ScreenState::ModeMenu: ScreenModeMenu(ms); break;
    case ScreenState::ChallengeResults: ScreenChallengeResults(ms); break;
    case ScreenState::VeteranSelect: ScreenVeteranSelect(ms); break;
    case ScreenState::SelfmadeSelect: ScreenSelfmadeSelect(ms); break;
    case ScreenState::ChallengeSelect: ScreenChallengeSelect(ms); break;
    case ScreenState::QuitDialog: ScreenQuitDialog(ms); break;
    case ScreenState::Options: ScreenOptions(ms); break;
    // Fade itself ends here too, so dispatching it draws nothing.
    default: break;  // 0 and the values that are no states
  }
}

// The new callbacks are live from the first moment of the fade, before the target screen is
// visible. Because the timer runs on, a call at fadeTimer 12 continues in the second half and
// shows the new target at once.
void FadeToScreen(int32_t from, int32_t to, MouseCallback mouse, KeyCallback key) {
  fadeFrom = from;
  fadeTo = to;
  screenState = ScreenState::Fade;
  engine.input->UnRegisterAll();
  if (mouse) engine.input->RegisterFunctionMouse(mouse);
  if (key) engine.input->RegisterFunctionKey(key);
}

namespace {

// The black veil over the whole screen; an alpha outside 0..1 is clamped by OpenGL.
void DrawVeil(float alpha) {
  glColor4f(0.0f, 0.0f, 0.0f, alpha);
  // Texturing is off so that the veil is pure black, and on again afterwards for the cursor and
  // text of later drawing.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace

void FadeStep(float ms) {
  // At 0.03 per millisecond each half lasts about 333 ms, the whole fade about 667 ms.
  fadeTimer += ms * 0.03f;
  if (fadeTimer < 10.0f) {
    DispatchScreen(fadeFrom, 0.0f);
    // The veil thickens with the timer: 5 gives an alpha of 0.5.
    DrawVeil(fadeTimer * 0.1f);
    return;
  }
  DispatchScreen(fadeTo, 0.0f);
  // The veil thins again: 10 gives 1, 15 gives 0.5, 20 gives 0. A 400 ms frame starting at 9
  // reaches 21, so the new screen appears at once without brightening.
  DrawVeil(1.0f - (fadeTimer - 10.0f) * 0.1f);
  if (fadeTimer > 20.0f) {
    // The reset lets the next fade start from a clear picture, since FadeToScreen does not do it.
    fadeTimer = 0.0f;
    screenState = fadeTo;
  }
}

void DrawCursor() {
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  engine.texMan->Bind(unsigned(texCrossHair002));
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The mouse position is the image's top left corner, not its centre.
  engine.gfx.DrawQuad(mouseScreen.x, mouseScreen.x + 32.0f, mouseScreen.y, mouseScreen.y + 32.0f);
}
