// The event pump that feeds the host's key and mouse callbacks.
#pragma once

#include <SDL.h>

#include "DaxCallbacks.h"
#include "DaxExport.h"

// A pointer position in window pixels.
struct POINT {
  int x;
  int y;
};

// Keys are indexed by SDL key symbol (0 to 255), buttons by SDL button number (0 to 7).
// Update calls the registered functions once per key or button event, reading the
// registration afresh for every event, so a callback may re-register during the pump.
class DAX_API CDaxInput {
 public:
  bool quit;              // set by SDL's quit event, never reset
  bool active;            // the window has focus
  bool callbacksEnabled;  // the callbacks run only while set
  SDL_Event event;        // the event being handled
  bool keys[256];
  bool buttons[8];
  KeyCallback keyCallback;
  bool keyCallbackSet;
  MouseCallback mouseCallback;
  bool mouseCallbackSet;

  bool Init();
  void UnInit();
  // Drains SDL's event queue.
  void Update();
  bool GetKeyState(unsigned char key);
  // False for numbers of 8 or more, which have no state.
  bool GetButtonState(unsigned char button);
  // The pointer position asked of SDL now, not taken from events.
  POINT GetMousePos();
  void RegisterFunctionKey(KeyCallback function);
  void UnRegisterFunctionKey();
  void RegisterFunctionMouse(MouseCallback function);
  void UnRegisterFunctionMouse();
  void UnRegisterAll();
};
