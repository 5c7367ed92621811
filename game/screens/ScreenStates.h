// The screen states, the fade between two of them, the per-frame mouse globals and the cursor.
#pragma once

#include <cstdint>

#include "DaxCallbacks.h"
#include "DaxVector.h"

// The value of screenState selects the screen function of the frame; 7, 8 and 15 are no states.
namespace ScreenState {
enum : int32_t {
  Fade = 0,
  MainMenu = 1,
  Credits = 2,
  HowToPlay = 3,
  OperationMap = 4,
  Story = 5,
  ShopMap = 6,
  Shop = 9,
  PlaceTurret = 10,
  PlaceObject = 11,
  SellTurret = 12,
  Game = 13,
  MissionResults = 14,
  ModeMenu = 16,
  ChallengeResults = 17,
  VeteranSelect = 18,
  SelfmadeSelect = 19,
  ChallengeSelect = 20,
  QuitDialog = 21,
  Options = 22,
};
}

extern int32_t screenState;  // 0 while a fade runs
extern int32_t fadeFrom;     // drawn in the first half of the fade
extern int32_t fadeTo;       // drawn in the second half, entered when the fade ends
extern float fadeTimer;      // 0 to a little over 20
extern bool quitRequested;   // the main loop ends after the frame in which it becomes true
extern CVector2 mouseScreen;   // mouse in screen pixels, read once per frame after the event pump
extern CVector2 mouseMap;      // mouseScreen - scrollOffset
extern CVector2 scrollOffset;  // the map's translation in the view: x -1024..0, y -1280..0, whole numbers

// Calls the screen function of a state with ms; nothing for values that are no states.
void DispatchScreen(int32_t state, float ms);
// The change with a fade: fadeFrom := from, fadeTo := to, screenState := Fade, all callbacks
// unregistered, then the given ones registered (null: none). fadeTimer is not touched.
void FadeToScreen(int32_t from, int32_t to, MouseCallback mouse, KeyCallback key);
// One frame of the fade (screenState 0): old screen darkening, then new screen brightening.
void FadeStep(float ms);
// The 32 x 32 mouse cursor at mouseScreen; every screen draws it last.
void DrawCursor();
