// Textures in a real GL context: every format from disk and pack, read back upright in RGB order.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "BuildConfig.h"
#include "PackWriter.h"
#include "TexCore.h"
#include "TexGLSupport.h"

namespace {

const Rgba kRed = {255, 0, 0, 0x40};
const Rgba kGreen = {0, 255, 0, 0xFF};
const Rgba kWhite = {255, 255, 255, 0x80};
const Rgba kBlue = {0, 0, 255, 0xC0};

// 2 x 4 pixels, top row first; 6-byte RGB rows are not 4-byte aligned.
const TestImage kImage{2, 4, {kRed, kRed, kGreen, kWhite, kGreen, kGreen, kBlue, kBlue}};

// Blocks large enough to survive JPEG compression: red above, blue below.
TestImage JpegImage() {
  TestImage img{16, 16, {}};
  for (int i = 0; i < 256; ++i) img.pixels.push_back(i < 128 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
  return img;
}

// The bound texture's level 0 as RGBA bytes, OpenGL's first row first.
std::vector<uint8_t> ReadBack(GLenum target, int* width, int* height) {
  glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, width);
  glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, height);
  std::vector<uint8_t> pixels(size_t(*width * *height * 4));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

GLint AlphaBits() {
  GLint bits = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &bits);
  return bits;
}

class TexManGL : public ::testing::Test {
 protected:
  TexManGL() : t("texman-gl", 256) {}
  void SetUp() override { ASSERT_TRUE(window.open) << SDL_GetError(); }

  TestWindow window;
  TexCore t;
  BoxRecorder boxes;
};

}  // namespace

TEST_F(TexManGL, EveryFormatLoadsUprightInRGBOrderFromDiskAndPack) {
  WriteFileBytes("img.bmp", BmpBytes(kImage));
  WriteFileBytes("img24.tga", TgaBytes(kImage, 24, false));
  WriteFileBytes("img32.tga", TgaBytes(kImage, 32, false));
  WriteFileBytes("top32.tga", TgaBytes(kImage, 32, true));
  WriteFileBytes("img.dds", DdsBytes(kImage));
  ASSERT_TRUE(WriteJpeg(JpegImage(), "img.jpg"));
  std::string error;
  ASSERT_TRUE(WritePack("pics.dp3",
                        {{"img.bmp", "img.bmp"}, {"img24.tga", "img24.tga"}, {"img32.tga", "img32.tga"},
                         {"top32.tga", "top32.tga"}, {"img.dds", "img.dds"}, {"img.jpg", "img.jpg"}},
                        BK3_PACK_PHRASE, &error))
      << error;
  t.core.crypter.SetPassword(BK3_PACK_PHRASE);

  struct Case {
    const char* file;
    bool alpha;
  };
  const Case cases[] = {{"img.bmp", false}, {"img24.tga", false}, {"img32.tga", true}, {"top32.tga", true},
                        {"img.dds", true}};
  for (const char* pack : {static_cast<const char*>(nullptr), "pics.dp3"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (pack ? " in pack" : " on disk"));
      const int slot = t.tex.Add(c.file, pack != nullptr, pack);  // pack loads also build mipmaps
      ASSERT_GT(slot, 0);
      t.tex.Bind(unsigned(slot));
      int w = 0, h = 0;
      const std::vector<uint8_t> got = ReadBack(GL_TEXTURE_2D, &w, &h);
      ASSERT_EQ(w, 2);
      ASSERT_EQ(h, 4);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
          const Rgba& want = kImage.At(x, 3 - y);  // OpenGL's first row is the image's bottom row
          const uint8_t* p = &got[size_t((y * 2 + x) * 4)];
          EXPECT_EQ(p[0], want.r) << x << "," << y;
          EXPECT_EQ(p[1], want.g) << x << "," << y;
          EXPECT_EQ(p[2], want.b) << x << "," << y;
          EXPECT_EQ(p[3], c.alpha ? want.a : 255) << x << "," << y;
        }
      }
      EXPECT_EQ(AlphaBits() > 0, c.alpha);
    }

    SCOPED_TRACE(pack ? "img.jpg in pack" : "img.jpg on disk");
    const int slot = t.tex.Add("img.jpg", pack != nullptr, pack);
    ASSERT_GT(slot, 0);
    t.tex.Bind(unsigned(slot));
    int w = 0, h = 0;
    const std::vector<uint8_t> got = ReadBack(GL_TEXTURE_2D, &w, &h);
    ASSERT_EQ(w, 16);
    for (int y : {0, 3, 12, 15}) {
      const uint8_t* p = &got[size_t(y * 16 * 4)];
      const bool blue = y < 8;  // bottom half of the image
      EXPECT_NEAR(p[0], blue ? 0 : 255, 40) << y;
      EXPECT_NEAR(p[2], blue ? 255 : 0, 40) << y;
      EXPECT_EQ(p[3], 255) << y;
    }
    EXPECT_EQ(AlphaBits(), 0);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Slots start at 1, a failed load uses its slot, and slot numbers are not GL names.
TEST_F(TexManGL, FailedLoadUsesItsSlotAndBadSlotsBindNothing) {
  WriteFileBytes("img.bmp", BmpBytes(kImage));
  EXPECT_EQ(t.tex.Add("gone.tga", false, nullptr), -1);
  const int slot = t.tex.Add("img.bmp", true, nullptr);
  EXPECT_EQ(slot, 2);
  const GLint name = t.tex.GetTexID(2);
  EXPECT_TRUE(glIsTexture(GLuint(name)));
  EXPECT_EQ(t.tex.GetTexID(1), 0);

  GLint bound = -1;
  for (unsigned int bad : {1u, static_cast<unsigned int>(-1), 256u}) {
    t.tex.Bind(2);
    t.tex.Bind(bad);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0) << bad;
  }
  t.tex.Bind(2);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, name);
}

// Once removed, a slot's old GL name may belong to someone else: neither a second removal nor
// shut-down deletes it, and the slot is not handed out again.
TEST_F(TexManGL, RemovedTextureIsNotDeletedAgain) {
  WriteFileBytes("img.tga", TgaBytes(kImage, 24, false));
  const int slot = t.tex.Add("img.tga", false, nullptr);
  ASSERT_EQ(slot, 1);
  const GLuint name = GLuint(t.tex.GetTexID(1));
  t.tex.RemoveTexture(1);
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_FALSE(t.tex.used[1]);

  glBindTexture(GL_TEXTURE_2D, name);  // someone else's texture now carries the name
  glBindTexture(GL_TEXTURE_2D, 0);
  ASSERT_TRUE(glIsTexture(name));
  t.tex.RemoveTexture(1);
  t.tex.UnInit();
  EXPECT_TRUE(glIsTexture(name));
  EXPECT_EQ(t.tex.count, 1u);
  EXPECT_EQ(t.tex.last, 1u);
}

// Faces come in the order +Y, -Y, +Z, -X, -Z, +X; each lands on its own cube face.
TEST_F(TexManGL, CubeMapFacesLandOnTheirTargets) {
  const Rgba colours[6] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255},
                           {40, 0, 0, 255}, {50, 0, 0, 255}, {60, 0, 0, 255}};
  const char* files[6] = {"posY.bmp", "negY.bmp", "posZ.bmp", "negX.bmp", "negZ.bmp", "posX.bmp"};
  for (int i = 0; i < 6; ++i) WriteFileBytes(files[i], BmpBytes({2, 2, std::vector<Rgba>(4, colours[i])}));
  const int slot = t.tex.AddCubeMap(files[0], files[1], files[2], files[3], files[4], files[5]);
  ASSERT_EQ(slot, 1);
  t.tex.BindCubeMap(1);
  const struct {
    GLenum target;
    int file;
  } faces[] = {{GL_TEXTURE_CUBE_MAP_POSITIVE_X, 5}, {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, 3},
               {GL_TEXTURE_CUBE_MAP_POSITIVE_Y, 0}, {GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, 1},
               {GL_TEXTURE_CUBE_MAP_POSITIVE_Z, 2}, {GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, 4}};
  for (const auto& f : faces) {
    int w = 0, h = 0;
    const std::vector<uint8_t> got = ReadBack(f.target, &w, &h);
    ASSERT_EQ(w, 2);
    EXPECT_EQ(got[0], colours[f.file].r) << files[f.file];
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  boxes.Clear();
  EXPECT_EQ(t.tex.AddCubeMap(files[0], files[1], "gone.bmp", files[3], files[4], files[5]), -1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Cannot load gone.bmp. Failure (1).");
  EXPECT_EQ(t.tex.last, 2u);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_CUBE_MAP));
}
