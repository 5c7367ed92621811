// The video object without a display: a window that cannot open, and no window handle.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "DaxVideo.h"

TEST(Video, AWindowThatCannotOpenFailsAfterStoringItsMode) {
  LogOnlyCore core("video-fail");
  CDaxVideo video{};
  ASSERT_TRUE(video.Init());
  char caption[] = "Bulwark 3";
  // The dummy driver has no OpenGL: no surface, and the projection calls run without a context.
  EXPECT_FALSE(video.CreateWindowGL(1024, 768, 32, 0xC000000Bu, caption, true));
  EXPECT_EQ(video.screen, nullptr);
  EXPECT_EQ(video.width, 1024);
  EXPECT_EQ(video.height, 768);
  EXPECT_EQ(video.bpp, 32);
  EXPECT_EQ(video.flags, 0xC000000Bu);
  EXPECT_EQ(video.caption, caption);
  EXPECT_TRUE(video.ortho2D);

  EXPECT_EQ(video.GetWindowHandle(), nullptr);
  EXPECT_EQ(core.EngineLog(),
            "\n   -> Initializing SDL:  SDL_Init(SDL_INIT_VIDEO)..."
            "done!\n   -> Setting SDL exit function:  atexit(SDL_Quit)..."
            "done!\n   -> Leaving Init-function (return value TRUE)\n"
            "ERROR: Failed to recieve window handle!\n");
}
