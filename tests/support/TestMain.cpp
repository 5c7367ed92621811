// Test entry point: headless defaults for SDL before any test runs (a test may still override them).
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef BK3_NO_DISPLAY
  setenv("SDL_VIDEODRIVER", "dummy", 0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
