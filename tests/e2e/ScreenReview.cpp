// bk3review: drives the real game through scripted chains of screens and writes a PNG of each
// screen they reach into the output folder (build/review/ under scripts/test), for a person to look at.
// Each chain runs in a process of its own, on a fresh run folder.
//
// To add a screen: append a step to a chain below (or a new chain): drive with the FrameDriver API,
// then shot("NN-name") saves the last frame as NN-name.png.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "FrameDriver.h"

namespace {

typedef std::function<void(const std::string&)> Shot;

struct ReviewChain {
  const char* name;
  // False when the chain could not reach its screens.
  bool (*run)(FrameDriver& driver, const Shot& shot, const Shot& shotStartUp);
};

// Start-up: the loading bar half way, then the main menu.
bool StartUpChain(FrameDriver& d, const Shot& shot, const Shot& shotStartUp) {
  if (!d.StartUp()) return false;
  shotStartUp("00-loading-bar");
  d.MoveMouse(600, 500);
  d.RunFrames(30, 16.0f);
  shot("01-main-menu");
  return true;
}

const ReviewChain kChains[] = {
    {"startup", StartUpChain},
};

int RunChain(const ReviewChain& chain, const std::string& out) {
  FrameDriver driver(std::string("review-") + chain.name);
  bool saved = true;
  const Shot shot = [&](const std::string& name) {
    saved = driver.Screenshot(out + "/" + name + ".png") && saved;
  };
  // The start-up frame whose bar is nearest to half way.
  const Shot shotStartUp = [&](const std::string& name) {
    const auto& frames = driver.StartUpFrames();
    saved = !frames.empty() && frames[frames.size() / 2].SavePng(out + "/" + name + ".png") && saved;
  };
  const bool reached = chain.run(driver, shot, shotStartUp);
  driver.ShutDown();
  if (!reached) std::fprintf(stderr, "bk3review: chain '%s' did not reach its screens\n", chain.name);
  return reached && saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = BuildDir() + "/review";
  const char* only = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0) only = argv[++i];
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  mkdir(out.c_str(), 0755);
  int failures = 0;
  for (const ReviewChain& chain : kChains) {
    if (only && std::strcmp(only, chain.name) != 0) continue;
    const pid_t child = fork();
    if (child == 0) _exit(RunChain(chain, out));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  std::printf("bk3review: pictures in %s, %d chain(s) failed\n", out.c_str(), failures);
  return failures ? 1 : 0;
}
