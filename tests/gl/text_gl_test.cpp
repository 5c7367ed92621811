// Quads and glyphs as OpenGL receives them: corners, texture coordinates, alignment and line breaks.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "DaxGFXHelper.h"
#include "DaxText.h"
#include "TexCore.h"
#include "TexGLSupport.h"

namespace {

// The corners a glyph of the given code must have, from its cell in the 16 x 16 grid.
std::vector<FbVertex> Glyph(const CDaxText& font, unsigned char code, float x, float y, float size) {
  const float l = font.trim[code][0];
  const float r = font.trim[code][1];
  const float s0 = (code % 16) / 16.0f + l;
  const float s1 = (code % 16 + 1) / 16.0f - r;
  const float t0 = 1.0f - (code / 16) / 16.0f;
  const float t1 = t0 - 1.0f / 16.0f;
  const float w = (1.0f - (l + r) * 16.0f) * size;
  return {{x, y, s0, t0}, {x + w, y, s1, t0}, {x + w, y + size, s1, t1}, {x, y + size, s0, t1}};
}

// The corners of several glyphs printed from x with all trims zero, size by size each.
std::vector<FbVertex> Line(const CDaxText& font, const std::string& text, float x, float y, float size) {
  std::vector<FbVertex> corners;
  for (unsigned char c : text) {
    const std::vector<FbVertex> g = Glyph(font, c, x, y, size);
    corners.insert(corners.end(), g.begin(), g.end());
    x += float(double(size) * double(1.2f));
  }
  return corners;
}

class TextGL : public ::testing::Test {
 protected:
  TextGL() : t("text-gl", 16) {}
  void SetUp() override {
    ASSERT_TRUE(window.open) << SDL_GetError();
    TestImage img{16, 16, std::vector<Rgba>(256, Rgba{255, 255, 255, 255})};
    WriteFileBytes("Font01.tga", TgaBytes(img, 32, false));
    ASSERT_TRUE(font.LoadFontFile("Font01.tga", nullptr));
  }

  TestWindow window;
  TexCore t;
  CDaxText font{};
  CDaxGFXHelper gfx{};
};

}  // namespace

// Left x1, right x2, top y1, bottom y2, with t = 0 on the bottom edge.
TEST_F(TextGL, DrawQuadFormsPutTheTextureUprightOnTheirCorners) {
  const std::vector<FbVertex> corners = {{10, 70, 0, 0}, {110, 70, 1, 0}, {110, 20, 1, 1}, {10, 20, 0, 1}};
  EXPECT_TRUE(SameCorners(Feedback([&] { gfx.DrawQuad(10.0f, 110.0f, 20.0f, 70.0f); }), corners));
  EXPECT_TRUE(SameCorners(Feedback([&] { gfx.DrawQuad(CVector2(10, 20), CVector2(110, 70)); }), corners));
  const std::vector<FbVertex> square = {{35, 70, 0, 0}, {85, 70, 1, 0}, {85, 20, 1, 1}, {35, 20, 0, 1}};
  EXPECT_TRUE(SameCorners(Feedback([&] { gfx.DrawQuad(CVector2(60, 45), 25.0f); }), square));
}

// letter is the code plus one: code 65 sits in row 4, column 1; letter 0 is code 255, the last cell.
TEST_F(TextGL, PrintLetterCutsItsTrimmedCellAndAdvancesTwentyPercentFurther) {
  font.trim[65][0] = 0.01f;
  font.trim[65][1] = 0.005f;
  font.trim[255][0] = 0.002f;
  font.trim[255][1] = 0.003f;
  struct Case {
    unsigned char letter;
    std::vector<FbVertex> corners;  // at (100, 200), size 32
    float advance;
  };
  const Case cases[] = {
      {66, {{100, 200, 0.0725f, 0.75f}, {124.32f, 200, 0.12f, 0.75f}, {124.32f, 232, 0.12f, 0.6875f},
            {100, 232, 0.0725f, 0.6875f}}, 29.184f},
      {0, {{100, 200, 0.9395f, 0.0625f}, {129.44f, 200, 0.997f, 0.0625f}, {129.44f, 232, 0.997f, 0.0f},
           {100, 232, 0.9395f, 0.0f}}, 35.328f},
      {1, {{100, 200, 0, 1}, {132, 200, 0.0625f, 1}, {132, 232, 0.0625f, 0.9375f}, {100, 232, 0, 0.9375f}},
       float(32 * double(1.2f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.letter));
    float advance = 0.0f;
    const std::vector<FbVertex> drawn = Feedback([&] { advance = font.PrintLetter(100, 200, c.letter, 32); });
    EXPECT_TRUE(SameCorners(drawn, c.corners));
    EXPECT_NEAR(advance, c.advance, 1e-4);
  }
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, t.tex.GetTexID(unsigned(font.fontSlot)));
}

// Width of "AB" at size 20 with zero trims: 48; the line starts at x, x - 24 or x - 48.
TEST_F(TextGL, PrintStringAlignsByTheMeasuredWidth) {
  const struct {
    unsigned char align;
    float start;
  } cases[] = {{0, 512}, {1, 488}, {2, 464}, {7, 512}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.align));
    const std::vector<FbVertex> drawn = Feedback([&] { font.PrintString(512, 100, "AB", 20, c.align); });
    EXPECT_TRUE(SameCorners(drawn, Line(font, "AB", c.start, 100, 20)));
  }
  // Numbers print as their texts.
  EXPECT_TRUE(SameCorners(Feedback([&] { font.PrintString(10, 50, 1.0f, 20, 0); }), Line(font, "1.", 10, 50, 20)));
  EXPECT_TRUE(SameCorners(Feedback([&] { font.PrintString(10, 50, -12, 20, 0); }), Line(font, "-12", 10, 50, 20)));
  EXPECT_TRUE(
      SameCorners(Feedback([&] { font.PrintString(10, 50, 3000000000u, 20, 0); }), Line(font, "3000000000", 10, 50, 20)));
  // A single line shows the glyph of the break byte.
  EXPECT_TRUE(SameCorners(Feedback([&] { font.PrintString(10, 50, "A\xAE", 20, 0); }), Line(font, "A\xAE", 10, 50, 20)));
}

// The byte 0xAE starts a new line one size lower, back at x; it draws nothing itself.
TEST_F(TextGL, PrintTextBreaksLinesAtTheBreakByte) {
  std::vector<FbVertex> expected = Line(font, "AB", 10, 20, 16);
  const std::vector<FbVertex> c = Line(font, "C", 10, 36, 16);
  expected.insert(expected.end(), c.begin(), c.end());
  EXPECT_TRUE(SameCorners(Feedback([&] { font.PrintText(10, 20, "AB\xAE" "C", 16); }), expected));
  const std::vector<FbVertex> blank = Line(font, "D", 10, 52, 16);
  EXPECT_TRUE(SameCorners(Feedback([&] { font.PrintText(10, 20, "\xAE\xAE" "D", 16); }), blank));
}
