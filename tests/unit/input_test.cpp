// The input pump: state arrays, flags and the host's key and mouse callbacks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CoreFixture.h"
#include "DaxInput.h"
#include "DaxVideo.h"

namespace {

// One record per callback call. Comparing six fields at once lets a test check a whole pump with a
// single vector comparison: which function ran, in which order, with which arguments, and what the
// state array held at that moment. The key callbacks leave x and y at 0.
struct Call {
  bool down;
  unsigned int code;  // key symbol or button number
  int x, y;
  bool stateDuringCall;  // the state array entry seen inside the callback (false when there is none)
  int receiver;          // which of the registered functions was called
  bool operator==(const Call& o) const {
    return down == o.down && code == o.code && x == o.x && y == o.y && stateDuringCall == o.stateDuringCall &&
           receiver == o.receiver;
  }
};

// The callbacks are plain function pointers without a context argument, so the recorded calls and
// the input object they look into have to be globals. SetUp points g_input at the fixture's object
// before events are pumped, and the callbacks dereference it without a check.
std::vector<Call> g_calls;
CDaxInput* g_input = nullptr;

// The range test comes first because the state array has 256 entries. A larger symbol would be
// recorded with a false state instead of being read past the end.
void KeyA(bool down, unsigned int key) {
  g_calls.push_back({down, key, 0, 0, key < 256 && g_input->keys[key], 1});
}
void KeyB(bool down, unsigned int key) {
  g_calls.push_back({down, key, 0, 0, key < 256 && g_input->keys[key], 2});
}
// Only buttons 0 to 7 have an entry in the state array, so 8 and above are recorded with
// stateDuringCall false.
void MouseA(bool down, unsigned int button, int x, int y) {
  g_calls.push_back({down, button, x, y, button < 8 && g_input->buttons[button], 1});
}
void MouseB(bool down, unsigned int button, int x, int y) {
  g_calls.push_back({down, button, x, y, button < 8 && g_input->buttons[button], 2});
}
// A screen change from inside the pump: the following events go to the new functions.
void KeySwitches(bool down, unsigned int key) {
  // The call is recorded under receiver 1 before KeyB takes over, so the expected list shows
  // exactly where the switch took effect.
  KeyA(down, key);
  g_input->RegisterFunctionKey(KeyB);
}
void MouseSwitches(bool down, unsigned int button, int x, int y) {
  MouseA(down, button, x, y);
  g_input->RegisterFunctionMouse(MouseB);
}
void MouseStopsAll(bool down, unsigned int button, int x, int y) {
  MouseA(down, button, x, y);
  g_input->UnRegisterAll();
}

// Only queues the event; nothing reaches the input object until Update pumps it. A test can
// therefore line up several events and have them handled in one pump.
void PushKey(bool down, int sym) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = static_cast<SDLKey>(sym);
  ASSERT_EQ(SDL_PushEvent(&e), 0);
}

// SDL keeps the button in 8 bits and the position in unsigned 16 bits, so tests must stay within 0
// to 255 and use no negative coordinates.
void PushButton(bool down, int button, int x, int y) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.button = static_cast<Uint8>(button);
  e.button.x = static_cast<Uint16>(x);
  e.button.y = static_cast<Uint16>(y);
  ASSERT_EQ(SDL_PushEvent(&e), 0);
}

// The state names the kind of focus that changed (mouse, keyboard input or the window itself), and
// gain says whether it was won or lost.
void PushActive(bool gain, Uint8 state) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_ACTIVEEVENT;
  e.active.gain = gain ? 1 : 0;
  e.active.state = state;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
}

void PushQuit() {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
}

// SDL's video subsystem started by the video object (dummy driver), and an input object after Init.
class InputTest : public ::testing::Test {
 protected:
  // The video object goes first because its Init starts SDL's video subsystem, which the event
  // queue belongs to. The call list is global and would otherwise still hold the previous test's
  // records.
  void SetUp() override {
    ASSERT_TRUE(video.Init());
    ASSERT_TRUE(input.Init());
    g_input = &input;
    g_calls.clear();
  }
  void TearDown() override { g_input = nullptr; }

  // Members are built in this order and destroyed in reverse, so the core outlives the video and
  // input objects.
  LogOnlyCore core{"input"};
  CDaxVideo video{};
  CDaxInput input{};
};

// Looks at the array itself rather than asking GetButtonState, so a stray write to one of its
// entries shows up.
bool AnyButtonDown(const CDaxInput& input) {
  for (bool b : input.buttons)
    if (b) return true;
  return false;
}

}  // namespace

// Builds its own objects instead of using the fixture, because the fixture's input is zeroed and
// already initialised.
TEST(Input, InitLogsAndStartsWithNothingDownOrRegistered) {
  LogOnlyCore core("input-init");
  CDaxVideo video{};
  CDaxInput input;
  memset(static_cast<void*>(&input), 0xFF, sizeof input);  // Init must not rely on zeroed memory
  ASSERT_TRUE(video.Init());
  ASSERT_TRUE(input.Init());
  // Both Init calls write to the same engine log, so the text holds the video part first and the
  // input part after it.
  EXPECT_EQ(core.EngineLog(),
            "\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)..."
            "done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)..."
            "done!\n   -> Leaving Init-function (return value TRUE)\n"
            "\n   -> Initializing variables:  Setting all keystates and pointers..."
            "done!\n   -> Setting quit flag:  FALSE..."
            "done!\n   -> Leaving Init-function (return value TRUE)\n");
  EXPECT_FALSE(input.quit);
  EXPECT_TRUE(input.active);
  EXPECT_TRUE(input.callbacksEnabled);
  EXPECT_FALSE(input.keyCallbackSet);
  EXPECT_FALSE(input.mouseCallbackSet);
  for (int k = 0; k < 256; ++k) EXPECT_FALSE(input.GetKeyState(static_cast<unsigned char>(k))) << k;
  // The loop runs past the 8 stored buttons on purpose: numbers 8 to 255 must answer false as
  // well.
  for (int b = 0; b < 256; ++b) EXPECT_FALSE(input.GetButtonState(static_cast<unsigned char>(b))) << b;
}

// Five events give three calls: 255 is the last symbol with a state, while 256 and 300 reach
// neither the array nor the callback. The recorded states are true for a press and false for a
// release, which shows that the array is written before the call.
TEST_F(InputTest, KeysSetTheirStateBeforeTheCallbackAndSymbolsFrom256AreDropped) {
  input.RegisterFunctionKey(KeyA);
  PushKey(true, 'a');
  PushKey(true, 255);
  PushKey(true, 256);
  PushKey(true, 300);
  PushKey(false, 'a');
  input.Update();
  const std::vector<Call> expected = {
      {true, 'a', 0, 0, true, 1},
      {true, 255, 0, 0, true, 1},
      {false, 'a', 0, 0, false, 1},
  };
  EXPECT_EQ(g_calls, expected);
  EXPECT_FALSE(input.GetKeyState('a'));
  // No release was sent for 255, so it is still down after the pump.
  EXPECT_TRUE(input.GetKeyState(255));
  // 256 and 300 would alias 0 and 44 if truncated to a byte.
  EXPECT_FALSE(input.GetKeyState(0));
  EXPECT_FALSE(input.GetKeyState(44));
}

// A click that begins and ends between two pumps must not be lost: the callback sees both halves
// with their own positions, although the array shows the button up again afterwards.
TEST_F(InputTest, PressAndReleaseInOnePumpCallTwiceAndLeaveTheButtonUp) {
  input.RegisterFunctionMouse(MouseA);
  PushButton(true, SDL_BUTTON_LEFT, 100, 700);
  PushButton(false, SDL_BUTTON_LEFT, 101, 701);
  input.Update();
  const std::vector<Call> expected = {
      {true, 1, 100, 700, true, 1},
      {false, 1, 101, 701, false, 1},
  };
  EXPECT_EQ(g_calls, expected);
  EXPECT_FALSE(input.GetButtonState(1));

  // A press alone stays down across pumps.
  g_calls.clear();
  PushButton(true, SDL_BUTTON_RIGHT, 5, 6);
  input.Update();
  // The second pump finds an empty queue. It must neither release the button nor repeat the call.
  input.Update();
  EXPECT_TRUE(input.GetButtonState(3));
  EXPECT_EQ(g_calls.size(), 1u);
}

// 8 is the first number beyond the state array and 255 the largest an SDL event can carry.
TEST_F(InputTest, ButtonsOfEightOrMoreReachTheCallbackButHaveNoState) {
  input.RegisterFunctionMouse(MouseA);
  input.RegisterFunctionKey(KeyA);
  PushButton(true, 8, 1, 2);
  PushButton(true, 9, 3, 4);
  PushButton(true, 255, 5, 6);
  input.Update();
  const std::vector<Call> expected = {
      {true, 8, 1, 2, false, 1},
      {true, 9, 3, 4, false, 1},
      {true, 255, 5, 6, false, 1},
  };
  EXPECT_EQ(g_calls, expected);
  EXPECT_FALSE(AnyButtonDown(input));
  EXPECT_FALSE(input.GetButtonState(9));
  // The members behind the array are untouched.
  EXPECT_EQ(input.keyCallback, &KeyA);
  EXPECT_TRUE(input.keyCallbackSet);
  EXPECT_EQ(input.mouseCallback, &MouseA);
  EXPECT_TRUE(input.mouseCallbackSet);
}

// Key and button events alternate, so each kind shows its own switch: the presses go to receiver
// 1, the releases in the same pump to receiver 2.
TEST_F(InputTest, ACallbackThatRegistersOthersSendsTheRestOfThePumpToThem) {
  input.RegisterFunctionKey(KeySwitches);
  input.RegisterFunctionMouse(MouseSwitches);
  PushKey(true, 'x');
  PushButton(true, 1, 10, 20);
  PushKey(false, 'x');
  PushButton(false, 1, 10, 20);
  input.Update();
  const std::vector<Call> expected = {
      {true, 'x', 0, 0, true, 1},
      {true, 1, 10, 20, true, 1},
      {false, 'x', 0, 0, false, 2},
      {false, 1, 10, 20, false, 2},
  };
  EXPECT_EQ(g_calls, expected);
}

// The first button press is recorded and then unregisters both functions. The key and button
// events queued behind it leave no record but still change the state arrays.
TEST_F(InputTest, UnregisteringStopsTheCallbacksButNotTheState) {
  input.RegisterFunctionKey(KeyA);
  input.RegisterFunctionMouse(MouseStopsAll);
  PushButton(true, 1, 0, 0);
  PushKey(true, 'q');
  PushButton(true, 3, 0, 0);
  input.Update();
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_FALSE(input.keyCallbackSet);
  EXPECT_FALSE(input.mouseCallbackSet);
  EXPECT_TRUE(input.GetKeyState('q'));
  EXPECT_TRUE(input.GetButtonState(3));

  // Switched off callbacks, and a registered null function, call nothing.
  g_calls.clear();
  // UnRegisterAll removed the key function. It is registered again so that the silence below can
  // only come from callbacksEnabled.
  input.RegisterFunctionKey(KeyA);
  input.callbacksEnabled = false;
  PushKey(false, 'q');
  input.Update();
  EXPECT_FALSE(input.GetKeyState('q'));
  input.callbacksEnabled = true;
  // Callbacks are enabled again here, so only the null pointer keeps this release from being
  // called.
  input.RegisterFunctionMouse(nullptr);
  PushButton(false, 3, 0, 0);
  input.Update();
  EXPECT_FALSE(input.GetButtonState(3));
  EXPECT_TRUE(g_calls.empty());
}

// Each focus kind is lost and then regained, because active starts out true and a gain alone would
// prove nothing.
TEST_F(InputTest, QuitStaysSetAndActiveFollowsEveryFocusKind) {
  input.RegisterFunctionKey(KeyA);
  input.RegisterFunctionMouse(MouseA);
  struct Case {
    bool gain;
    Uint8 state;
  };
  const Case cases[] = {
      {false, SDL_APPMOUSEFOCUS}, {true, SDL_APPMOUSEFOCUS}, {false, SDL_APPINPUTFOCUS},
      {true, SDL_APPINPUTFOCUS},  {false, SDL_APPACTIVE},    {true, SDL_APPACTIVE},
  };
  for (const Case& c : cases) {
    PushActive(c.gain, c.state);
    // One pump per event, so that each change is seen by itself and not overwritten by the next.
    input.Update();
    EXPECT_EQ(input.active, c.gain) << int(c.state);
  }

  PushQuit();
  input.Update();
  EXPECT_TRUE(input.quit);
  // A pump without a new quit event must not clear the flag. The call list stays empty because
  // focus and quit events go to neither callback.
  input.Update();
  EXPECT_TRUE(input.quit);
  EXPECT_TRUE(g_calls.empty());
}
