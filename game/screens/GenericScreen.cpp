// What the options, credits, how-to-play and challenge results screens share.
#include "screens/GenericScreen.h"

#include <GL/gl.h>

#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "screens/MainMenu.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenStates.h"

// Draws the backdrop with the shaders on only around the background quad, so that whatever the
// calling screen draws next goes through plain texturing.
void BeginGenericScreen() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EnableCg();
  DrawMenuBackground(texGenericBG, texGenericBGBump);
  DisableCg();
}

// Passes no key callback, since the main menu reacts to the mouse alone.
void LeaveToMainMenu(int32_t fromState) {
  PlaySample(sndButton);
  FadeToScreen(fromState, ScreenState::MainMenu, OnMouseMainMenu, nullptr);
}
