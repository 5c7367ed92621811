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

// Deletes one engine object and clears its pointer; safe when it was never created.
template <typename T>
void Release(T*& object) {
  if (!object) return;
  object->UnInit();
  delete object;
  object = nullptr;
}

}  // namespace

bool CDaxCore::Init() {
  engineLog.Init("logEngine.txt");
  engineLog << "This is the DaxEngine log file" << "\n";
  engineLog << "This engine's build number is " << 0 << "." << 0 << "." << 2 << 24 << "\n\n";

  verbose = false;
  gameLog.Init("logGame.txt");
  g_core = this;

  engineLog << " -> Initializing SDL and OpenGL...";
  video = new CDaxVideo();
  if (!video->Init()) {
    engineLog << "FAILURE!\n\n";
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << " -> Initializing InputHandler...";
  input = new CDaxInput();
  if (!input->Init()) {
    engineLog << "FAILURE!\n\n";
    video->UnInit();
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << " -> Initializing Crypter...";
  crypter.SetPassword(nullptr);
  engineLog << "done!\n\n";

  engineLog << " -> Initializing Texture manager...";
  texMan = new CDaxTexMan();
  if (!texMan->Init()) {
    engineLog << "FAILURE!\n\n";
    video->UnInit();
    input->UnInit();
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << " -> Initializing Audio manager...";
  audio = new CDaxAudio();
  if (!audio->Init()) {
    engineLog << "FAILURE!\n\n";
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << " -> Initializing Timer...";
  timer = new CDaxTimer();
  if (!timer->Init()) {
    engineLog << "FAILURE!\n\n";
    audio->UnInit();
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << " -> Initializing Pack manager...";
  packMan = new CDaxPackMan();
  if (!packMan->Init()) {
    engineLog << "FAILURE!\n\n";
    audio->UnInit();
    video->UnInit();
    input->UnInit();
    texMan->UnInit();
    timer->UnInit();
    return false;
  }
  engineLog << "done!\n\n";

  engineLog << "\nEngine setup is done. Game loop messages start here:\n" << kRule << "\n\n";
  return true;
}

bool CDaxCore::UnInit() {
  engineLog << "\n\n" << kRule << "\n" << "Game loop messages end here. Engine deinitialization starts here:\n\n";

  engineLog << "\n\n <- Deinitializing Pack manager...";
  Release(packMan);
  engineLog << "done!\n";
  engineLog << "\n\n <- Deinitializing Timer...";
  Release(timer);
  engineLog << "done!\n";
  engineLog << "\n\n <- Deinitializing Audio manager...";
  Release(audio);
  engineLog << "done!\n";
  engineLog << "\n\n <- Deinitializing Texture manager...";
  Release(texMan);
  engineLog << "done!\n";
  engineLog << "\n\n <- Deinitializing InputHandler...";
  Release(input);
  engineLog << "done!\n";
  engineLog << "\n <- Deinitializing SDL and OpenGL...";
  Release(video);
  engineLog << "done!\n";

  engineLog << " <- Deinitializing Log...";
  engineLog.UnInit();
  gameLog.UnInit();
  return true;
}
