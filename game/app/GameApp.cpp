// The program's spine: start-up, one pass of the main loop and shut-down.
#include "app/GameApp.h"

#include <SDL.h>

CDaxCore engine;
bool abnormalEnd = false;

namespace {
SwapObserver g_swapObserver = nullptr;
}

void SetSwapObserver(SwapObserver observer) { g_swapObserver = observer; }

void SwapGameBuffers() {
  if (g_swapObserver) g_swapObserver();
  SDL_GL_SwapBuffers();
}

bool GameStartUp() { return false; }  // not built yet

void GameLoopPass() {}  // not built yet

int GameShutDown() { return 0; }  // not built yet

int RunGame() { return GameStartUp() ? GameShutDown() : 1; }  // not built yet
