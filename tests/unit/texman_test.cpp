// Texture slots without a GL context: slot rules, loader choice by name, failed reads, log texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "BuildConfig.h"
#include "PackWriter.h"
#include "TexCore.h"

TEST(TexMan, InitAndSlotArraysWriteTheirLogLines) {
  TexCore t("texman-log", 256);
  EXPECT_EQ(t.EngineLog(),
            "\n   -> Initializing DevIL:  ilInit() and iluInit()..."
            "done!\n   -> Leaving Init-function (return value TRUE)\n"
            "\n   -> Creating arrays:  Allocating memory for 256 slots..."
            "done!\n   -> Setting variables:  FALSE..."
            "done!\n   -> Leaving Init-function (return value TRUE)\n");
  EXPECT_EQ(t.tex.capacity, 256u);
  EXPECT_EQ(t.tex.count, 0u);
  EXPECT_EQ(t.tex.last, 0u);
}

// The loader is chosen by the first of ".bmp", ".tga", ".jpg", ".dds" found in the name, case-sensitively;
// every add takes the next slot from 1, whether it loads or not.
TEST(TexMan, LoaderChoiceAndFailedAddsUseTheirSlots) {
  TexCore t("texman-names", 256);
  BoxRecorder boxes;
  struct Case {
    const char* file;
    const char* box;
    const char* logged;  // null: no log line
  };
  const Case cases[] = {
      {"pic.png", "Cannot load pic.png. This format is not supported.", nullptr},
      {"pic.TGA", "Cannot load pic.TGA. This format is not supported.", nullptr},
      {"pic.jpeg", "Cannot load pic.jpeg. This format is not supported.", nullptr},
      {"gone.tga.bmp", "Cannot load gone.tga.bmp. Failure (1).", "Error in CDaxTexMan::LoadTextureBMP:   "},
      {"gone.bmp.tga", "Cannot load gone.bmp.tga. Failure (1).", "Error in CDaxTexMan::LoadTextureBMP:   "},
      {"gone.tga", "Cannot load gone.tga. Failure (1).", "Error in CDaxTexMan::LoadTextureTGA:   "},
      {"gone.jpg.dds", "Cannot load gone.jpg.dds. Failure (1).", "Error in CDaxTexMan::LoadTextureJPG:   "},
      {"gone.dds", "Cannot load gone.dds. Failure (1).", "Error in CDaxTexMan::LoadTextureDDS:   "},
  };
  unsigned int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    boxes.Clear();
    const std::string logBefore = t.EngineLog();
    EXPECT_EQ(t.tex.Add(c.file, false, nullptr), -1);
    ++slot;
    EXPECT_EQ(t.tex.last, slot);
    EXPECT_TRUE(t.tex.used[slot]);
    EXPECT_EQ(t.tex.ids[slot], 0u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(t.EngineLog(), logBefore + (c.logged ? std::string(c.logged) + c.box : ""));
  }
  EXPECT_EQ(t.tex.count, slot);
  EXPECT_FALSE(t.tex.used[0]);
}

TEST(TexMan, LongNamesAreCutIn255CharacterMessages) {
  TexCore t("texman-long", 4);
  BoxRecorder boxes;
  const std::string name = std::string(300, 'n') + ".png";
  EXPECT_EQ(t.tex.Add(name.c_str(), false, nullptr), -1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Cannot load " + std::string(243, 'n'));
}

// At most capacity - 1 slots are handed out; with no slots at all the manager is full.
TEST(TexMan, FullAtCapacityMinusOneAndAtCapacityZero) {
  struct Case {
    unsigned int slots;  // 0: SetNumberOfTextures never called
    bool setZero;        // SetNumberOfTextures(0)
    unsigned int fits;
  };
  const Case cases[] = {{256, false, 255}, {2, false, 1}, {1, false, 0}, {0, false, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    TexCore t("texman-full", c.slots);
    if (c.setZero) {
      EXPECT_TRUE(t.tex.SetNumberOfTextures(0));
    }
    BoxRecorder boxes;
    for (unsigned int i = 1; i <= c.fits; ++i) {
      EXPECT_EQ(t.tex.Add("x.png", false, nullptr), -1);
      EXPECT_EQ(t.tex.last, i);
    }
    boxes.Clear();
    EXPECT_EQ(t.tex.Add("x.png", false, nullptr), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Cannot load texture: The array is full.");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(t.tex.last, c.fits);
    EXPECT_EQ(t.tex.count, c.fits);
  }
}

// Slot -1 (a failed add) and slots out of range do nothing; a slot is removed once.
TEST(TexMan, BadSlotsAndRepeatedRemovalAreHarmless) {
  TexCore t("texman-bad-slots", 4);
  BoxRecorder boxes;
  ASSERT_EQ(t.tex.Add("a.png", false, nullptr), -1);
  const unsigned int minusOne = static_cast<unsigned int>(-1);
  for (unsigned int slot : {minusOne, 4u, 1000u, 0u, 1u}) {
    EXPECT_EQ(t.tex.GetTexID(slot), 0);
    t.tex.RemoveTexture(slot);
    t.tex.RemoveTexture(slot);
  }
  EXPECT_FALSE(t.tex.used[1]);
  EXPECT_EQ(t.tex.count, 1u);
  EXPECT_EQ(t.tex.last, 1u);
  t.tex.UnInit();
  t.tex.UnInit();
  EXPECT_EQ(t.tex.GetTexID(1), 0);
  t.tex.RemoveTexture(1);
  EXPECT_EQ(t.tex.Add("b.png", false, nullptr), -1);
}

// A file that cannot be read from its pack fails the load; the pack's previous file is not decoded.
TEST(TexMan, FailedPackReadFailsTheLoad) {
  TexCore t("texman-pack", 8);
  TestImage img{2, 2, {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}};
  WriteFileBytes("good.bmp", BmpBytes(img));
  std::string error;
  ASSERT_TRUE(WritePack("pics.dp3", {{"good.bmp", "good.bmp"}}, BK3_PACK_PHRASE, &error)) << error;
  t.core.crypter.SetPassword(BK3_PACK_PHRASE);
  ASSERT_TRUE(t.pack.LoadPackFile("pics.dp3"));
  ASSERT_TRUE(t.pack.LoadFileFromPack("good.bmp"));

  BoxRecorder boxes;
  EXPECT_EQ(t.tex.Add("gone.bmp", false, "pics.dp3"), -1);
  EXPECT_EQ(t.tex.Add("good.bmp", false, "nowhere.dp3"), -1);
  EXPECT_EQ(t.tex.last, 2u);
  const std::string log = t.EngineLog();
  EXPECT_NE(log.find("Error in CDaxTexMan::LoadTextureBMP:   Cannot load gone.bmp. Failure (1)."), std::string::npos);
  EXPECT_NE(log.find("Error in CDaxTexMan::LoadTextureBMP:   Cannot load good.bmp. Failure (1)."), std::string::npos);
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes().back().text, "Cannot load good.bmp. Failure (1).");
}

// Only regular files are read from disk: a directory fails, and so does a pipe, without waiting for data.
TEST(TexMan, NonRegularFilesFailToLoad) {
  TexCore t("texman-special", 8);
  BoxRecorder boxes;
  ASSERT_EQ(mkdir("dir.bmp", 0755), 0);
  ASSERT_EQ(mkfifo("pipe.tga", 0644), 0);
  EXPECT_EQ(t.tex.Add("dir.bmp", false, nullptr), -1);
  EXPECT_EQ(t.tex.Add("pipe.tga", false, nullptr), -1);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].text, "Cannot load pipe.tga. Failure (1).");
  EXPECT_EQ(t.tex.last, 2u);
}
