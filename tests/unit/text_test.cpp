// Font measurement and font-width files, without a GL context.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BuildConfig.h"
#include "DaxText.h"
#include "PackWriter.h"
#include "TexCore.h"

namespace {

// The bytes of a width table whose pairs are (left, right) for codes 0, 1, ...
std::string WidthBytes(float left, float right, int codes) {
  // Each pair takes 8 bytes, so the number of codes alone sets the file size: 300 codes give 2400
  // bytes, more than the 2048 that a table of 256 pairs holds.
  std::string out;
  for (int c = 0; c < codes; ++c) {
    out.append(reinterpret_cast<const char*>(&left), 4);
    out.append(reinterpret_cast<const char*>(&right), 4);
  }
  return out;
}

// Puts marker values in the whole table before a load. They must differ from the values in the
// test's files, or an entry the loader skipped would look like one it wrote.
void FillTrims(CDaxText& font, float left, float right) {
  for (auto& pair : font.trim) {
    pair[0] = left;
    pair[1] = right;
  }
}

}  // namespace

// A glyph's width is (1 - 16 x (left + right)) x size, as trims are fractions of a sheet 16 cells
// wide. The factor 1.2 is applied to the sum.
TEST(Text, StringWidthSumsTrimmedGlyphsAndWidensOnce) {
  CDaxText font{};
  EXPECT_FLOAT_EQ(font.GetStringWidth("abcd", 10.0f), 48.0f);  // all trims 0: 1.2 x n x size
  EXPECT_EQ(font.GetStringWidth("", 10.0f), 0.0f);
  EXPECT_EQ(font.GetStringWidth(static_cast<const char*>(nullptr), 10.0f), 0.0f);

  font.trim['a'][0] = 0.01f;
  font.trim['a'][1] = 0.005f;
  font.trim[0xE4][1] = 0.03125f;  // half a cell; codes above 127 index the table as unsigned
  // With size 20 an 'a' is 0.76 x 20 = 15.2 wide and code 0xE4 is 0.5 x 20 = 10, so the text
  // measures (30.4 + 10) x 1.2 = 48.48.
  const double a = (1.0 - 0.015 * 16) * 20;
  EXPECT_NEAR(font.GetStringWidth("aa\xE4", 20.0f), (2 * a + 10.0) * 1.2, 1e-4);

  // A glyph's width is rounded to float once, not after each of its operations.
  font.trim['b'][0] = 9.29999987e-06f;
  font.trim['b'][1] = 0.00130210002f;
  // The comparison is exact on purpose: an extra rounding step changes only the last bits, which a
  // tolerance would hide.
  EXPECT_EQ(font.GetStringWidth("b", 19.0f), 22.3216019f);
}

// Numbers are measured as the texts they print as.
TEST(Text, NumberWidthsAreTheWidthsOfTheirTexts) {
  CDaxText font{};
  // Every code gets its own trim, so a wrong character changes the width. With equal trims only
  // the length of the text would count.
  for (int c = 0; c < 256; ++c) font.trim[c][0] = float(c) * 1e-5f;
  EXPECT_EQ(font.GetStringWidth(1.0f, 16.0f), font.GetStringWidth("1.", 16.0f));
  // The expected text has a three-digit exponent, and the digit count matters because each
  // character adds its width.
  EXPECT_EQ(font.GetStringWidth(0.05f, 16.0f), font.GetStringWidth("5.0000001e-002", 16.0f));
  EXPECT_EQ(font.GetStringWidth(-12, 16.0f), font.GetStringWidth("-12", 16.0f));
  // This value is above the largest int, so it needs the unsigned overload; taken as an int it
  // would print as -294967296.
  EXPECT_EQ(font.GetStringWidth(4000000000u, 16.0f), font.GetStringWidth("4000000000", 16.0f));
}

// A file shorter than the table fills its front only; a longer one is read up to the table's size.
TEST(Text, WidthFilesFromDiskAndPack) {
  TexCore t("text-widths", 4);
  WriteFileBytes("short.fwf", WidthBytes(0.001f, 0.002f, 125));  // 1000 bytes: codes 0 to 124
  WriteFileBytes("long.fwf", WidthBytes(0.003f, 0.004f, 300));
  ASSERT_EQ(ReadFileBytes("short.fwf").size(), 1000u);
  std::string error;
  ASSERT_TRUE(WritePack("fonts.dp3", {{"short.fwf", "short.fwf"}, {"long.fwf", "long.fwf"}}, BK3_PACK_PHRASE, &error))
      << error;
  t.core.crypter.SetPassword(BK3_PACK_PHRASE);

  struct Case {
    const char* file;
    const char* pack;
    float left, right;
    int filled;
  };
  const Case cases[] = {{"short.fwf", nullptr, 0.001f, 0.002f, 125},
                        {"short.fwf", "fonts.dp3", 0.001f, 0.002f, 125},
                        {"long.fwf", nullptr, 0.003f, 0.004f, 256},
                        {"long.fwf", "fonts.dp3", 0.003f, 0.004f, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.pack ? " in pack" : " on disk"));
    CDaxText font{};
    // The markers 0.5 and 0.25 occur in neither file, so the loop below can tell exactly where
    // filling stopped: after code 124 for the short file, after 255 for the long one.
    FillTrims(font, 0.5f, 0.25f);
    EXPECT_TRUE(font.LoadFontWidthFile(c.file, c.pack));
    for (int code = 0; code < 256; ++code) {
      const bool filled = code < c.filled;
      ASSERT_EQ(font.trim[code][0], filled ? c.left : 0.5f) << code;
      ASSERT_EQ(font.trim[code][1], filled ? c.right : 0.25f) << code;
    }
  }
}

TEST(Text, MissingWidthFileFailsWithBoxAndLogLine) {
  TexCore t("text-missing", 4);
  WriteFileBytes("std.fwf", WidthBytes(0.001f, 0.002f, 256));
  std::string error;
  ASSERT_TRUE(WritePack("fonts.dp3", {{"std.fwf", "std.fwf"}}, BK3_PACK_PHRASE, &error)) << error;
  t.core.crypter.SetPassword(BK3_PACK_PHRASE);
  ASSERT_TRUE(t.pack.LoadPackFile("fonts.dp3"));
  ASSERT_TRUE(t.pack.LoadFileFromPack("std.fwf"));  // the pack's current file must not be taken instead

  struct Case {
    const char* file;
    const char* pack;
    const char* text;
  };
  // The name "." is a directory, which exists but cannot be read as a width file. Its message ends
  // in two dots, the name and then the full stop.
  const Case cases[] = {{"gone.fwf", nullptr, "Error: CDaxText: Cannot load gone.fwf."},
                        {".", nullptr, "Error: CDaxText: Cannot load .."},
                        {"gone.fwf", "fonts.dp3", "Error: CDaxText: Cannot load gone.fwf from pack fonts.dp3."},
                        {"std.fwf", "nowhere.dp3", "Error: CDaxText: Cannot load std.fwf from pack nowhere.dp3."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CDaxText font{};
    FillTrims(font, 0.5f, 0.25f);
    BoxRecorder boxes;
    const std::string logBefore = t.EngineLog();
    EXPECT_FALSE(font.LoadFontWidthFile(c.file, c.pack));
    // The first and last entries stand for the whole table: a failed load must leave the old
    // widths in place.
    EXPECT_EQ(font.trim[0][0], 0.5f);
    EXPECT_EQ(font.trim[255][1], 0.25f);
    ASSERT_FALSE(boxes.Boxes().empty());
    // Only the last box is checked, so the pack code may show boxes of its own before it.
    const RecordedBox& box = boxes.Boxes().back();
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, "Critical error");
    EXPECT_EQ(box.type, 48u);
    const std::string log = t.EngineLog();
    // The log line is the box text plus three exclamation marks and two newlines, which are the 5
    // extra characters counted back from the end.
    EXPECT_EQ(log.substr(log.size() - std::strlen(c.text) - 5), std::string(c.text) + "!!!\n\n");
    EXPECT_EQ(log.compare(0, logBefore.size(), logBefore), 0);
  }
}

TEST(Text, FontImageThatFailsLeavesSlotMinusOne) {
  TexCore t("text-font", 4);
  BoxRecorder boxes;
  CDaxText font{};
  // The name has an unsupported extension, so the add fails without a GL context. It still uses up
  // slot 1, which is why the last slot moves while the font keeps -1.
  EXPECT_FALSE(font.LoadFontFile("Font01.png", nullptr));
  EXPECT_EQ(font.fontSlot, -1);
  EXPECT_EQ(t.tex.last, 1u);
}
