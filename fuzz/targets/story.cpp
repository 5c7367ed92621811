// Story files (".sty"): read from disk into the story player, then played for a while.
#include "DaxInput.h"
#include "FuzzSupport.h"
#include "app/GameApp.h"
#include "screens/StoryPlayer.h"
#include "world/Campaign.h"

namespace {
int32_t NoImage(const char*, const char*) { return -1; }  // images have targets of their own
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CDaxInput input;
  if (!engine.input) {
    input.Init();
    engine.input = &input;
  }
  storyImageLoader = NoImage;
  CStory& story = campaign.story;
  story.Reset();
  if (story.Load(FuzzFile("input.sty", data, size), nullptr))
    for (int frame = 0; frame < 64 && !story.finished; ++frame) story.Update(250.0f);
  story.Reset();
  story.images.clear();
  return 0;
}
