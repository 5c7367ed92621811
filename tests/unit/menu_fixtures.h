// Shared set-up of the menu, selection, operation-map and story tests: packs in the scratch
// directory's campaign folder, and clicks at a screen position.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "BuildConfig.h"
#include "DaxCallbacks.h"
#include "DaxInput.h"
#include "PackFiles.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "screens/ScreenStates.h"

// Writes a pack of the given files, enciphered with the game's phrase or (phrase null) plain, with
// the campaign folder made first.
inline void WriteMenuPack(const std::string& pack, const PackFiles& files, const char* phrase = BK3_PACK_PHRASE) {
  mkdir("data", 0755);
  mkdir("data/MyCampagnes", 0755);
  std::string error;
  ASSERT_TRUE(WritePackFiles(pack, files, phrase, &error)) << error;
}

// A left press with the mouse where the main loop read it.
inline void PressAt(MouseCallback callback, float x, float y, unsigned int button = 1) {
  mouseScreen = CVector2(x, y);
  callback(true, button, int(x), int(y));
}

// The mouse callback registered now (null for none).
inline MouseCallback RegisteredMouse() {
  return engine.input->mouseCallbackSet ? engine.input->mouseCallback : nullptr;
}
inline KeyCallback RegisteredKey() { return engine.input->keyCallbackSet ? engine.input->keyCallback : nullptr; }

inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
