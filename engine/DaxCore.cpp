// Engine start-up and shut-down.
#include "DaxCore.h"

#include "DaxAudio.h"
#include "DaxInput.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "DaxTimer.h"
#include "DaxVideo.h"

CDaxCore* g_core = nullptr;

namespace {

const char kRule[] = "-----------------------------------------------------------------------------";
static_assert(sizeof kRule - 1 == 77, "the log's rule is 77 minus signs");

// One start-up step: its text, the object created into its member and started, then "done!" or
// "FAILURE!". A failed object stays allocated until UnInit.
template <typename T>
bool Start(CDaxLog& log, const char* text, T*& object) {
  log << text;
  object = new T();
  if (!object->Init()) {
    log << "FAILURE!\n\n";
    return false;
  }
  log << "done!\n\n";
  return true;
}

// One shut-down step: its text, the object stopped and deleted (when it was created), "done!".
template <typename T>
void Stop(CDaxLog& log, const char* text, T*& object) {
  log << text;
  if (object) {
    object->UnInit();
    delete object;
    object = nullptr;
  }
  log << "done!\n";
}

}  // namespace

bool CDaxCore::Init() {
  engineLog.Init("logEngine.txt");
  engineLog << "This is the DaxEngine log file" << "\n";
  engineLog << "This engine's build number is " << 0 << "." << 0 << "." << 2 << 24 << "\n\n";

  verbose = false;
  gameLog.Init("logGame.txt");
  g_core = this;

  // A failed step stops what started before it, in each step's own order.
  if (!Start(engineLog, " -> Initializing SDL and OpenGL...", video)) return false;
  if (!Start(engineLog, " -> Initializing InputHandler...", input)) {
    video->UnInit();
    return false;
  }

  engineLog << " -> Initializing Crypter...";
  crypter.SetPassword(nullptr);
  engineLog << "done!\n\n";

  if (!Start(engineLog, " -> Initializing Texture manager...", texMan)) {
    video->UnInit();
    input->UnInit();
    return false;
  }
  if (!Start(engineLog, " -> Initializing Audio manager...", audio)) {
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    return false;
  }
  if (!Start(engineLog, " -> Initializing Timer...", timer)) {
    audio->UnInit();
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    return false;
  }
  if (!Start(engineLog, " -> Initializing Pack manager...", packMan)) {
    audio->UnInit();
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    timer->UnInit();
    return false;
  }

  engineLog << "\nEngine setup is done. Game loop messages start here:\n" << kRule << "\n\n";
  return true;
}

bool CDaxCore::UnInit() {
  engineLog << "\n\n" << kRule << "\n" << "Game loop messages end here. Engine deinitialization starts here:\n\n";

  Stop(engineLog, "\n\n <- Deinitializing Pack manager...", packMan);
  Stop(engineLog, "\n\n <- Deinitializing Timer...", timer);
  Stop(engineLog, "\n\n <- Deinitializing Audio manager...", audio);
  Stop(engineLog, "\n\n <- Deinitializing Texture manager...", texMan);
  Stop(engineLog, "\n\n <- Deinitializing InputHandler...", input);
  Stop(engineLog, "\n <- Deinitializing SDL and OpenGL...", video);

  engineLog << " <- Deinitializing Log...";
  engineLog.UnInit();
  gameLog.UnInit();
  return true;
}
