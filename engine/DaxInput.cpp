// The event pump that feeds the host's key and mouse callbacks.
#include "DaxInput.h"

#include <cstring>

#include "DaxCore.h"

namespace {

// Without a core object the text is dropped, so Init also works while g_core is null.
void Log(const char* text) {
  if (g_core) g_core->engineLog << text;
}

}  // namespace

bool CDaxInput::Init() {
  Log("\n   -> Initializing variables:  Setting all keystates and pointers...");
  memset(keys, 0, sizeof keys);
  memset(buttons, 0, sizeof buttons);
  // Init leaves both callback pointers as they are; the cleared flags keep Update from looking at
  // them until a register call has filled them.
  keyCallbackSet = false;
  mouseCallbackSet = false;
  callbacksEnabled = true;
  Log("done!\n   -> Setting quit flag:  FALSE...");
  quit = false;
  active = true;
  Log("done!\n   -> Leaving Init-function (return value TRUE)\n");
  return true;
}

void CDaxInput::UnInit() {}

void CDaxInput::Update() {
  // Each poll takes one event off the queue and the loop ends when none is left, so events that
  // arrive during a callback are handled in the same call.
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_ACTIVEEVENT:
        // Any focus kind counts, the mouse leaving the window too.
        active = event.active.gain != 0;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const unsigned int sym = event.key.keysym.sym;
        // This also guards the array: the up arrow is symbol 273 in SDL and would write past
        // keys[255]. The break leaves only the switch, and the pump goes on.
        if (sym > 255) break;  // keypad, arrows, function and modifier keys
        keys[sym] = down;
        // The state is stored first, so a callback that asks GetKeyState about this key sees the
        // new value.
        if (callbacksEnabled && keyCallbackSet && keyCallback) keyCallback(down, sym);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const unsigned int button = event.button.button;
        // Numbers of 8 or more have no state but still reach the host.
        if (button < sizeof buttons) buttons[button] = down;
        if (callbacksEnabled && mouseCallbackSet && mouseCallback)
          mouseCallback(down, button, event.button.x, event.button.y);
        break;
      }
      case SDL_QUIT:
        quit = true;
        break;
      default:
        break;
    }
  }
}

bool CDaxInput::GetKeyState(unsigned char key) { return keys[key]; }

// The range test has to come first, as it stops button 8 from reading past the array.
bool CDaxInput::GetButtonState(unsigned char button) { return button < sizeof buttons && buttons[button]; }

POINT CDaxInput::GetMousePos() {
  POINT pos{0, 0};
  SDL_GetMouseState(&pos.x, &pos.y);
  return pos;
}

// Replaces any earlier function. Null is accepted: the flag is set, but Update tests the pointer
// too and calls nothing.
void CDaxInput::RegisterFunctionKey(KeyCallback function) {
  keyCallback = function;
  keyCallbackSet = true;
}

void CDaxInput::UnRegisterFunctionKey() {
  keyCallback = nullptr;
  keyCallbackSet = false;
}

void CDaxInput::RegisterFunctionMouse(MouseCallback function) {
  mouseCallback = function;
  mouseCallbackSet = true;
}

void CDaxInput::UnRegisterFunctionMouse() {
  mouseCallback = nullptr;
  mouseCallbackSet = false;
}

void CDaxInput::UnRegisterAll() {
  UnRegisterFunctionKey();
  UnRegisterFunctionMouse();
}
