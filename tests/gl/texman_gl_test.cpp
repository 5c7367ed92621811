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

// Expects the bound texture to be img, upright (OpenGL's first row is the image's bottom row),
// with alpha only when kept; tolerance allows for channels stored in fewer than 8 bits.
void ExpectTexture(const TestImage& img, bool alpha, int tolerance) {
  int w = 0, h = 0;
  const std::vector<uint8_t> got = ReadBack(GL_TEXTURE_2D, &w, &h);
  ASSERT_EQ(w, img.width);
  ASSERT_EQ(h, img.height);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba& want = img.At(x, h - 1 - y);
      const uint8_t* p = &got[size_t((y * w + x) * 4)];
      EXPECT_NEAR(p[0], want.r, tolerance) << x << "," << y;
      EXPECT_NEAR(p[1], want.g, tolerance) << x << "," << y;
      EXPECT_NEAR(p[2], want.b, tolerance) << x << "," << y;
      EXPECT_EQ(p[3], alpha ? want.a : 255) << x << "," << y;
    }
  }
}

// The index of p's colour in a palette, added when new.
size_t PaletteIndex(std::vector<Rgba>* palette, const Rgba& p) {
  size_t i = 0;
  while (i < palette->size() && !((*palette)[i].r == p.r && (*palette)[i].g == p.g && (*palette)[i].b == p.b)) ++i;
  if (i == palette->size()) palette->push_back(p);
  return i;
}

// Masks of a 32-bit BMP: red, green, blue, alpha.
struct BmpMasks {
  uint32_t r, g, b, a;
};
const BmpMasks kBgraMasks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
const BmpMasks kRgbaMasks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};

uint32_t Place(uint8_t value, uint32_t mask) {
  int shift = 0;
  while (!(mask >> shift & 1)) ++shift;
  return uint32_t(value) << shift & mask;
}

// A BMP with an info header of infoBytes (40, or 108 and 124 as image tools write today), rows
// bottom-up: 24 bits plain, 32 bits with bit-field masks (alpha included), or 8 bits with a
// palette of the image's colours.
std::string BmpFile(const TestImage& img, int bits, uint32_t infoBytes, const BmpMasks& masks = kBgraMasks) {
  std::vector<Rgba> palette;
  std::string rows;
  const int rowBytes = (img.width * bits / 8 + 3) / 4 * 4;
  for (int y = img.height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < img.width; ++x) {
      const Rgba& p = img.At(x, y);
      if (bits == 24) {
        row += {char(p.b), char(p.g), char(p.r)};
      } else if (bits == 32) {
        AppendLE(row, Place(p.r, masks.r) | Place(p.g, masks.g) | Place(p.b, masks.b) | Place(p.a, masks.a), 4);
      } else {
        row.push_back(char(PaletteIndex(&palette, p)));
      }
    }
    row.resize(size_t(rowBytes), '\0');
    rows += row;
  }
  const bool bitFields = bits == 32;
  std::string info;
  AppendLE(info, infoBytes, 4);
  AppendLE(info, uint32_t(img.width), 4);
  AppendLE(info, uint32_t(img.height), 4);
  AppendLE(info, 1, 2);
  AppendLE(info, uint32_t(bits), 2);
  AppendLE(info, bitFields ? 3 : 0, 4);
  AppendLE(info, uint32_t(rows.size()), 4);
  AppendLE(info, 2835, 4);
  AppendLE(info, 2835, 4);
  AppendLE(info, uint32_t(palette.size()), 4);
  AppendLE(info, 0, 4);
  if (infoBytes > 40 || bitFields) {  // the long headers hold the masks; the classic one is followed by them
    for (uint32_t m : {masks.r, masks.g, masks.b}) AppendLE(info, m, 4);
    if (infoBytes > 40) AppendLE(info, masks.a, 4);
  }
  if (infoBytes > 40) {
    AppendLE(info, 0x73524742, 4);  // sRGB
    info.resize(infoBytes, '\0');
  }
  for (const Rgba& p : palette) info += {char(p.b), char(p.g), char(p.r), '\0'};
  std::string out = "BM";
  AppendLE(out, uint32_t(14 + info.size() + rows.size()), 4);
  AppendLE(out, 0, 4);
  AppendLE(out, uint32_t(14 + info.size()), 4);
  return out + info + rows;
}

enum class TgaKind { Grey, ColourMapped, Bits16 };

// Uncompressed TGAs that need converting: 8-bit grey, 8-bit indices into a 24-bit colour map,
// or 16 bits (1-5-5-5); bottom-left origin.
std::string TgaFile(const TestImage& img, TgaKind kind) {
  std::vector<Rgba> map;
  std::string pixels;
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba& p = img.At(x, y);
      if (kind == TgaKind::Grey) {
        pixels.push_back(char(p.r));
      } else if (kind == TgaKind::Bits16) {
        AppendLE(pixels, 0x8000u | uint32_t(p.r >> 3) << 10 | uint32_t(p.g >> 3) << 5 | uint32_t(p.b >> 3), 2);
      } else {
        pixels.push_back(char(PaletteIndex(&map, p)));
      }
    }
  }
  const bool mapped = kind == TgaKind::ColourMapped;
  std::string out;
  out.push_back(0);                                       // no id
  out.push_back(char(mapped ? 1 : 0));                    // colour map present
  out.push_back(char(mapped ? 1 : kind == TgaKind::Grey ? 3 : 2));
  AppendLE(out, 0, 2);                                       // first map entry
  AppendLE(out, uint32_t(map.size()), 2);
  out.push_back(char(mapped ? 24 : 0));
  AppendLE(out, 0, 2);
  AppendLE(out, 0, 2);
  AppendLE(out, uint32_t(img.width), 2);
  AppendLE(out, uint32_t(img.height), 2);
  out.push_back(char(kind == TgaKind::Bits16 ? 16 : 8));
  out.push_back(char(kind == TgaKind::Bits16 ? 1 : 0));  // alpha bits; bottom-left origin
  for (const Rgba& p : map) out += {char(p.b), char(p.g), char(p.r)};
  return out + pixels;
}

GLint TexParameter(GLenum name) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

GLint LevelParameter(GLint level, GLenum name) {
  GLint value = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
  return value;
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

// Image tools write BMPs with 108- and 124-byte info headers, also plain 24-bit ones.
TEST_F(TexManGL, BmpsWithLongInfoHeadersLoadLikeClassicOnes) {
  const TestImage img{2, 4, {kRed, kRed, kGreen, kWhite, kGreen, kGreen, kBlue, {7, 100, 200, 0x10}}};
  const struct {
    const char* file;
    int bits;
    uint32_t info;
    BmpMasks masks;
  } files[] = {
      {"v5-24.bmp", 24, 124, kBgraMasks}, {"v4-24.bmp", 24, 108, kBgraMasks},
      {"v5-32.bmp", 32, 124, kBgraMasks}, {"v4-32-rgba.bmp", 32, 108, kRgbaMasks},
      {"v5-8.bmp", 8, 124, kBgraMasks},   {"v3-32-rgba.bmp", 32, 40, kRgbaMasks},
  };
  std::vector<PackInput> inputs;
  for (const auto& f : files) {
    WriteFileBytes(f.file, BmpFile(img, f.bits, f.info, f.masks));
    inputs.push_back({f.file, f.file});
  }
  std::string error;
  ASSERT_TRUE(WritePack("bmps.dp3", inputs, nullptr, &error)) << error;
  for (const char* pack : {static_cast<const char*>(nullptr), "bmps.dp3"}) {
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(f.file) + (pack ? " in pack" : " on disk"));
      const int slot = t.tex.Add(f.file, false, pack);
      ASSERT_GT(slot, 0);
      t.tex.Bind(unsigned(slot));
      ExpectTexture(img, false, 0);
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty());

  // A long header whose pixel offset lies beyond the file still fails cleanly.
  std::string broken = BmpFile(img, 24, 124);
  broken[10] = char(0xFF);
  broken[11] = char(0xFF);
  WriteFileBytes("broken.bmp", broken);
  EXPECT_EQ(t.tex.Add("broken.bmp", false, nullptr), -1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Cannot load broken.bmp. Failure (1).");
}

// What each loader hands GL, by loader and bit depth, with and without mipmaps. With mipmaps
// GLU specifies level 0 again, with the loader's component count.
TEST_F(TexManGL, LoaderTableReachesGL) {
  WriteFileBytes("img.bmp", BmpBytes(kImage));
  WriteFileBytes("pal.bmp", BmpFile(kImage, 8, 40));
  WriteFileBytes("img24.tga", TgaBytes(kImage, 24, false));
  WriteFileBytes("img32.tga", TgaBytes(kImage, 32, false));
  WriteFileBytes("img32.dds", DdsBytes(kImage));
  WriteFileBytes("img24.dds", DdsBytes(kImage, 24));
  ASSERT_TRUE(WriteJpeg(JpegImage(), "img.jpg"));
  const struct {
    const char* file;
    bool mipmaps;
    GLint internalFormat;
    GLint minFilter;
  } cases[] = {
      {"img.bmp", false, GL_RGB8, GL_LINEAR},     {"img.bmp", true, 3, GL_LINEAR_MIPMAP_LINEAR},
      {"pal.bmp", false, GL_RGB8, GL_LINEAR},     {"pal.bmp", true, 3, GL_LINEAR_MIPMAP_LINEAR},
      {"img24.tga", false, GL_RGB, GL_LINEAR},    {"img24.tga", true, GL_RGB, GL_LINEAR_MIPMAP_NEAREST},
      {"img32.tga", false, GL_RGBA8, GL_LINEAR},  {"img32.tga", true, GL_RGBA8, GL_LINEAR_MIPMAP_NEAREST},
      {"img.jpg", false, GL_RGB8, GL_LINEAR},     {"img.jpg", true, 3, GL_LINEAR_MIPMAP_NEAREST},
      {"img32.dds", false, 4, GL_LINEAR},         {"img32.dds", true, 4, GL_LINEAR_MIPMAP_NEAREST},
      {"img24.dds", false, 3, GL_LINEAR},         {"img24.dds", true, 3, GL_LINEAR_MIPMAP_NEAREST},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.mipmaps ? " with mipmaps" : ""));
    const int slot = t.tex.Add(c.file, c.mipmaps, nullptr);
    ASSERT_GT(slot, 0);
    t.tex.Bind(unsigned(slot));
    EXPECT_EQ(LevelParameter(0, GL_TEXTURE_INTERNAL_FORMAT), c.internalFormat);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), c.minFilter);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(LevelParameter(1, GL_TEXTURE_WIDTH) > 0, c.mipmaps);  // the 1 x 2 level below 2 x 4
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Images of other pixel layouts reach GL as 8-bit RGB, upright, in their own colours.
TEST_F(TexManGL, ConvertedPixelLayoutsLoadUprightInTheirColours) {
  const TestImage grey{2, 4, {{10, 10, 10, 255}, {60, 60, 60, 255}, {110, 110, 110, 255}, {160, 160, 160, 255},
                              {200, 200, 200, 255}, {230, 230, 230, 255}, {250, 250, 250, 255}, {0, 0, 0, 255}}};
  WriteFileBytes("pal.bmp", BmpFile(kImage, 8, 40));
  WriteFileBytes("grey.tga", TgaFile(grey, TgaKind::Grey));
  WriteFileBytes("mapped.tga", TgaFile(kImage, TgaKind::ColourMapped));
  WriteFileBytes("bits16.tga", TgaFile(kImage, TgaKind::Bits16));
  WriteFileBytes("top24.tga", TgaBytes(kImage, 24, true));
  const struct {
    const char* file;
    const TestImage& img;
    int tolerance;  // 16-bit pixels keep 5 bits per channel
  } cases[] = {{"pal.bmp", kImage, 0},    {"grey.tga", grey, 0},  {"mapped.tga", kImage, 0},
               {"bits16.tga", kImage, 8}, {"top24.tga", kImage, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const int slot = t.tex.Add(c.file, false, nullptr);
    ASSERT_GT(slot, 0);
    t.tex.Bind(unsigned(slot));
    ExpectTexture(c.img, false, c.tolerance);
    EXPECT_EQ(AlphaBits(), 0);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}
