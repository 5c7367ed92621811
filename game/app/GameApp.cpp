// The program's spine: start-up, one pass of the main loop and shut-down.
#include "app/GameApp.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <string>

#include "BuildConfig.h"
#include "DaxAudio.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxTimer.h"
#include "DaxVideo.h"
#include "GameRandom.h"
#include "app/GLExtensions.h"
#include "app/GameInit.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/ScreenStates.h"
#include "win32.h"

// Runs the program from engine start to exit code. RunGame calls GameStartUp, repeats GameLoopPass
// until quitRequested is set and ends with GameShutDown; a failed start-up returns 1 and skips
// both. The start-up order matters: settings are read before the window and the multitexture check
// that depend on them, GL calls wait for the window, and the crypter's password is set before the
// HUD and game images load. Each active pass turns input into shared mouse positions and then
// draws the screen chosen by screenState.
CDaxCore engine;
bool abnormalEnd = false;

namespace {

SwapObserver g_swapObserver = nullptr;

// SDL_FULLSCREEN | SDL_DOUBLEBUF | SDL_OPENGLBLIT | SDL_HWSURFACE
const unsigned int kWindowFlags = 0xC000000Bu;

// A failed start-up: one clear line on standard error and in the game log. Nothing is torn down
// and nothing is written besides the logs.
bool StartUpFailed(const std::string& reason) {
  const std::string line = "Bulwark 3 cannot start: " + reason + ".";
  std::fprintf(stderr, "%s\n", line.c_str());
  engine.gameLog << "\nERROR: " << line.c_str() << "\n";
  return false;
}

}  // namespace

void SetSwapObserver(SwapObserver observer) { g_swapObserver = observer; }

void SwapGameBuffers() {
  // The observer runs before the swap, while the finished frame is still in the back buffer.
  if (g_swapObserver) g_swapObserver();
  SDL_GL_SwapBuffers();
}

bool GameStartUp() {
  quitRequested = false;
  abnormalEnd = false;
  if (!engine.Init()) return StartUpFailed("the engine could not start (see logEngine.txt)");
  GameSeedRandom(GetTickCount());

  CDaxLog& log = engine.gameLog;
  log << "Launching Bulwark 3\n\n Reading config file...";
  LoadConfig();
  log << "done!\n\n";

  if (!engine.video->CreateWindowGL(1024, 768, 32, kWindowFlags, "Bulwark 3", true))
    return StartUpFailed("no OpenGL window could be opened");
  engine.video->InitGL();
  engine.video->InitExtensions();
  // With multitexturing switched off in the settings the check is skipped and the entry points
  // stay null.
  if (gameConfig.multitexturing && !CheckMultitexture())
    return StartUpFailed("the graphics driver offers no multitexturing");

  glDisable(GL_DEPTH_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Puts a black frame on the screen before the long loading steps begin.
  SwapGameBuffers();

  log << "Hiding cursor and seeding randomizer...\n";
  SDL_ShowCursor(0);
  GameSeedRandom(GetTickCount());
  engine.texMan->SetNumberOfTextures(256);
  engine.audio->SetNumberOfChannels(48, 48, 12);
  engine.crypter.SetPassword(BK3_PACK_PHRASE);

  log << "Initializing HUD...\n";
  if (!hud.Init()) {
    log << "ERROR!";
    return StartUpFailed("the HUD images cannot be loaded from data/Graphics.dp3");
  }
  log << "Initializing Game";
  if (!InitGame()) return StartUpFailed(initGameFailure);

  screenState = ScreenState::MainMenu;
  log << "\n\nEntering main loop...\n\n";
  // Drops a request raised during loading, so the main loop starts with the flag clear.
  quitRequested = false;
  return true;
}

void GameLoopPass() {
  CDaxInput* input = engine.input;
  if (!input->active) {
    // The pause is not handed to the world: the time of an inactive pass is read and dropped.
    input->Update();
    engine.timer->GetElapsedSeconds();
    SDL_Delay(10);
    return;
  }
  input->Update();
  if (input->quit) quitRequested = true;
  const POINT pos = input->GetMousePos();
  mouseScreen = CVector2(float(pos.x), float(pos.y));
  // Takes the scroll offset back out: with an offset of (-512, -768), screen point (100, 100) is
  // map point (612, 868).
  mouseMap = CVector2(mouseScreen.x - scrollOffset.x, mouseScreen.y - scrollOffset.y);
  // Seconds become milliseconds, the unit passed to DispatchScreen and FadeStep: 0.016 s gives 16.
  const float ms = engine.timer->GetElapsedSeconds() * 1000.0f;
  if (screenState != ScreenState::Fade)
    DispatchScreen(screenState, ms);
  else
    FadeStep(ms);
  SwapGameBuffers();
  engine.timer->AddFrame();
}

int GameShutDown() {
  CDaxLog& log = engine.gameLog;
  log << "Uninitializing Game specific stuff...\n";
  UnInitGame();
  log << "Uninitializing HUD...\n";
  hud.ClearMessages();
  log << "Uninitializing CORE...\n";
  engine.UnInit();
  // Teardown is the same either way; only the exit code tells an abnormal end from a normal one.
  return abnormalEnd ? 1 : 0;
}

int RunGame() {
  if (!GameStartUp()) return 1;
  do {
    GameLoopPass();
  } while (!quitRequested);
  return GameShutDown();
}
