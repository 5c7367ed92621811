// The story player: ".sty" files read word by word, the timeline of fades and slots, the image cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "menu_fixtures.h"
#include "screens/StoryPlayer.h"
#include "world/Campaign.h"

namespace {

struct ParsedStory {
  std::vector<CStoryElement> elements;
  std::vector<int32_t> music;
};

ParsedStory Parse(const std::string& text) {
  ParsedStory p;
  ReadStoryFile(text.data(), unsigned(text.size()), p.elements, p.music);
  return p;
}

TEST(StoryFile, KeywordsArgumentsAndTexts) {
  const ParsedStory p = Parse(
      "intro ADD_IMG 1 20 10.5 -20 300 200 pic.jpg\n"
      "ADD_TEXT 2 30 512 400 24 257 Hello  world\r\n"
      "add_img 1 2 3 4 5 6 lower.jpg MUSIC 3 MUSIC 9\n"
      "ADD_TEXT 0 1 0 0 18 -1\n");
  ASSERT_EQ(p.elements.size(), 3u);
  const CStoryElement& img = p.elements[0];
  EXPECT_EQ(img.isText, 0);
  EXPECT_FLOAT_EQ(img.start, 1.0f);
  EXPECT_FLOAT_EQ(img.end, 20.0f);
  EXPECT_FLOAT_EQ(img.x, 10.5f);
  EXPECT_FLOAT_EQ(img.y, -20.0f);
  EXPECT_FLOAT_EQ(img.w, 300.0f);
  EXPECT_FLOAT_EQ(img.h, 200.0f);
  EXPECT_STREQ(img.file, "pic.jpg");
  EXPECT_EQ(img.slot, -1);
  EXPECT_EQ(img.started + img.finished, 0);
  EXPECT_EQ(img.alpha, 0.0f);
  EXPECT_EQ(img.clock, 0.0f);

  const CStoryElement& text = p.elements[1];
  EXPECT_EQ(text.isText, 1);
  EXPECT_FLOAT_EQ(text.w, 24.0f);
  EXPECT_FLOAT_EQ(text.h, 24.0f);
  EXPECT_EQ(text.style, 1);                          // low 8 bits of 257
  EXPECT_STREQ(text.file, " Hello  world\r");        // the blank before it and the CR stay
  EXPECT_EQ(p.elements[2].style, 255);               // -1
  EXPECT_STREQ(p.elements[2].file, "");
  EXPECT_EQ(p.music, (std::vector<int32_t>{3, 9}));  // the player ignores 9
}

TEST(StoryFile, UnreadableNumberKeepsTheElementAndEndsTheReading) {
  const struct {
    const char* text;
    size_t count;
  } cases[] = {
      {"ADD_IMG 1 nan 3 4 5 6 a.jpg\nADD_IMG 1 2 3 4 5 6 b.jpg\n", 1},
      {"ADD_TEXT 1 2 3 4 0x10 1 hex\nADD_TEXT 1 2 3 4 5 1 next\n", 1},
      {"ADD_TEXT 1 2 3 4 5 1.5 float style\nADD_TEXT 1 2 3 4 5 1 next\n", 1},
      {"MUSIC inf\nADD_TEXT 1 2 3 4 5 1 after\n", 0},
      {"ADD_IMG 1 2 3", 1},  // the file ends inside the numbers
  };
  for (const auto& c : cases) {
    const ParsedStory p = Parse(c.text);
    ASSERT_EQ(p.elements.size(), c.count) << c.text;
    if (c.count == 0) continue;
    const CStoryElement& e = p.elements[0];
    EXPECT_FLOAT_EQ(e.start, 1.0f) << c.text;  // read before the bad number
    EXPECT_STREQ(e.file, "") << c.text;
    EXPECT_EQ(e.slot, -1) << c.text;
  }
  const ParsedStory nan = Parse("ADD_IMG 1 nan 3 4 5 6 a.jpg\n");
  EXPECT_EQ(nan.elements[0].end, 0.0f);
  EXPECT_EQ(nan.elements[0].x, 0.0f);
}

TEST(StoryFile, LongNamesAndTextsAreCutTo255) {
  const std::string name(400, 'n');
  const std::string line(300, 't');
  const ParsedStory p = Parse("ADD_IMG 0 1 0 0 1 1 " + name + "\nADD_TEXT 0 1 0 0 1 0 " + line + "\nADD_TEXT 0 1 0 0 1 0 x");
  ASSERT_EQ(p.elements.size(), 3u);
  EXPECT_EQ(std::strlen(p.elements[0].file), 255u);
  EXPECT_EQ(std::strlen(p.elements[1].file), 255u);
  EXPECT_STREQ(p.elements[2].file, " x");  // the last line needs no line feed
}

// Stands in for the texture manager: slots from 100 on, or -1 for names starting with "missing".
std::vector<std::string> g_loads;
int32_t RecordingLoader(const char* file, const char* pack) {
  g_loads.push_back(std::string(pack ? pack : "(disk)") + "|" + file);
  if (std::strncmp(file, "missing", 7) == 0) return -1;
  return int32_t(100 + g_loads.size());
}

class StoryPlayer : public ::testing::Test {
 protected:
  StoryPlayer() : world("story-player"), realLoader(storyImageLoader) {
    g_loads.clear();
    storyImageLoader = RecordingLoader;
    std::strcpy(campaign.packPath, "data/MyCampagnes/Test.dp3");
  }
  ~StoryPlayer() override { storyImageLoader = realLoader; }

  // The story of a text, loaded from disk.
  void LoadText(const std::string& text) {
    WriteFileBytes("test.sty", text);
    story.Reset();
    ASSERT_TRUE(story.Load("test.sty", nullptr));
  }
  // Frames of ms until the story is finished; the number of frames.
  int RunToEnd(float ms, int limit = 100000) {
    int frames = 0;
    while (!story.finished && frames < limit) {
      story.Update(ms);
      ++frames;
    }
    return frames;
  }

  GameWorld world;
  StoryImageLoader realLoader;
  CStory& story = campaign.story;
};

TEST_F(StoryPlayer, LoadsFromPackAndDiskAndPlaysItsMusic) {
  WriteMenuPack("story.dp3", {{"intro.sty", "MUSIC 0\nADD_TEXT 0 10 1 2 20 0 hi\nMUSIC 6\n"}});
  EXPECT_TRUE(story.Load("intro.sty", "story.dp3"));
  ASSERT_EQ(story.elements.size(), 1u);
  // MUSIC 0: all six tracks stopped, then the story track; MUSIC 6 is ignored.
  std::vector<SoundEvent> expected;
  for (int t = 0; t < 6; ++t) expected.push_back({false, musicTracks[t]});
  expected.push_back({true, musicTracks[MusicStory]});
  ASSERT_EQ(world.sounds.Events().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(world.sounds.Events()[i].play, expected[i].play);
    EXPECT_EQ(world.sounds.Events()[i].index, expected[i].index);
  }
  // Load appends: the caller starts from a reset story.
  WriteFileBytes("disk.sty", "ADD_IMG 0 10 1 2 3 4 a.jpg");
  EXPECT_TRUE(story.Load("disk.sty", nullptr));
  EXPECT_EQ(story.elements.size(), 2u);
  EXPECT_NE(world.GameLog().find("Loading story file (*.sty): (intro.sty)...\n  -> Checking contents...\ndone!\n\n"),
            std::string::npos);
}

TEST_F(StoryPlayer, MissingFileFailsAndPlaysAsAnEmptyStory) {
  story.finished = 1;
  EXPECT_FALSE(story.Load("nowhere.sty", nullptr));
  WriteMenuPack("story.dp3", {{"other.sty", "ADD_TEXT 0 10 1 2 20 0 hi"}});
  EXPECT_FALSE(story.Load("intro.sty", "story.dp3"));
  EXPECT_FALSE(story.Load("intro.sty", "nopack.dp3"));
  EXPECT_EQ(CountOf(world.GameLog(), "...\nERROR!\n"), 3u);
  EXPECT_EQ(story.finished, 0);
  story.Update(16.0f);  // no elements: finished in the first frame
  EXPECT_EQ(story.finished, 1);
}

TEST_F(StoryPlayer, ElementTimeline) {
  LoadText("ADD_TEXT 0 100 1 2 20 0 first\n");
  CStoryElement& e = story.elements[0];
  story.Update(16.0f);  // clock 0.4 passes the start: 0.1 x 16, not limited to 1 yet
  EXPECT_EQ(e.started, 1);
  EXPECT_FLOAT_EQ(e.alpha, 1.6f);
  story.Update(16.0f);
  EXPECT_FLOAT_EQ(e.alpha, 1.0f);
  int frames = 2;
  while (!(e.end < e.clock)) {
    story.Update(16.0f);
    ++frames;
  }
  EXPECT_NEAR(frames, 251, 1);  // 0.025 units per ms: 100 units take 4 s
  // Fading out: -0.005 x ms, then the fade-in step adds 0.0005 x ms back in the same frame.
  const float before = e.alpha;
  story.Update(16.0f);
  EXPECT_NEAR(e.alpha, before - 0.0045f * 16.0f, 1e-5f);
  while (!e.finished) story.Update(16.0f);
  EXPECT_EQ(story.finished, 0);  // one frame after the last element finished
  story.Update(16.0f);
  EXPECT_EQ(story.finished, 1);
}

TEST_F(StoryPlayer, MouseButtonsSpeedTheStoryUp) {
  const struct {
    bool left, right;
    int framesToEnd;  // 10 ms frames until the element's clock passes 100
  } cases[] = {{false, false, 401}, {true, false, 126}, {false, true, 51}, {true, true, 51}};
  for (const auto& c : cases) {
    LoadText("ADD_TEXT 0 100 1 2 20 0 x\n");
    engine.input->buttons[1] = c.left;
    engine.input->buttons[3] = c.right;
    int frames = 0;
    while (!(story.elements[0].end < story.elements[0].clock)) {
      story.Update(10.0f);
      ++frames;
    }
    EXPECT_NEAR(frames, c.framesToEnd, 1) << c.left << c.right;
    // With the right button a story of 100 units takes 0.5 s plus the fade-out.
    const int rest = RunToEnd(10.0f);
    EXPECT_GE(rest, 22);
    EXPECT_LE(rest, 25);
  }
}

TEST_F(StoryPlayer, EndBeforeStartIsNeverShown) {
  LoadText("ADD_IMG 10 5 0 0 64 64 a.jpg\nADD_TEXT 0 200 1 2 20 0 x\n");
  CStoryElement& e = story.elements[0];
  while (!e.finished) {
    story.Update(16.0f);
    EXPECT_EQ(e.started, 0);
    EXPECT_EQ(e.alpha, 0.0f);
  }
  EXPECT_LT(e.clock, 10.0f);
  EXPECT_TRUE(g_loads.empty());
}

TEST_F(StoryPlayer, TextsOfOneStartAppearTogether) {
  LoadText("ADD_TEXT 3 50 512 300 20 1 under\nADD_TEXT 3 50 512 300 20 1 over\n");
  while (!story.elements[0].started) {
    EXPECT_EQ(story.elements[1].started, 0);
    story.Update(16.0f);
  }
  EXPECT_EQ(story.elements[1].started, 1);
  EXPECT_EQ(story.elements[0].alpha, story.elements[1].alpha);
}

TEST_F(StoryPlayer, EightSlotsAtOnce) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += "ADD_IMG 0 10 0 0 64 64 img" + std::to_string(i) + ".jpg\n";
  text += "ADD_IMG 20 30 0 0 64 64 img8.jpg\n";  // after the first eight faded out
  LoadText(text);
  story.Update(16.0f);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(story.elements[size_t(i)].slot, i);
    EXPECT_EQ(story.slots[i], 100 + i + 1);
  }
  EXPECT_EQ(story.elements[8].started, 1);
  EXPECT_EQ(story.elements[8].slot, -1);  // no slot: invisible
  EXPECT_EQ(g_loads.size(), 8u);
  while (!story.elements[9].started) story.Update(16.0f);
  EXPECT_EQ(story.elements[9].slot, 0);  // the lowest free slot
  ASSERT_EQ(g_loads.size(), 9u);
  EXPECT_EQ(g_loads[8], "data/MyCampagnes/Test.dp3|img8.jpg");
}

TEST_F(StoryPlayer, ImagesAreLoadedOncePerRunFailuresToo) {
  LoadText(
      "ADD_IMG 0 5 0 0 64 64 a.jpg\nADD_IMG 0 5 0 0 64 64 missing.jpg\n"
      "ADD_IMG 10 15 0 0 64 64 a.jpg\nADD_IMG 10 15 0 0 64 64 missing.jpg\n");
  RunToEnd(16.0f);
  EXPECT_EQ(g_loads, (std::vector<std::string>{"data/MyCampagnes/Test.dp3|a.jpg", "data/MyCampagnes/Test.dp3|missing.jpg"}));
  EXPECT_EQ(CountOf(world.GameLog(), "Error: Cannot find story image 'missing.jpg'!\n"), 2u);
  EXPECT_EQ(story.elements[1].slot, -1);
  for (int32_t s : story.slots) EXPECT_EQ(s, -1);  // every slot free again at the end

  // Thirty stories over the same images, ended early or played out: no new loads.
  for (int i = 0; i < 30; ++i) {
    LoadText("ADD_IMG 0 5 0 0 64 64 a.jpg\nADD_IMG 0 5 0 0 64 64 b.jpg\nADD_IMG 0 5 0 0 64 64 missing.jpg\n");
    if (i % 2) RunToEnd(16.0f);
    else story.Update(16.0f);  // then left as with ESC
  }
  EXPECT_EQ(g_loads.size(), 3u);
  // The same file of another pack is another image.
  std::strcpy(campaign.packPath, "data/MyCampagnes/Other.dp3");
  LoadText("ADD_IMG 0 5 0 0 64 64 a.jpg\n");
  story.Update(16.0f);
  EXPECT_EQ(g_loads.back(), "data/MyCampagnes/Other.dp3|a.jpg");
}

}  // namespace
