// The HUD as it reaches the screen: its images, the bars by game type, the HQ health bars and the
// radio messages, read back pixel by pixel from plain-coloured test images.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "PackFiles.h"
#include "TexCore.h"
#include "TexGLSupport.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"

namespace {

const Rgba kFrame{0, 0, 160, 255};     // StatBarE.bmp
const Rgba kFill{255, 160, 0, 255};    // StatBarF.bmp
const Rgba kHqLow{0, 0, 255, 255};     // HQHealthBarLow.bmp
const Rgba kWhite{255, 255, 255, 255};  // HQHealthBarUp.bmp and the font
const Rgba kBlack{0, 0, 0, 255};
const Rgba kPortraits[4] = {{255, 0, 255, 255}, {0, 255, 0, 255}, {0, 255, 255, 255}, {255, 255, 0, 255}};
const Rgba kMessageBox{89, 18, 0, 255};  // (0.5, 0.1, 0) at alpha 0.7 over black
const Rgba kMessageEdge{204, 51, 26, 255};

// The test font trims every glyph cell to 36 % of its width, so that neighbouring labels and numbers
// of the HUD do not overlap: a glyph is 0.36 size wide and the next starts 0.432 size further on.
const float kTrim = 0.02f;
float GlyphWidth(float size) { return (1.0f - (kTrim + kTrim) * 16.0f) * size; }
float Advance(float size) { return GlyphWidth(size) * 1.2f; }

TestImage Solid(int w, int h, Rgba c) { return TestImage{w, h, std::vector<Rgba>(size_t(w * h), c)}; }

// Every HUD image as a plain colour, the font as white cells; a name in leaveOut is not packed.
void WriteHudPack(const std::string& leaveOut = "") {
  mkdir("data", 0755);
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"StatBarE.bmp", BmpBytes(Solid(256, 16, kFrame))},
      {"StatBarF.bmp", BmpBytes(Solid(256, 16, kFill))},
      {"HQHealthBarLow.bmp", BmpBytes(Solid(64, 16, kHqLow))},
      {"HQHealthBarUp.bmp", BmpBytes(Solid(64, 16, kWhite))},
      {"CheckOn.tga", TgaBytes(Solid(16, 16, kWhite), 32, false)},
      {"CheckOff.tga", TgaBytes(Solid(16, 16, kBlack), 32, false)},
      {"RadioImg01.bmp", BmpBytes(Solid(128, 128, kPortraits[0]))},
      {"RadioImg02.bmp", BmpBytes(Solid(128, 128, kPortraits[1]))},
      {"RadioImg03.bmp", BmpBytes(Solid(128, 128, kPortraits[2]))},
      {"RadioImg04.bmp", BmpBytes(Solid(128, 128, kPortraits[3]))},
      {"Font01.tga", TgaBytes(Solid(256, 256, kWhite), 32, false)},
  };
  PackFiles packed;
  for (const auto& f : files)
    if (leaveOut != f.name) packed.push_back({f.name, f.bytes});
  std::string error;
  ASSERT_TRUE(WritePackFiles("data/Graphics.dp3", packed, BK3_PACK_PHRASE, &error)) << error;
  std::string widths;
  uint32_t bits = 0;
  std::memcpy(&bits, &kTrim, 4);
  for (int i = 0; i < 512; ++i) AppendLE(widths, bits, 4);
  WriteFileBytes("data/Fontwidth_std.fwf", widths);
}

// The engine as the game starts it: window, 2-D projection, 256 texture slots, the pack phrase.
bool StartEngine() {
  if (!engine.Init()) return false;
  if (!engine.video->CreateWindowGL(1024, 768, 32, 0xC000000B, "Bulwark 3", true)) return false;
  engine.video->InitGL();
  engine.texMan->SetNumberOfTextures(256);
  engine.crypter.SetPassword(BK3_PACK_PHRASE);
  return true;
}

bool LoadFont(const char* widths) {
  return engine.video->text.LoadFontFile("Font01.tga", "data/Graphics.dp3") &&
         engine.video->text.LoadFontWidthFile(widths, nullptr);
}

// An HQ (type 0) or Fake HQ (15) of the HQ list.
CMapObject Hq(uint32_t type, float x, float y, float health, uint8_t destroyed = 0) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  o.destroyed = destroyed;
  return o;
}

// The world state the HUD reads, as a new mission finds it.
void ResetHudState() {
  campaign = CCampaign();
  campaign.mission.Reset();
  campaign.tileMap.Reset();
  objectManager.hqList.clear();
  hud.messages.clear();
  scrollOffset = CVector2(0, 0);
  gameConfig.english = 0;
}

// The whole frame as OpenGL holds it before the swap; At() takes screen pixels, origin top-left.
struct Pixels {
  std::vector<uint8_t> rgba;
  Rgba At(int x, int y) const {
    const size_t i = size_t((767 - y) * 1024 + x) * 4;
    return Rgba{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

Pixels DrawHud() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  hud.Draw();
  Pixels p;
  p.rgba.resize(1024 * 768 * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  return p;
}

::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 3) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                       << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                       << int(want.b) << ")";
}

class HudGL : public ::testing::Test {
 protected:
  HudGL() : dir("hud-gl") {}
  void SetUp() override {
    WriteHudPack();
    ASSERT_TRUE(StartEngine());
    ASSERT_TRUE(hud.Init());
    ASSERT_TRUE(LoadFont("data/Fontwidth_std.fwf"));
    ResetHudState();
  }
  void TearDown() override { engine.UnInit(); }

  ScratchDir dir;
};

}  // namespace

// The ten images in their order take the first ten slots; the first missing one stops the load.
TEST_F(HudGL, InitLoadsTheTenImagesInOrder) {
  EXPECT_EQ(hud.statBarEmpty, 1);
  EXPECT_EQ(hud.statBarFull, 2);
  EXPECT_EQ(hud.hqBarLow, 3);
  EXPECT_EQ(hud.hqBarUp, 4);
  EXPECT_EQ(hud.checkOn, 5);
  EXPECT_EQ(hud.checkOff, 6);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(hud.radioImages[i], 7 + i);
}

TEST(HudInitGL, MissingImageFailsAtOnce) {
  ScratchDir dir("hud-gl-missing");
  WriteHudPack("CheckOff.tga");
  ASSERT_TRUE(StartEngine());
  CHud fresh;
  EXPECT_FALSE(fresh.Init());
  EXPECT_EQ(fresh.checkOn, 5);
  EXPECT_EQ(fresh.checkOff, -1);
  EXPECT_EQ(fresh.radioImages[0], -1);  // never tried
  EXPECT_EQ(engine.texMan->count, 6u);
  engine.UnInit();
}

// The progress bar's filling ends at 402 + 2.5 p, p clamped to 0..100 (an overshoot or an infinity
// fills the 250 pixels and no more, NaN or below 0 leaves it empty), inside the 256-pixel frame.
TEST_F(HudGL, ProgressBarFillsByPercent) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float progress;
    int end;  // first pixel after the filling
  } cases[] = {{0, 402}, {50, 527}, {100, 652}, {150, 652}, {inf, 652}, {-5, 402},
               {std::numeric_limits<float>::quiet_NaN(), 402}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    campaign.mission.progress = c.progress;
    const Pixels p = DrawHud();
    EXPECT_TRUE(Near(p.At(400, 18), kFrame));
    EXPECT_TRUE(Near(p.At(655, 18), kFrame));
    EXPECT_TRUE(Near(p.At(656, 18), kBlack));
    EXPECT_TRUE(Near(p.At(c.end, 18), kFrame));
    if (c.end > 402) {
      EXPECT_TRUE(Near(p.At(c.end - 1, 18), kFill));
      EXPECT_TRUE(Near(p.At(402, 12), kFill));
      EXPECT_TRUE(Near(p.At(402, 11), kFrame));
      EXPECT_TRUE(Near(p.At(402, 24), kFrame));
    }
  }
}

// Which of the bar and the score each game type shows, and where: Rescue the bar and the score under
// it, Survival only the score, higher up; the others only the bar. The score prints as an integer.
TEST_F(HudGL, LayoutByGameType) {
  campaign.mission.progress = 40;  // filling up to 502
  campaign.score = 1234.9f;
  const struct {
    uint32_t type;
    bool bar;
    int scoreY;  // 0: no score
    float size;
  } cases[] = {{GameType::Campaign, true, 0, 0},  {GameType::Veteran, true, 0, 0}, {GameType::Cash, true, 0, 0},
               {GameType::Selfmade, true, 0, 0}, {GameType::Rescue, true, 30, 24}, {GameType::Survival, false, 10, 26}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    campaign.gameType = c.type;
    const Pixels p = DrawHud();
    EXPECT_TRUE(Near(p.At(650, 18), c.bar ? kFrame : kBlack));  // clear of the score in every layout
    if (c.bar) {
      EXPECT_TRUE(Near(p.At(450, 18), kFill));
    }
    // Label at 380 and number at 500: the font's glyphs are solid white here.
    for (int y : {15, 40}) {
      const bool label = c.scoreY && y > c.scoreY && y < c.scoreY + c.size;
      EXPECT_TRUE(Near(p.At(383, y), label ? kWhite : kBlack)) << "label at y " << y;
    }
    if (c.scoreY) {
      const int mid = c.scoreY + int(c.size / 2);
      const float centre = GlyphWidth(c.size) / 2;
      EXPECT_TRUE(Near(p.At(int(500 + 3 * Advance(c.size) + centre), mid), kWhite)) << "fourth digit";
      EXPECT_TRUE(Near(p.At(int(500 + 4 * Advance(c.size) + centre), mid), kBlack)) << "no fifth glyph";
    }
  }
}

// A bar over every intact HQ and Fake HQ at its screen position: the frame 65 x 10, the filling
// h * 0.63 pixels long in red-yellow-green by health; a destroyed HQ has none.
TEST_F(HudGL, HqHealthBars) {
  scrollOffset = CVector2(-100, -200);
  objectManager.hqList = {Hq(0, 400, 500, 25), Hq(0, 400, 600, 50), Hq(0, 400, 700, 75), Hq(0, 600, 500, 80, 1),
                          Hq(15, 600, 600, 100)};
  const Pixels p = DrawHud();
  const struct {
    int px, py;     // screen position
    int lastFill;   // last pixel inside the filling
    Rgba colour;
  } bars[] = {{300, 300, 283, {255, 128, 0, 255}},   // 15.75 pixels of orange
              {300, 400, 299, {255, 255, 0, 255}},   // 31.5 of yellow
              {300, 500, 315, {128, 255, 0, 255}},   // 47.25 of (0.5, 1, 0)
              {500, 400, 531, {0, 255, 0, 255}}};    // a full Fake HQ: 63 of green
  for (const auto& b : bars) {
    SCOPED_TRACE(testing::Message() << "bar at " << b.px << ", " << b.py);
    EXPECT_TRUE(Near(p.At(b.px - 33, b.py + 5), kBlack));
    EXPECT_TRUE(Near(p.At(b.px - 32, b.py + 5), kHqLow));
    EXPECT_TRUE(Near(p.At(b.px - 31, b.py + 1), b.colour));
    EXPECT_TRUE(Near(p.At(b.px - 31, b.py), kHqLow));
    EXPECT_TRUE(Near(p.At(b.lastFill, b.py + 8), b.colour));
    EXPECT_TRUE(Near(p.At(b.lastFill, b.py + 9), kHqLow));
    if (b.lastFill + 2 < b.px + 33) {
      EXPECT_TRUE(Near(p.At(b.lastFill + 2, b.py + 5), kHqLow));
    }
    EXPECT_TRUE(Near(p.At(b.px + 32, b.py + 5), kHqLow));
    EXPECT_TRUE(Near(p.At(b.px + 33, b.py + 5), kBlack));
    EXPECT_TRUE(Near(p.At(b.px - 20, b.py + 10), kBlack));
  }
  EXPECT_TRUE(Near(p.At(500, 305), kBlack));  // the destroyed HQ
}

// Messages: a box across the screen from y - 20 to y + 150 that never fades, the text and the
// portrait 140 pixels left of it in the message's alpha; none before its fade-in.
TEST_F(HudGL, RadioMessagesWithBoxPortraitAndFade) {
  hud.AddMessage(200, 500, 0, 300, 2, "AB");   // fully shown
  hud.AddMessage(200, 150, 100, 300, 0, "AB"); // half way into its fade-in
  hud.AddMessage(200, 330, 100, 300, 1, "AB"); // not yet
  hud.messages[0].clock = 100;
  hud.messages[1].clock = 75;
  hud.messages[2].clock = 50;
  const Pixels p = DrawHud();

  EXPECT_TRUE(Near(p.At(30, 560), kMessageBox));
  EXPECT_TRUE(Near(p.At(1000, 485), kMessageBox));
  EXPECT_TRUE(Near(p.At(20, 560), kMessageEdge));
  EXPECT_TRUE(Near(p.At(500, 480), kMessageEdge));
  EXPECT_TRUE(Near(p.At(30, 476), kBlack));
  EXPECT_TRUE(Near(p.At(120, 560), kPortraits[2]));
  EXPECT_TRUE(Near(p.At(61, 501), kPortraits[2]));
  EXPECT_TRUE(Near(p.At(190, 560), kMessageBox));
  EXPECT_TRUE(Near(p.At(205, 515), kWhite));
  EXPECT_TRUE(Near(p.At(211, 515), kMessageBox));  // between the two glyphs
  EXPECT_TRUE(Near(p.At(218, 515), kWhite));

  // Alpha 0.5 over the box, which itself is drawn in full.
  EXPECT_TRUE(Near(p.At(30, 200), kMessageBox));
  EXPECT_TRUE(Near(p.At(120, 200), {172, 9, 128, 255}));
  EXPECT_TRUE(Near(p.At(205, 165), {172, 136, 128, 255}));

  EXPECT_TRUE(Near(p.At(30, 400), kBlack));
  EXPECT_TRUE(Near(p.At(120, 400), kBlack));
}

// Array order: a later message's box covers an earlier one's portrait. A portrait index outside 0..3
// draws the box and the text without a portrait.
TEST_F(HudGL, RadioMessagesDrawInArrayOrder) {
  hud.AddMessage(200, 300, 0, 300, 1, "A");
  hud.AddMessage(200, 400, 0, 300, 7, "A");
  for (CRadioMessage& m : hud.messages) m.clock = 100;
  const Pixels p = DrawHud();
  EXPECT_TRUE(Near(p.At(120, 350), kPortraits[1]));
  // (0, 255, 0) under (0.5, 0.1, 0) at 0.7.
  EXPECT_TRUE(Near(p.At(120, 410), {89, 94, 0, 255}));
  EXPECT_TRUE(Near(p.At(120, 500), kMessageBox));
  EXPECT_TRUE(Near(p.At(205, 415), kWhite));
}

// The counters and stocks print where their labels say, each in its colour over black.
TEST_F(HudGL, CountersAndStrikeStocks) {
  campaign.mission.intactHQs = 2;
  campaign.mission.civiliansKilled = 3;
  for (int i = 0; i < 4; ++i) campaign.tileMap.strikeStock[i] = i + 1;
  const Pixels p = DrawHud();
  const Rgba faint{77, 77, 77, 255}, half{153, 153, 153, 255};
  const struct {
    int x;
    Rgba colour;
  } firstGlyphs[] = {{930, faint}, {970, faint}, {700, half}, {740, half}, {780, half}, {850, half}};
  for (const auto& g : firstGlyphs) {
    EXPECT_TRUE(Near(p.At(g.x - 1, 12), kBlack)) << g.x;
    EXPECT_TRUE(Near(p.At(g.x + 2, 12), g.colour)) << g.x;
    EXPECT_TRUE(Near(p.At(g.x + 2, 4), kBlack)) << g.x;
    EXPECT_TRUE(Near(p.At(g.x + 2, 20), g.colour)) << g.x;
  }
  EXPECT_TRUE(Near(p.At(int(970 + Advance(16) + 2), 12), kBlack)) << "one digit of frames";
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Near(p.At(165 + 50 * i + 3, 54), {255, 51, 0, 255})) << "stock " << i;
    EXPECT_TRUE(Near(p.At(int(165 + 50 * i + Advance(24) + 3), 54), kBlack)) << "one digit " << i;
  }
  EXPECT_TRUE(Near(p.At(700, 30), kBlack));
}

// DrawImage's corners and clamped wrapping; DrawImageRotated turns its square about its centre and
// leaves the model-view matrix as it found it.
TEST_F(HudGL, ImageQuads) {
  const unsigned int slot = unsigned(hud.statBarFull);
  const std::vector<FbVertex> straight = {{10, 20, 0, 1}, {110, 20, 1, 1}, {110, 70, 1, 0}, {10, 70, 0, 0}};
  EXPECT_TRUE(SameCorners(Feedback([&] { hud.DrawImage(10, 20, slot, 100, 50); }), straight));
  GLint wrapS = 0, wrapT = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
  EXPECT_EQ(wrapS, GL_CLAMP_TO_EDGE);
  EXPECT_EQ(wrapT, GL_CLAMP_TO_EDGE);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, engine.texMan->GetTexID(slot));

  // A quarter turn: the image's top-left corner goes to the top right.
  const std::vector<FbVertex> turned = {{120, 80, 0, 1}, {120, 120, 1, 1}, {80, 120, 1, 0}, {80, 80, 0, 0}};
  EXPECT_TRUE(SameCorners(Feedback([&] { hud.DrawImageRotated(100, 100, 90, slot, 40); }), turned));
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-5) << i;
}
