// The generated data/ of the build: every file the game opens, in a form its loaders take, and reproducible.
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <map>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "CoreFixture.h"
#include "DaxAudio.h"
#include "DaxCore.h"
#include "DaxPackMan.h"
#include "DaxTexMan.h"
#include "DataGen.h"
#include "ScreenArt.h"
#include "WorldArt.h"

namespace {

// Pairs a pack's file name in data/ with the names looked up inside it. The tests below walk these
// lists, so a file left out here is not checked by them.
struct PackList {
  const char* pack;
  std::vector<std::string> names;
};

// Both ends are inclusive. The pattern must hold exactly one int conversion, and a name longer
// than 63 characters would be cut by snprintf.
std::vector<std::string> Numbered(const char* pattern, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, i);
    names.push_back(name);
  }
  return names;
}

// Every file the game and the editor read from the packs of data/, by pack.
std::vector<PackList> ExpectedFiles() {
  std::vector<std::string> graphics = {
      "StatBarE.bmp", "StatBarF.bmp", "HQHealthBarLow.bmp", "HQHealthBarUp.bmp", "CheckOn.tga", "CheckOff.tga",
      "RadioImg01.bmp", "RadioImg02.bmp", "RadioImg03.bmp", "RadioImg04.bmp", "Loader0.jpg", "Loader1.jpg",
      "Tiles.dds", "Water1.bmp", "Water2.bmp", "WaterImage.jpg", "CrossHair001.tga", "CrossHair002.tga",
      "Minimap.jpg", "Detail.jpg", "BG_Veteran.jpg", "BG_Veteran_bump.jpg", "BG_Challenges.jpg",
      "BG_Challenges_bump.jpg", "TurretShopBG.jpg", "TurretShopBG_bump.jpg", "flag_deu.dds", "flag_eng.dds",
      "MisDone.tga", "MenuMainBG.jpg", "MenuMainTitle.dds", "MenuMainBG_bump.jpg", "GenericBG.jpg",
      "GenericBG_bump.jpg", "MinimapFrame.dds", "WorldBG.jpg", "WorldBG_bump.jpg", "HowTo_eng.jpg",
      "HowTo_ger.jpg", "GlowBox.tga", "Results.dds", "Font01.tga", "MapPoint.tga", "ShopIcnSell.bmp",
      "explMine.tga", "explMineBig.tga", "Bullet009.dds", "Particle001.tga", "Particle002.tga",
      "Particle003.tga", "Particle004.tga", "skyRain.tga", "skySnow.tga", "skyFog.tga", "Objects128.dds",
      "Objects64.dds", "Objects32.dds", "FriendlyPlane001.tga", "Shield.tga"};
  // The zeros in these patterns are literal, not padding: number 7 gives ShopIcn007.bmp and number
  // 13 gives ShopIcn0013.bmp. Bullet009.dds stands in the list above because its extension differs
  // from that of bullets 1 to 8.
  for (const std::vector<std::string>& group :
       {Numbered("ShopIcn00%d.bmp", 1, 13), Numbered("VetPrev00%d.dds", 0, 7), Numbered("ChaPrev00%d.dds", 0, 5),
        Numbered("ShopIcnAir00%d.bmp", 1, 4), Numbered("ShopIcnObj00%d.bmp", 1, 4),
        Numbered("Bullet00%d.tga", 1, 8), Numbered("Effect00%d.dds", 1, 8), Numbered("Turret%d.tga", 1, 13)}) {
    graphics.insert(graphics.end(), group.begin(), group.end());
  }
  for (const char* enemy : {"civilian", "solim", "solir", "solis", "solib", "solik", "jeep", "tank", "htank",
                            "spider", "truck", "truckn", "orgel", "shielder", "drone", "plane", "planek", "ljet",
                            "hjet", "speedboat", "battleship", "carrier", "heli", "stank"}) {
    graphics.push_back(std::string("Enemy_") + enemy + ".tga");
  }
  // Graphics.dp3 has to stay first, because EveryImageLoadsAsATexture takes entry 0 as the list of
  // images.
  return {
      {"Graphics.dp3", graphics},
      {"SoundFX.dp3",
       {"Button.wav", "Cannon.wav", "Energy.wav", "Explosion.wav", "ExplosionMini.wav", "Splatter.wav", "Wave.wav",
        "ShieldOn.wav", "ShieldOff.wav", "ButtonOver.wav", "Buy.wav", "NoCash.wav", "Burn.wav", "Flak.wav",
        "Civillian.wav", "FireRing.wav", "Message.wav", "Rain.wav"}},
      {"Music.dp3", {"TitleSong.mp3", "Story.mp3", "Game01.mp3", "Game02.mp3", "Game03.mp3", "Game04.mp3"}},
      {"Shader.dp3", {"MenuVertex.cg", "MenuPixel.cg"}},
  };
}

std::string DataDir() { return BinaryDir() + "/data"; }

// The length test comes first, since s.size() - n would wrap around for a name shorter than the
// tail.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Little-endian reads without a bounds check, so the caller tests the size first. The casts to
// uint8_t stop a byte of 0x80 or more from being sign-extended where char is signed. The bytes 00
// 04 give 0x0400, which is 1024.
uint32_t U16(const std::string& b, size_t at) { return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8; }
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
// A power of two shares no bit with its predecessor: 64 & 63 is 0, while 96 & 95 is 64. Zero would
// pass that test too, so it is refused separately.
bool PowerOfTwo(uint32_t v) { return v && !(v & (v - 1)); }

// What is wrong with a file for the engine's loaders, or "" when nothing is.
std::string FormatProblem(const std::string& name, const std::string& b) {
  // The extension alone picks the check, and a name with an extension not handled here yields "".
  // Each branch tests the length before it reads header fields, because U16 and U32 do not.
  if (EndsWith(name, ".bmp")) {
    // 54 bytes are the 14-byte file header and the 40-byte info header, which hold every field
    // read below: width at 18, height at 22, bit count at 28, compression at 30.
    if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return "not a BMP";
    if (U16(b, 28) != 24 || U32(b, 30) != 0) return "not 24-bit uncompressed";
    // A BMP marks rows stored from the top by a negative height, so the unsigned value is turned
    // back into a signed one before the test.
    if (int32_t(U32(b, 22)) <= 0) return "not bottom-up";
    if (!PowerOfTwo(U32(b, 18)) || !PowerOfTwo(U32(b, 22))) return "size not a power of two";
  } else if (EndsWith(name, ".tga")) {
    if (b.size() < 18 || b[2] != 2 || b[1] != 0) return "not an uncompressed truecolour TGA";
    if (b[16] != 24 && b[16] != 32) return "not 24 or 32 bits";
    // Bits 4 and 5 of the descriptor byte give the corner of the first pixel. The low four bits
    // count alpha bits and may be set in a valid 32-bit file, so they are masked out.
    if (b[17] & 0x30) return "origin not bottom-left";
    if (!PowerOfTwo(U16(b, 12)) || !PowerOfTwo(U16(b, 14))) return "size not a power of two";
    // The product is widened to size_t before it grows. A 64 x 64 picture of 32 bits needs 18 + 64
    // * 64 * 4 = 16402 bytes.
    if (b.size() < 18 + size_t(U16(b, 12)) * U16(b, 14) * (uint8_t(b[16]) / 8)) return "pixels missing";
  } else if (EndsWith(name, ".jpg")) {
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return "not a JPEG";
    // Walks the segments that follow the two-byte start marker until a frame header turns up. The
    // bound keeps every read in the body, the furthest being at + 9, inside the file.
    for (size_t at = 2; at + 9 < b.size();) {
      if (uint8_t(b[at]) != 0xFF) return "broken JPEG segment";
      const int marker = uint8_t(b[at + 1]);
      // 0xC0 is the baseline frame header. After the marker and the length come one byte of
      // precision, then height, width and the channel count, with the sizes high byte first,
      // unlike the other formats here.
      if (marker == 0xC0) {
        if (b[at + 9] != 3) return "not 3 channels";
        const uint32_t h = uint32_t(uint8_t(b[at + 5])) << 8 | uint8_t(b[at + 6]);
        const uint32_t w = uint32_t(uint8_t(b[at + 7])) << 8 | uint8_t(b[at + 8]);
        return PowerOfTwo(w) && PowerOfTwo(h) ? "" : "size not a power of two";
      }
      // The other frame types, progressive among them, lie in this range. 0xC4, 0xC8 and 0xCC
      // share it but are not frame headers, so the walk steps over them.
      if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        return "not baseline";
      // The segment length counts its own two bytes but not the marker's. A segment FF E0 00 10 at
      // offset 2 therefore leads to 2 + 2 + 16 = 20.
      at += 2 + (uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]));
    }
    return "no frame header";
  } else if (EndsWith(name, ".dds")) {
    if (b.size() < 128 || b.compare(0, 4, "DDS ") != 0) return "not a DDS";
    // Flag 0x4 announces a four-character compression code, which rules the file out. The bit
    // count and the red and alpha masks then fix the layout, in which each pixel lies in the file
    // as blue, green, red, alpha.
    if ((U32(b, 80) & 0x4) || U32(b, 88) != 32 || U32(b, 92) != 0xFF0000 || U32(b, 104) != 0xFF000000u)
      return "not uncompressed A8R8G8B8";
    if (!PowerOfTwo(U32(b, 12)) || !PowerOfTwo(U32(b, 16))) return "size not a power of two";
    if (b.size() < 128 + size_t(U32(b, 12)) * U32(b, 16) * 4) return "pixels missing";
  } else if (EndsWith(name, ".wav")) {
    // Asking for "fmt " right behind "WAVE" is what lets the next lines use fixed offsets: format
    // tag at 20, bits per sample at 34, and the data size at 40 when a 16-byte format chunk is
    // followed directly by the data chunk.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) return "not a WAV";
    if (U16(b, 20) != 1 || U16(b, 34) != 16) return "not 16-bit PCM";
    if (U32(b, 40) == 0) return "no samples";
  } else if (EndsWith(name, ".mp3")) {
    // A frame begins with eleven set bits: the whole first byte and the top three of the second. A
    // file that opens with an ID3 tag fails here even if frames follow.
    if (b.size() < 4096 || uint8_t(b[0]) != 0xFF || (uint8_t(b[1]) & 0xE0) != 0xE0) return "not starting with an MP3 frame";
  } else if (EndsWith(name, ".cg")) {
    if (b.compare(0, 12, "#version 110") != 0 && b.compare(0, 12, "#version 120") != 0) return "not GLSL 1.10/1.20";
  }
  return "";
}

// One pack read through the engine with the build's pass phrase.
class PackReader {
 public:
  // The pass phrase is set before the first Read. The members are declared with core ahead of
  // packMan, so the core exists first and is destroyed last.
  explicit PackReader(const std::string& name) : core("data-" + name) {
    core.core.crypter.SetPassword(BK3_PACK_PHRASE);
    packMan.Init();
    path = DataDir() + "/" + name;
  }
  ~PackReader() { packMan.UnInit(); }
  // Opens the pack anew for each file and returns false, leaving bytes untouched, if the pack or
  // the entry can't be loaded. The copy uses the reported size, so zero bytes within binary files
  // are kept, and the result does not depend on what the pack manager loads next.
  bool Read(const std::string& file, std::string* bytes) {
    if (!packMan.LoadPackFile(path.c_str()) || !packMan.LoadFileFromPack(file.c_str())) return false;
    bytes->assign(packMan.GetCurrentFilePointer(), packMan.GetCurrentFileSize());
    return true;
  }

  LogOnlyCore core;
  CDaxPackMan packMan{};
  std::string path;
};

// RGBA, row 0 at the top, from an uncompressed TGA.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Points at the four bytes of one pixel. There is no range check, so x and y must lie inside the
  // picture.
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Trusts the header and does no length checks, so the bytes should have passed FormatProblem
// first, as they do in the font test.
Picture DecodeTGA(const std::string& b) {
  Picture p;
  p.width = int(U16(b, 12));
  p.height = int(U16(b, 14));
  const int bytes = uint8_t(b[16]) / 8;
  const bool topFirst = b[17] & 0x20;
  p.rgba.resize(size_t(p.width) * p.height * 4);
  for (int row = 0; row < p.height; ++row) {
    // Turns the stored order into top-down rows: in a bottom-first picture of height 4, stored row
    // 0 becomes y = 3.
    const int y = topFirst ? row : p.height - 1 - row;
    for (int x = 0; x < p.width; ++x) {
      const size_t at = 18 + (size_t(row) * p.width + x) * bytes;
      uint8_t* out = &p.rgba[(size_t(y) * p.width + x) * 4];
      // TGA stores blue, green, red, so the outer two channels change places. A 24-bit pixel has
      // no fourth byte and becomes opaque.
      out[0] = uint8_t(b[at + 2]);
      out[1] = uint8_t(b[at + 1]);
      out[2] = uint8_t(b[at]);
      out[3] = bytes == 4 ? uint8_t(b[at + 3]) : 255;
    }
  }
  return p;
}

// Keeps the images a generator module makes, by name.
struct ImageSink : GenSink {
  std::map<std::string, GenImage> images;
  void AddImage(GenPack, const std::string& name, const GenImage& image, bool) override { images[name] = image; }
  void AddSound(GenPack, const std::string&, const GenSound&) override {}
  void AddBytes(GenPack, const std::string&, const std::string&) override {}
  void AddPreview(const std::string&, const GenImage&) override {}
};

// A small GL 2 window of its own, for shader and texture checks.
class GLWindow {
 public:
  // A constructor has no result to return, so each failure leaves open at false and the test has
  // to check it before any GL call.
  GLWindow() {
    if (!getenv("DISPLAY")) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    open = SDL_SetVideoMode(256, 256, 32, SDL_OPENGL) != nullptr;
  }
  bool open = false;
};

}  // namespace

TEST(GeneratedData, EveryFileIsInItsPackInALoadableForm) {
  for (const PackList& list : ExpectedFiles()) {
    PackReader reader(list.pack);
    for (const std::string& name : list.names) {
      std::string bytes;
      // A missing file is recorded and the loop goes on, so one run reports every fault in every
      // pack.
      if (!reader.Read(name, &bytes)) {
        ADD_FAILURE() << name << " is missing from " << list.pack;
        continue;
      }
      EXPECT_EQ(FormatProblem(name, bytes), "") << name << " in " << list.pack;
    }
  }
  // 256 character codes with two 4-byte floats each make 2048 bytes. This file lies loose in
  // data/, outside the packs.
  EXPECT_EQ(ReadFileBytes(DataDir() + "/Fontwidth_std.fwf").size(), 2048u);
}

TEST(GeneratedData, FontWidthsFitTheInkOfEveryGlyph) {
  PackReader reader("Graphics.dp3");
  std::string tga;
  ASSERT_TRUE(reader.Read("Font01.tga", &tga));
  // This check must come before DecodeTGA, which reads pixels by the header's size without looking
  // at the length.
  ASSERT_EQ(FormatProblem("Font01.tga", tga), "");
  ASSERT_EQ(tga[16], 32) << "the font needs its alpha channel";
  const Picture font = DecodeTGA(tga);
  ASSERT_EQ(font.width, font.height);
  // The sheet is a grid of 16 x 16 square cells, so the width has to divide evenly for cell below
  // to be exact.
  ASSERT_EQ(font.width % 16, 0);
  const std::string fwf = ReadFileBytes(DataDir() + "/Fontwidth_std.fwf");
  ASSERT_EQ(fwf.size(), 2048u);
  float trim[256][2];
  // The file is a plain dump of floats, a left and a right trim per code. The size assertion above
  // keeps this copy within the file's bytes.
  std::memcpy(trim, fwf.data(), sizeof trim);

  const int cell = font.width / 16;
  const float px = float(font.width);  // trims are fractions of the texture width
  float drawn[256];
  for (int code = 0; code < 256; ++code) {
    // With a texture 512 pixels wide, a cell is 32 pixels and a stored trim of 0.0078125 means 4
    // pixels.
    const float left = trim[code][0] * px, right = trim[code][1] * px;
    ASSERT_GE(left, 0.0f) << code;
    ASSERT_GE(right, 0.0f) << code;
    ASSERT_LT(left + right, float(cell)) << code;
    drawn[code] = cell - left - right;
    int inkLeft = cell, inkRight = -1;
    for (int y = 0; y < cell; ++y) {
      for (int x = 0; x < cell; ++x) {
        // Alpha below 64 counts as a soft edge, not ink. Code 65 lies in column 1 of row 4, since
        // 65 % 16 is 1 and 65 / 16 is 4.
        if (font.At((code % 16) * cell + x, (code / 16) * cell + y)[3] < 64) continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    // A blank cell such as a space has no ink to measure. Its trims have already been tested for
    // range, and its drawn width is kept for the comparisons at the end.
    if (inkRight < 0) continue;
    // All solid ink inside the drawn span, with at most a few pixels of air beside it.
    EXPECT_LE(left, float(inkLeft)) << "glyph " << code << " loses ink on the left";
    // With a 32-pixel cell and the last ink in column 27, four columns stay free on the right, so
    // the right trim may be 4 at most.
    EXPECT_LE(right, float(cell - 1 - inkRight)) << "glyph " << code << " loses ink on the right";
    EXPECT_LE(drawn[code] - float(inkRight - inkLeft + 1), 4.0f) << "glyph " << code << " is set too loose";
  }
  // The loop above skips blank cells, so a glyph that was never drawn would pass it. These codes
  // must show at least one pixel of firm ink, by a stricter threshold than the one used for
  // measuring.
  for (int code : {int('A'), int('W'), int('g'), int('0'), 0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC, 0x80}) {
    bool ink = false;
    for (int y = 0; y < cell && !ink; ++y)
      for (int x = 0; x < cell && !ink; ++x) ink = font.At((code % 16) * cell + x, (code / 16) * cell + y)[3] > 128;
    EXPECT_TRUE(ink) << "no glyph for code " << code;
  }
  // These compare widths with each other, so a table giving every glyph the same width fails
  // whatever the font's size.
  EXPECT_GT(drawn[' '], 2.0f);
  EXPECT_GT(drawn['W'], drawn['l'] * 2);
  EXPECT_GT(drawn['m'], drawn['i']);
}

TEST(GeneratedData, ShadersCompileLinkAndLightUnderTheLight) {
  PackReader reader("Shader.dp3");
  std::string vertexText, pixelText;
  ASSERT_TRUE(reader.Read("MenuVertex.cg", &vertexText));
  ASSERT_TRUE(reader.Read("MenuPixel.cg", &pixelText));
  GLWindow window;
  ASSERT_TRUE(window.open) << SDL_GetError();

  GLuint program = glCreateProgram();
  for (const auto& [type, text] : {std::pair<GLenum, std::string>{GL_VERTEX_SHADER, vertexText},
                                   std::pair<GLenum, std::string>{GL_FRAGMENT_SHADER, pixelText}}) {
    GLuint shader = glCreateShader(type);
    // The pointer is into text, which lives until the end of this loop pass. GL copies the source
    // during glShaderSource, so nothing refers to it later.
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    ASSERT_TRUE(ok) << log;
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  ASSERT_TRUE(linked);
  for (const char* name : {"modelViewProj", "texMatrix", "lightPosition", "cgTexBase", "cgTexNormal"})
    EXPECT_NE(glGetUniformLocation(program, name), -1) << name;

  // A grey image over the game's 1024 x 768 pixels, lit from just above the screen's centre. Its normal map
  // is flat in the top half; in the bottom half every slope leans to the right.
  GLuint textures[2];
  glGenTextures(2, textures);
  const uint8_t grey[4] = {200, 200, 200, 255};
  // Under the usual mapping c / 255 * 2 - 1, the value 191 is about 0.5 and 238 about 0.87, a unit
  // vector tilted 30 degrees towards +x. 128 is nearly 0, so the flat texels point straight at the
  // viewer.
  const uint8_t normals[4 * 4] = {191, 128, 238, 255, 191, 128, 238, 255,   // t = 0 row (bottom): leaning right
                                  128, 128, 255, 255, 128, 128, 255, 255};  // t = 1 row (top): flat
  for (int i = 0; i < 2; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    // The default minifying filter expects mipmaps, and with only level 0 uploaded the texture
    // would be incomplete. Nearest sampling also keeps the flat and the leaning half from
    // blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i ? 2 : 1, i ? 2 : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, i ? normals : grey);
  }
  glActiveTexture(GL_TEXTURE0);
  glUseProgram(program);
  // Game pixels with y downwards onto the 256 x 256 window: x' = x/512 - 1, y' = 1 - y/384.
  const GLfloat mvp[16] = {1 / 512.0f, 0, 0, 0, 0, -1 / 384.0f, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
  const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glUniformMatrix4fv(glGetUniformLocation(program, "modelViewProj"), 1, GL_FALSE, mvp);
  glUniformMatrix4fv(glGetUniformLocation(program, "texMatrix"), 1, GL_FALSE, identity);
  // Samplers take the number of a texture unit, not a texture name. glUniform writes to the
  // program in use, so glUseProgram has to come before these calls.
  glUniform1i(glGetUniformLocation(program, "cgTexBase"), 0);
  glUniform1i(glGetUniformLocation(program, "cgTexNormal"), 1);
  auto drawLitAt = [&](float lx, float ly) {
    glUniform3f(glGetUniformLocation(program, "lightPosition"), lx, ly, 30);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // t = 0 goes with y = 768, the bottom of the screen, so the first row of the normal map covers
    // the lower half.
    glTexCoord2f(0, 0); glVertex2f(0, 768);
    glTexCoord2f(1, 0); glVertex2f(1024, 768);
    glTexCoord2f(1, 1); glVertex2f(1024, 0);
    glTexCoord2f(0, 1); glVertex2f(0, 0);
    glEnd();
    glFinish();
  };
  // Window pixel (x, y from the bottom) of game pixel (gx, gy).
  auto red = [](int gx, int gy) {
    uint8_t px[4];
    // A window pixel spans 4 game pixels across and 3 down, and glReadPixels counts rows from the
    // bottom. Game pixel (512, 192) is read at (128, 191).
    glReadPixels(gx / 4, 255 - gy * 256 / 768, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return int(px[0]);
  };
  drawLitAt(512, 192);
  const int under = red(512, 192), far = red(16, 16);
  // The image's own grey is 200, so a value above 230 shows that the light brightens the picture
  // beyond its plain colour.
  EXPECT_GT(under, 230);
  EXPECT_LT(far, under - 40) << "the light shows where the cursor is";
  EXPECT_GE(far, 150) << "flat ground far from the light keeps most of the image's brightness";
  // Slopes in the bottom half, 450 pixels either side of the light: the one facing it is lit, the other dim.
  drawLitAt(512, 576);
  // The normals lean to +x, so the point at x = 62, with the light on its right, faces it, while
  // the point at x = 962 faces away. Both are equally far from the light, so distance alone can't
  // explain the difference.
  EXPECT_GT(red(62, 576), red(962, 576) + 40) << "relief follows the light's direction";
  // GL keeps an error flag until it is read, so this one call covers all the drawing and setup
  // before it.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glUseProgram(0);
}

TEST(GeneratedData, EveryImageLoadsAsATexture) {
  CDaxCore core{};
  ScratchDir dir("data-textures");
  ASSERT_TRUE(core.Init());
  core.crypter.SetPassword(BK3_PACK_PHRASE);
  // Textures can only be created in a current GL context, so the window has to be opened before
  // the first Add.
  ASSERT_NE(SDL_SetVideoMode(256, 256, 32, SDL_OPENGL), nullptr) << SDL_GetError();
  ASSERT_TRUE(core.texMan->SetNumberOfTextures(256));
  BoxRecorder boxes;
  const std::string pack = DataDir() + "/Graphics.dp3";
  const std::vector<PackList> expected = ExpectedFiles();
  std::map<std::string, int> slots;
  for (const std::string& name : expected[0].names) {
    const int slot = core.texMan->Add(name.c_str(), false, pack.c_str());
    EXPECT_NE(slot, -1) << name;
    // A failed load is stored as -1. The font's slot is tested again before Bind, because an
    // unsigned -1 would be a huge index.
    slots[name] = slot;
  }
  const int fontSlot = slots["Font01.tga"];
  EXPECT_TRUE(boxes.Boxes().empty());

  // Upright in the texture: glyph row 0 (control codes, blank) at t = 1, the last row (inked) at t = 0.
  ASSERT_NE(fontSlot, -1);
  core.texMan->Bind(unsigned(fontSlot));
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  ASSERT_GT(w, 0);
  std::vector<uint8_t> texels(size_t(w) * h * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // Counts firm pixels in the half-open range from..to. Row 0 of what glGetTexImage returns is t =
  // 0.
  auto inkInRows = [&](int from, int to) {
    int ink = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < w; ++x) ink += texels[(size_t(y) * w + x) * 4 + 3] > 128;
    return ink;
  };
  // One row of glyphs takes h / 16 texel rows. At a height of 512 these are rows 480 to 511.
  EXPECT_EQ(inkInRows(h - h / 16, h), 0) << "the blank top row of glyphs belongs at t = 1";
  EXPECT_GT(inkInRows(0, h / 16), 0);

  // Sheets, strips and icons of every format as the game cuts them: the picture's top row at t = 1, so that
  // sheet cell 0 lies at the top left and a sprite faces where it was drawn facing.
  ImageSink made;
  // The source pictures are made afresh in memory and serve as the reference for the textures
  // loaded from the pack.
  WaMakeObjects(made);
  WaMakeTurrets(made);
  screenart::MakeShopIcons(made);
  screenart::MakeHudPieces(made);
  for (const char* name : {"Objects128.dds", "Objects32.dds", "Turret1.tga", "ShopIcn001.bmp", "Loader1.jpg"}) {
    SCOPED_TRACE(name);
    const GenImage& want = made.images[name];
    ASSERT_GT(want.width, 0);
    core.texMan->Bind(unsigned(slots[name]));
    GLint tw = 0, th = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tw);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
    ASSERT_EQ(tw, want.width);
    ASSERT_EQ(th, want.height);
    std::vector<uint8_t> got(size_t(tw) * th * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, got.data());
    // Sums the colour differences for both possible orientations: upright pairs texture row y with
    // picture row th - 1 - y, flipped pairs it with row y. Alpha is left out because 24-bit BMP
    // and JPEG carry none.
    long upright = 0, flipped = 0;
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x)
        for (int c = 0; c < 3; ++c) {
          const int texel = got[(size_t(y) * tw + x) * 4 + c];
          upright += std::abs(texel - want.At(x, th - 1 - y)[c]);
          flipped += std::abs(texel - want.At(x, y)[c]);
        }
    const long pixels = long(tw) * th;
    // The bound is an average error below 4 levels per colour channel, which leaves room for JPEG
    // loss. For 64 x 64 pixels it is 4096 * 12 = 49152.
    EXPECT_LT(upright, pixels * 3 * 4) << "texture row 0 (t = 0) is the picture's bottom row";
    // A picture that looks the same upside down would pass the test above either way. Asking for
    // more than twice the error when flipped shows that the picture can tell the two apart.
    EXPECT_GT(flipped, upright * 2);
  }
  core.UnInit();
}

TEST(GeneratedData, EverySoundAndTrackLoads) {
  CDaxCore core{};
  ScratchDir dir("data-sounds");
  ASSERT_TRUE(core.Init());
  core.crypter.SetPassword(BK3_PACK_PHRASE);
  ASSERT_TRUE(core.audio->SetNumberOfChannels(48, 48, 12));
  BoxRecorder boxes;
  for (const PackList& list : ExpectedFiles()) {
    // The pack names are C strings, so == would compare pointers instead of text.
    if (std::strcmp(list.pack, "SoundFX.dp3") != 0 && std::strcmp(list.pack, "Music.dp3") != 0) continue;
    const std::string pack = DataDir() + "/" + list.pack;
    for (const std::string& name : list.names)
      EXPECT_NE(core.audio->LoadSoundfile2D(name.c_str(), true, pack.c_str()), -1) << name;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  core.UnInit();
}

TEST(GeneratedData, TheGeneratorMakesTheSameBytesAgain) {
  ScratchDir dir("data-again");
  const std::string command =
      BinaryDir() + "/bk3datagen --content " + SourceDir() + "/content --out " + dir.Path("data") + " > /dev/null";
  // The generator runs as a process of its own and writes to a scratch folder, so the build's
  // data/ stays as it was for the comparison.
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* file : {"Graphics.dp3", "SoundFX.dp3", "Music.dp3", "Shader.dp3", "Fontwidth_std.fwf"}) {
    const std::string built = ReadFileBytes(DataDir() + "/" + file);
    // Two empty results would compare equal below, so the built file has to have content first.
    EXPECT_FALSE(built.empty()) << file;
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message, where
    // EXPECT_EQ would print both strings.
    EXPECT_TRUE(built == ReadFileBytes(dir.Path("data/") + file)) << file << " differs between two runs";
  }
}
