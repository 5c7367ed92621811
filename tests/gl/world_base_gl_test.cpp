// The world base drawn in a real GL window from plain-coloured test sheets: tiles, objects, an effect
// cell, each weather layer and the minimap texture, checked at chosen pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "DaxTexMan.h"
#include "DataGen.h"
#include "GameWorld.h"
#include "GenWriters.h"
#include "PackFiles.h"
#include "TexGLSupport.h"
#include "../unit/tilemap_fixture.h"
#include "app/GLExtensions.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameConfig.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"

namespace {

struct Colour {
  int r, g, b;
};

// Atlas cell (column c, row r); object sheet s (0: 128, 1: 64, 2: 32) cell k; strip s cell k.
Colour AtlasColour(uint32_t type) { return {int(type % 16) * 16 + 8, int(type / 16) * 16 + 8, 200}; }
Colour SheetColour(int sheet, int cell) { return {cell * 16 + 8, 40 + sheet * 80, 255 - cell * 16}; }
Colour StripColour(int strip, int cell) { return {cell * 8, 255 - cell * 4, strip * 32}; }

GenImage Cells(int across, int down, int cellSize, const std::function<Colour(int)>& colour) {
  GenImage img(across * cellSize, down * cellSize);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const Colour c = colour((y / cellSize) * across + x / cellSize);
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = 255;
    }
  }
  return img;
}

// A weather sheet of one colour at half opacity; striped: only its left half.
GenImage Sky(Colour c, bool striped) {
  GenImage img(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = striped && x >= 32 ? 0 : 128;
    }
  }
  return img;
}

// The world as the mission screen layers it, under the scroll offset and the shake: the tiles of the
// atlas, the objects, the effects, then the weather layer.
void DrawWorldBase(int atlas) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(scrollOffset.x + effectManager.shakeOffset.x, scrollOffset.y + effectManager.shakeOffset.y, 0);
  glColor4f(1, 1, 1, 1);
  glEnable(GL_TEXTURE_2D);
  engine.texMan->Bind(unsigned(atlas));
  for (unsigned int i = 0; i < 1024; ++i) campaign.tileMap.DrawTile(i);
  objectManager.Draw();
  glColor4f(1, 1, 1, 1);
  effectManager.Draw();
  effectManager.DrawWeather();
  glFinish();
}

const int kStripCells[8] = {16, 32, 16, 16, 16, 16, 16, 32};

// data/Graphics.dp3 of the scratch directory with every sheet the world base loads.
void WriteTestGraphics() {
  std::vector<std::pair<std::string, GenImage>> images;
  images.push_back({"Tiles.dds", Cells(16, 16, 4, [](int k) { return AtlasColour(uint32_t(k)); })});
  images.push_back({"Minimap.jpg", Cells(1, 1, 8, [](int) { return Colour{0, 0, 0}; })});
  const char* sheets[3] = {"Objects128.dds", "Objects64.dds", "Objects32.dds"};
  for (int s = 0; s < 3; ++s) images.push_back({sheets[s], Cells(4, 4, 4, [s](int k) { return SheetColour(s, k); })});
  for (int s = 0; s < 8; ++s) {
    images.push_back({"Effect00" + std::to_string(s + 1) + ".dds",
                      Cells(kStripCells[s], 1, 4, [s](int k) { return StripColour(s, k); })});
  }
  images.push_back({"Particle002.tga", Cells(8, 1, 4, [](int) { return Colour{255, 255, 255}; })});
  images.push_back({"Particle001.tga", Cells(16, 1, 4, [](int) { return Colour{255, 255, 255}; })});
  images.push_back({"Particle003.tga", Cells(1, 1, 4, [](int) { return Colour{255, 255, 255}; })});
  images.push_back({"Particle004.tga", Cells(1, 1, 4, [](int) { return Colour{255, 255, 255}; })});
  images.push_back({"skyRain.tga", Sky({0, 0, 255}, true)});
  images.push_back({"skySnow.tga", Sky({255, 255, 255}, false)});
  images.push_back({"skyFog.tga", Sky({200, 200, 200}, false)});
  PackFiles files;
  for (const auto& image : images) {
    std::string bytes, error;
    ASSERT_TRUE(EncodeImageByName(image.first, image.second, true, &bytes, &error)) << error;
    files.push_back({image.first, bytes});
  }
  mkdir("data", 0755);
  std::string error;
  ASSERT_TRUE(WritePackFiles("data/Graphics.dp3", files, BK3_PACK_PHRASE, &error)) << error;
}

class WorldBaseGL : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.open);
    engine.texMan = &texMan;
    ASSERT_TRUE(texMan.Init());
    ASSERT_TRUE(texMan.SetNumberOfTextures(256));
    WriteTestGraphics();
    ASSERT_TRUE(objectManager.Init());
    ASSERT_TRUE(effectManager.Init());
    atlas = texMan.Add("Tiles.dds", false, "data/Graphics.dp3");
    texMinimap = texMan.Add("Minimap.jpg", false, "data/Graphics.dp3");
    ASSERT_GT(atlas, 0);
    ASSERT_GT(texMinimap, 0);
    mapBytes = FixtureMapBytes();
    WriteMapFiles("fixture.map", mapBytes, nullptr);
    ASSERT_TRUE(campaign.tileMap.LoadMap("fixture.map", nullptr));
    scrollOffset = CVector2();
  }
  void TearDown() override {
    texMan.UnInit();
    engine.texMan = nullptr;
    texMinimap = -1;
  }

  void DrawWorld() {
    DrawWorldBase(atlas);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }

  // Screen pixel, origin top-left.
  Colour Pixel(int x, int y) {
    uint8_t p[4];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }

  void ExpectPixel(int x, int y, Colour want, int tolerance = 2) {
    const Colour got = Pixel(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << ", " << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << ", " << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << ", " << y;
  }

  GameWorld world{"world-base-gl"};
  TestWindow window;
  CDaxTexMan texMan{};
  int atlas = -1;
  std::string mapBytes;
};

// Layer colour c at opacity a over base, n times.
Colour Over(Colour base, Colour c, int layers) {
  const double a = 128.0 / 255.0;
  double r = base.r, g = base.g, b = base.b;
  for (int i = 0; i < layers; ++i) r = r * (1 - a) + c.r * a, g = g * (1 - a) + c.g * a, b = b * (1 - a) + c.b * a;
  return {int(std::lround(r)), int(std::lround(g)), int(std::lround(b))};
}

}  // namespace

TEST_F(WorldBaseGL, MinimapTextureHoldsTheFileBytesRowZeroFirst) {
  texMan.Bind(unsigned(texMinimap));
  std::vector<uint8_t> rgb(3072);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  EXPECT_EQ(std::string(rgb.begin(), rgb.end()), mapBytes.substr(mapBytes.size() - 3072));
  GLint wrap = 0, minFilter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  EXPECT_EQ(wrap, GL_REPEAT);
  EXPECT_EQ(minFilter, GL_LINEAR);
}

TEST_F(WorldBaseGL, TilesObjectsAndAnEffectCellAtTheirPlaces) {
  effectManager.AddEffect(1, CVector2(600, 150), 30.0f, false);
  for (int i = 0; i < 6; ++i) effectManager.Update(40.0f);  // a step every second frame: cell 3
  ASSERT_EQ(effectManager.effects[0].frame, 3);
  DrawWorld();
  ExpectPixel(32, 32, AtlasColour(TileFreeConcrete));
  ExpectPixel(96, 32, AtlasColour(TileWater));
  ExpectPixel(32, 672, AtlasColour(160));
  ExpectPixel(160, 160, SheetColour(0, 0));   // HQ
  ExpectPixel(300, 200, SheetColour(0, 5));   // class-128 prop
  ExpectPixel(700, 300, SheetColour(1, 9));   // class-64 prop
  ExpectPixel(400, 600, SheetColour(2, 6));   // class-32 prop
  ExpectPixel(600, 150, StripColour(1, 3));   // the explosion's fourth cell
  ExpectPixel(459, 602, SheetColour(2, 5));   // the barrel, whose sprite spans 444..476
  ExpectPixel(478, 600, AtlasColour(160));

  // The view moves with the scroll offset; a destroyed barrel shows its wreck cell.
  scrollOffset = CVector2(-64, 0);
  objectManager.DamageProps(CVector2(460, 600), 0.0f, 50.0f);
  effectManager.Clear();
  DrawWorld();
  ExpectPixel(32, 32, AtlasColour(TileWater));  // tile 1 now at the left edge
  ExpectPixel(400 - 64, 600, SheetColour(2, 6));
  ExpectPixel(460 - 64, 600, SheetColour(2, 13));
}

TEST_F(WorldBaseGL, DestroyedHQShowsItsRuinDestroyedFakeHQIsNotDrawn) {
  DrawWorld();
  const Colour ground = Pixel(200, 450);
  CMapObject& hq = objectManager.hqList[0];  // at (160, 160)
  hq.destroyed = 1;
  objectManager.SetTile(1, 0, 2);
  objectManager.hqList.push_back(EditorObject(15, 800, 150, 100));
  objectManager.hqList.push_back(EditorObject(15, 200, 450, 0));
  objectManager.hqList.back().destroyed = 1;
  DrawWorld();
  ExpectPixel(160, 160, SheetColour(0, 2));
  ExpectPixel(200, 120, SheetColour(0, 2));  // still the 128 square, not a 64 one
  ExpectPixel(800, 150, SheetColour(1, 15));
  ExpectPixel(200, 450, ground);
}

TEST_F(WorldBaseGL, PlaceTurretTintsTilesAndTheObjectsDrawnAfterThem) {
  screenState = ScreenState::PlaceTurret;
  DrawWorld();
  const Colour concrete = AtlasColour(TileFreeConcrete), water = AtlasColour(TileWater);
  ExpectPixel(32, 32, {0, concrete.g, 0});
  ExpectPixel(96, 32, {water.r, 0, 0});
  const Colour hq = SheetColour(0, 0);
  ExpectPixel(160, 160, {hq.r, 0, 0});  // the tint of the last tile drawn (type 96) stays in force
  screenState = ScreenState::Game;
}

TEST_F(WorldBaseGL, MultitexturedTilesTakeTheirAtlasCoordinatesOnUnitZero) {
  ASSERT_TRUE(CheckMultitexture());
  gameConfig.multitexturing = 1;
  DrawWorld();
  ExpectPixel(32, 32, AtlasColour(TileFreeConcrete));
  ExpectPixel(96, 32, AtlasColour(TileWater));
  gameConfig.multitexturing = 0;
}

TEST_F(WorldBaseGL, EachWeatherLayerOverTheWorld) {
  const Colour concrete = AtlasColour(TileFreeConcrete), water = AtlasColour(TileWater);
  effectManager.weather = Weather::Rain;
  DrawWorld();
  ExpectPixel(32, 32, Over(concrete, {0, 0, 255}, 1));  // left half of a 128-pixel repeat
  ExpectPixel(96, 32, water);                          // its clear half
  effectManager.drift = CVector2(0.5f, 0.0f);  // half a repeat along
  DrawWorld();
  ExpectPixel(32, 32, concrete);
  ExpectPixel(96, 32, Over(water, {0, 0, 255}, 1));
  effectManager.drift = CVector2();
  scrollOffset = CVector2(-64, 0);  // the layer moves with the map: water stays clear
  DrawWorld();
  ExpectPixel(32, 32, water);
  ExpectPixel(96, 32, Over(AtlasColour(160), {0, 0, 255}, 1));
  scrollOffset = CVector2();

  effectManager.weather = Weather::Snow;
  DrawWorld();
  ExpectPixel(32, 32, Over(concrete, {255, 255, 255}, 2));  // two layers of flakes
  effectManager.weather = Weather::Fog;
  DrawWorld();
  ExpectPixel(32, 32, Over(concrete, {200, 200, 200}, 1));
  effectManager.weather = Weather::Night;
  DrawWorld();
  ExpectPixel(32, 32, {int(std::lround(0.3 * concrete.r)), int(std::lround(0.3 * concrete.g)),
                       int(std::lround(0.3 * concrete.b + 0.7 * 25.5))});
  effectManager.weather = Weather::None;
  DrawWorld();
  ExpectPixel(32, 32, concrete);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1) << "the weather layer restores the view";
}
