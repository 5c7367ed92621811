// The screen states, the fade between two of them and the cursor.
#include "screens/ScreenStates.h"

int32_t screenState = 0;
int32_t fadeFrom = 0;
int32_t fadeTo = 0;
float fadeTimer = 0.0f;
bool quitRequested = false;
CVector2 mouseScreen;
CVector2 mouseMap;
CVector2 scrollOffset;

void DispatchScreen(int32_t, float) {}  // not built yet

void FadeToScreen(int32_t, int32_t, MouseCallback, KeyCallback) {}  // not built yet

void FadeStep(float) {}  // not built yet

void DrawCursor() {}  // not built yet
