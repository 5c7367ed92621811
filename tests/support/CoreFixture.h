// A core with only its logs and cipher set up, for tests of engine parts that log.
#pragma once

#include <string>

#include "DaxCore.h"
#include "TestSupport.h"

// Runs in a scratch directory; g_core points at a zeroed core whose engine log is "logEngine.txt".
class LogOnlyCore {
 public:
  explicit LogOnlyCore(const std::string& name) : dir(name) {
    core.engineLog.Init("logEngine.txt");
    core.gameLog.Init("logGame.txt");
    g_core = &core;
  }
  std::string EngineLog() const { return ReadFileBytes(dir.Path("logEngine.txt")); }

  ScratchDir dir;
  CDaxCore core{};
};
