// The mission screen in the real game under Xvfb: the detail layer, the water, a turret's barrel, the
// fire wall, the shield, the end tint, the minimap and the quit dialog, checked at chosen pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "FrameDriver.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "core/GameConfig.h"
#include "screens/GameScreen.h"
#include "screens/QuitDialog.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"
#include "world/StrikeManager.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {

const uint32_t kGrass = 160;
const uint32_t kWaterTile = 128;

void FillMap(uint32_t type) {
  for (unsigned i = 0; i < 1024; ++i) campaign.tileMap.SetTile(i, type);
}

// What the shop's Start does before the first frame of a mission.
void EnterGame(FrameDriver& d) {
  campaign.SaveCheckpoint();
  screenState = ScreenState::Game;
  effectManager.StartWeatherSound();
  effectManager.Clear();
  d.MoveMouse(512, 374);
  scrollOffset = CVector2(-512, -768);
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseGame);
  engine.input->RegisterFunctionKey(OnKeyGame);
}

// The game started, the world reset, the map all grass, and the Game state entered.
void StartOnGrass(FrameDriver& d) {
  ASSERT_TRUE(d.StartUp());
  ResetGame();
  FillMap(kGrass);
  EnterGame(d);
}

// An HQ (its intact cell 0 of the 128 sheet) or a Fake HQ as the shop places it (cell 15, mirrored).
CMapObject HQ(float x, float y, uint32_t type = 0) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = type == 15 ? 50 : 100;
  o.texTopLeft = type == 15 ? CVector2(1.0f, 0.25f) : CVector2(0.0f, 1.0f);
  o.texBottomRight = type == 15 ? CVector2(0.75f, 0.0f) : CVector2(0.25f, 0.75f);
  return o;
}

int Diff(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
int Sum(Rgb a) { return a.r + a.g + a.b; }

struct Point {
  int x, y;
};

// Screen points of open battlefield: clear of the HUD, the minimap and the cursor at (512, 374).
std::vector<Point> FieldPoints() {
  std::vector<Point> points;
  for (int y = 200; y < 700; y += 23)
    for (int x = 200; x < 1000; x += 31)
      if (std::abs(x - 512) > 40 || std::abs(y - 374) > 40) points.push_back({x, y});
  return points;
}

// The RGBA texels of a texture slot, rows from t = 0.
struct Texels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(float s, float t) const {
    const int x = std::clamp(int(s * float(width)), 0, width - 1);
    const int y = std::clamp(int(t * float(height)), 0, height - 1);
    return &rgba[size_t(4 * (y * width + x))];
  }
};

Texels ReadTexture(int slot) {
  Texels t;
  glBindTexture(GL_TEXTURE_2D, GLuint(engine.texMan->GetTexID(unsigned(slot))));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.height);
  t.rgba.resize(size_t(4 * t.width * t.height));
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  return t;
}

// Replaces a texture slot's image with one uniform grey texel.
void MakeUniformGrey(int slot, uint8_t v) {
  const uint8_t texel[3] = {v, v, v};
  glBindTexture(GL_TEXTURE_2D, GLuint(engine.texMan->GetTexID(unsigned(slot))));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
}

}  // namespace

TEST(GameScreenE2E, DetailLayerDoublesTheTileColourTimesTheDetailAndGoesWithMultitexturingOff) {
  FrameDriver d("gamescreen-detail");
  StartOnGrass(d);
  gameConfig.multitexturing = 0;
  d.RunFrames(3, 16.0f);
  const Frame plain = d.LastFrame();
  gameConfig.multitexturing = 1;
  d.RunFrames(1, 16.0f);
  const Frame detailed = d.LastFrame();

  // The shipped detail texture varies the ground around the tile's own colour.
  int changed = 0;
  long sumPlain = 0, sumDetailed = 0;
  const std::vector<Point> points = FieldPoints();
  for (const Point& p : points) {
    changed += Diff(plain.At(p.x, p.y), detailed.At(p.x, p.y)) > 2;
    sumPlain += Sum(plain.At(p.x, p.y));
    sumDetailed += Sum(detailed.At(p.x, p.y));
  }
  EXPECT_GT(changed, int(points.size()) / 2);
  EXPECT_NEAR(double(sumDetailed) / double(sumPlain), 1.0, 0.15);

  // A uniform detail of v gives the tile colour times 2v, clamped.
  for (uint8_t v : {uint8_t(64), uint8_t(128), uint8_t(255)}) {
    MakeUniformGrey(texDetail, v);
    d.RunFrames(1, 16.0f);
    for (const Point& p : points) {
      const Rgb a = plain.At(p.x, p.y), b = d.ReadPixel(p.x, p.y);
      const float f = 2.0f * float(v) / 255.0f;
      const Rgb expected{uint8_t(std::min(255.0f, a.r * f + 0.5f)), uint8_t(std::min(255.0f, a.g * f + 0.5f)),
                         uint8_t(std::min(255.0f, a.b * f + 0.5f))};
      ASSERT_LE(Diff(b, expected), 3) << "detail " << int(v) << " at " << p.x << "," << p.y;
    }
  }
  // Switched off, the second unit leaves no trace.
  gameConfig.multitexturing = 0;
  d.RunFrames(1, 16.0f);
  for (const Point& p : points) ASSERT_EQ(d.ReadPixel(p.x, p.y), plain.At(p.x, p.y));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GameScreenE2E, AnimatedWaterMovesBetweenFramesStaticWaterAndTheQuitDialogHoldIt) {
  FrameDriver d("gamescreen-water");
  StartOnGrass(d);
  for (int r = 0; r < 32; ++r)
    for (int c = 10; c < 14; ++c) campaign.tileMap.SetTile(unsigned(r * 32 + c), kWaterTile);
  // Columns 10..13 lie at map x 640..895, screen x 128..383.
  std::vector<Point> water;
  for (int y = 200; y < 700; y += 17)
    for (int x = 180; x < 380; x += 13) water.push_back({x, y});
  auto changedPixels = [&](const Frame& a, const Frame& b) {
    int n = 0;
    for (const Point& p : water) n += Diff(a.At(p.x, p.y), b.At(p.x, p.y)) > 0;
    return n;
  };

  gameConfig.animatedWater = 1;
  d.RunFrames(1, 16.0f);
  const Frame first = d.LastFrame();
  const float phase = waterPhase;
  d.RunFrames(1, 200.0f);
  EXPECT_NEAR(waterPhase, phase + 0.2f, 1e-4);
  EXPECT_GT(changedPixels(first, d.LastFrame()), int(water.size()) / 2);
  d.Screenshot(d.RunPath("water-animated.png"));

  // The water is darker blue than the grass beside it.
  const Rgb w = d.ReadPixel(300, 400), g = d.ReadPixel(700, 400);
  EXPECT_GT(w.b, w.g);
  EXPECT_GT(g.g, g.b);

  gameConfig.animatedWater = 0;
  d.RunFrames(1, 16.0f);
  const Frame still = d.LastFrame();
  const float shift = waterShift;
  d.RunFrames(3, 200.0f);
  EXPECT_EQ(changedPixels(still, d.LastFrame()), 0);
  EXPECT_EQ(waterShift, shift);

  // The phase wraps by one subtraction above 2 pi, the shift only above 2; 0 ms moves neither.
  waterPhase = 6.28f;
  DrawWaterAnimated(10.0f);
  EXPECT_NEAR(waterPhase, 0.0068145f, 1e-6);
  waterShift = 2.0f;
  DrawWaterAnimated(0.0f);
  EXPECT_NEAR(waterPhase, 0.0068145f, 1e-6);
  EXPECT_EQ(waterShift, 2.0f);
  DrawWaterAnimated(10.0f);
  EXPECT_NEAR(waterShift, 0.001f, 1e-6);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  // The quit dialog draws the animated water standing still whatever the setting.
  d.Key(27);
  d.RunFrames(1, 16.0f);
  ASSERT_EQ(screenState, ScreenState::QuitDialog);
  const Frame dialog = d.LastFrame();
  const float dialogPhase = waterPhase;
  d.RunFrames(3, 200.0f);
  EXPECT_EQ(waterPhase, dialogPhase);
  EXPECT_EQ(changedPixels(dialog, d.LastFrame()), 0);
}

TEST(GameScreenE2E, TurretIsDrawnTurnedWithItsBarrelEdgeTowardTheCursor) {
  FrameDriver d("gamescreen-barrel");
  StartOnGrass(d);
  d.RunFrames(2, 16.0f);
  const Frame ground = d.LastFrame();

  const int tile = 14 * 32 + 14;  // centre (928, 928), on screen (416, 160) at the start's scroll
  turretManager.AddTurret(10, tile);  // an artillery turns but never fires by itself
  campaign.tileMap.SetTile(unsigned(tile), TileTurret);
  const Texels cells = ReadTexture(turretManager.textures[10]);
  ASSERT_GT(cells.width, 0);

  struct Aim {
    int mx, my;
  };
  for (const Aim& aim : {Aim{700, 500}, Aim{200, 160}, Aim{416, 600}, Aim{600, 120}}) {
    d.MoveMouse(aim.mx, aim.my);
    d.RunFrames(2, 16.0f);
    const CTurret& t = turretManager.turrets[0];
    ASSERT_EQ(t.frame, 0u);
    // Where the texels of the idle cell land for a heading, the t = 0 edge forward: tried only where
    // the picture differs from its half-turned self (the barrel), so a turret facing away fails.
    auto matches = [&](float heading) {
      const float rad = heading * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
      auto texel = [&](float lx, float ly) { return cells.At((lx + 40) / 80 * 0.25f, (40 - ly) / 80); };
      int good = 0, tried = 0;
      for (float ly = -38; ly <= 38; ly += 2) {
        for (float lx = -38; lx <= 38; lx += 2) {
          const uint8_t* tx = texel(lx, ly);
          const uint8_t* opposite = texel(-lx, -ly);
          if (tx[3] < 250 || Diff(Rgb{tx[0], tx[1], tx[2]}, Rgb{opposite[0], opposite[1], opposite[2]}) < 60) continue;
          const int sx = int(std::lround(416 + lx * c - ly * s)), sy = int(std::lround(160 + lx * s + ly * c));
          if (std::abs(sx - aim.mx) < 36 && std::abs(sy - aim.my) < 36) continue;  // the crosshair
          ++tried;
          good += Diff(d.ReadPixel(sx, sy), Rgb{tx[0], tx[1], tx[2]}) <= 40;
        }
      }
      EXPECT_GT(tried, 10);
      return tried ? double(good) / tried : 0.0;
    };
    const float toCursor = t.heading;
    EXPECT_GT(matches(toCursor), 0.8) << aim.mx << "," << aim.my;
    EXPECT_LT(matches(toCursor + 180), 0.5) << aim.mx << "," << aim.my;
    // The cursor direction on screen and the forward edge agree.
    const float dx = float(aim.mx - 416), dy = float(aim.my - 160);
    const float rad = toCursor * 3.14159265f / 180.0f;
    EXPECT_NEAR(-std::sin(rad), dx / std::hypot(dx, dy), 1e-3);
    EXPECT_NEAR(std::cos(rad), dy / std::hypot(dx, dy), 1e-3);
  }
  // Off the turret, the ground is as before.
  EXPECT_EQ(d.ReadPixel(416 + 60, 160), ground.At(416 + 60, 160));
  d.Screenshot(d.RunPath("turret.png"));
}

TEST(GameScreenE2E, FireWallGlowsAroundEveryIntactObjectAndTheShieldDomesOnlyRealHQs) {
  FrameDriver d("gamescreen-strikes");
  StartOnGrass(d);
  // On screen: an HQ at (300, 400), a Fake HQ at (700, 400), a ruin at (500, 600).
  objectManager.hqList = {HQ(812, 1168), HQ(1212, 1168, 15), HQ(1012, 1368)};
  objectManager.hqList[2].destroyed = 1;
  objectManager.SetTile(1, 2, 2);  // the ruin's cell
  objectManager.hqList[0].health = 60;
  campaign.tileMap.strikeStock[2] = 1;
  campaign.tileMap.strikeStock[3] = 1;
  d.MoveMouse(512, 250);
  d.RunFrames(3, 16.0f);
  const Frame before = d.LastFrame();

  auto ringGlow = [&](const Frame& f, int cx, int cy) {
    int brighter = 0;
    const Point ring[8] = {{0, -70}, {0, 70}, {-70, 0}, {70, 0}, {-60, -60}, {-60, 60}, {60, -60}, {60, 60}};
    for (const Point& o : ring) brighter += Sum(f.At(cx + o.x, cy + o.y)) > Sum(before.At(cx + o.x, cy + o.y)) + 60;
    return brighter;
  };
  d.Key('3');
  d.RunFrames(4, 16.0f);
  EXPECT_EQ(campaign.tileMap.strikeStock[2], 0);
  EXPECT_GE(ringGlow(d.LastFrame(), 300, 400), 6);
  EXPECT_GE(ringGlow(d.LastFrame(), 700, 400), 6);
  EXPECT_EQ(ringGlow(d.LastFrame(), 500, 600), 0);
  d.Screenshot(d.RunPath("firewall.png"));
  d.RunFrames(150, 16.0f);  // the fire burns out

  d.Key('4');
  d.RunFrames(2, 16.0f);
  EXPECT_EQ(strikeManager.shieldActive, 1);
  const Frame shielded = d.LastFrame();
  d.Screenshot(d.RunPath("shield.png"));
  // The dome covers 180 x 180 units over the HQ; nothing over the Fake HQ or the ruin.
  const Point around[6] = {{-75, 0}, {75, 0}, {0, -75}, {0, 75}, {50, 50}, {-50, -50}};
  int domed = 0;
  for (const Point& o : around) domed += Diff(shielded.At(300 + o.x, 400 + o.y), before.At(300 + o.x, 400 + o.y)) > 8;
  EXPECT_GE(domed, 5);
  for (const Point& c : {Point{700, 400}, Point{500, 600}})
    for (const Point& o : around) EXPECT_LE(Diff(shielded.At(c.x + o.x, c.y + o.y), before.At(c.x + o.x, c.y + o.y)), 2);
  EXPECT_LE(Diff(shielded.At(300 + 100, 400), before.At(300 + 100, 400)), 2);  // outside the dome
  d.RunFrames(150, 16.0f);
  EXPECT_NEAR(objectManager.hqList[0].health, 60.0f + 152 * 0.08f, 0.01);  // 0.005 per ms
}

TEST(GameScreenE2E, EndTintAtHalfFadeIsHalfRedAndTheMinimapShowsTheViewAndTheObjects) {
  FrameDriver d("gamescreen-tint");
  StartOnGrass(d);
  objectManager.hqList = {HQ(1400, 1500)};
  turretManager.AddTurret(0, 5 * 32 + 5);
  d.MoveMouse(600, 600);
  d.RunFrames(3, 0.0f);
  const Frame clear = d.LastFrame();

  // The minimap: the view's outline in green, the HQ as a white point on black, the turret in green.
  const Rgb outline = clear.At(42 + 20, 59);
  EXPECT_GT(outline.g, 200);
  EXPECT_LT(outline.r, 60);
  // Under the view's filled rectangle (green, 0.3): the white point and its black rim of size 5.
  const int hx = int(10 + 0.063477f * 1400), hy = int(10 + 0.063477f * 1500);
  const Rgb hq = clear.At(hx, hy), rim = clear.At(hx + 2, hy);
  EXPECT_GT(hq.r, 150);
  EXPECT_GT(hq.b, 150);
  EXPECT_LT(rim.r, 30);
  EXPECT_LT(rim.b, 30);
  const Rgb turret = clear.At(int(10 + 0.063477f * 352), int(10 + 0.063477f * 352));
  EXPECT_GT(turret.g, 180);
  EXPECT_LT(turret.r, 60);

  campaign.mission.ended = 1;
  campaign.mission.endFade = 50;
  d.RunFrames(1, 0.0f);
  for (const Point& p : FieldPoints()) {
    const Rgb a = clear.At(p.x, p.y), b = d.ReadPixel(p.x, p.y);
    const Rgb expected{uint8_t(std::lround(0.5 * a.r + 0.5 * 153)), uint8_t(std::lround(0.5 * a.g)),
                       uint8_t(std::lround(0.5 * a.b))};
    ASSERT_LE(Diff(b, expected), 2) << p.x << "," << p.y;
  }
  d.Screenshot(d.RunPath("tint.png"));
}

TEST(GameScreenE2E, QuitDialogShowsTheFrozenFieldUnderItsBoxAndNoReturnsToTheMission) {
  FrameDriver d("gamescreen-quit");
  StartOnGrass(d);
  turretManager.AddTurret(2, 14 * 32 + 14);
  d.RunFrames(3, 16.0f);
  const Frame game = d.LastFrame();
  d.Key(27);
  d.MoveMouse(430, 355);
  d.RunFrames(2, 16.0f);
  ASSERT_EQ(screenState, ScreenState::QuitDialog);
  // Under the veil the field is still there, darkened.
  const Rgb veiled = d.ReadPixel(800, 650), open = game.At(800, 650);
  EXPECT_GT(Sum(veiled), 6);
  EXPECT_LT(Sum(veiled), Sum(open) / 2);
  // "Yes" is lit while the mouse is over it: its letters are yellow, "No" brown.
  int lit = 0;
  for (int x = 402; x < 468; ++x)
    for (int y = 342; y < 368; ++y) {
      const Rgb p = d.ReadPixel(x, y);
      lit += p.r > 200 && p.g > 150 && p.b < 80;
    }
  EXPECT_GT(lit, 20);
  d.Screenshot(d.RunPath("quit-dialog.png"));
  // Time does not pass for the world behind the dialog.
  const float timer = turretManager.turrets[0].reloadTimer;
  d.RunFrames(5, 100.0f);
  EXPECT_EQ(turretManager.turrets[0].reloadTimer, timer);

  d.MoveMouse(580, 355);
  d.RunFrames(1, 16.0f);
  d.Click(580, 355);
  d.RunFrames(2, 16.0f);
  EXPECT_EQ(screenState, ScreenState::Game);
  d.RunFrames(2, 100.0f);
  EXPECT_NE(turretManager.turrets[0].reloadTimer, timer);
  EXPECT_EQ(d.ShutDown(), 0);
}
