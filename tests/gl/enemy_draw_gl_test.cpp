// Enemies, shots, beams and mines as drawn in a real GL window: the corners and texture cells of their
// quads, the shield dome right after its enemy, and the blend state the passes leave.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "DaxTexMan.h"
#include "GameWorld.h"
#include "TexGLSupport.h"
#include "app/GameApp.h"
#include "world/BulletManager.h"
#include "world/EnemyManager.h"

namespace {

// Puts hand-built enemies and bullets into the global managers, captures the vertices their draw
// calls emit through Feedback and compares them with corners worked out by hand. The fixture
// supplies a GL window and a texture manager, which the global engine points to while a test runs.
// No image is loaded, so the checks rest on geometry, texture coordinates, colour and enable
// flags. GL state outlives a draw call, so each state query has to follow the draw it is about.
class EnemyDrawGL : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.open);
    engine.texMan = &texMan;
    ASSERT_TRUE(texMan.Init());
    ASSERT_TRUE(texMan.SetNumberOfTextures(16));
    for (int32_t& t : enemyManager.textures) t = -1;
    for (int32_t& t : bulletManager.textures) t = -1;
  }
  void TearDown() override {
    // UnInit runs while the window member still exists, and the global pointer is cleared because
    // texMan is destroyed with the fixture.
    texMan.UnInit();
    engine.texMan = nullptr;
  }

  GameWorld world{"enemy-draw-gl"};
  TestWindow window;
  CDaxTexMan texMan{};
};

CEnemy Enemy(int32_t type, float x, float y, float halfSize, float frameWidth, int32_t frame, float heading) {
  CEnemy e{};
  e.type = type;
  e.pos = CVector2(x, y);
  e.halfSize = halfSize;
  e.frameWidth = frameWidth;
  e.frame = frame;
  e.heading = heading;
  return e;
}

// Returns the first (0) or second (1) half of the vertices. An odd count would lose its last
// vertex, so the caller checks for an even one first.
std::vector<FbVertex> Half(const std::vector<FbVertex>& v, int half) {
  const size_t n = v.size() / 2;
  return std::vector<FbVertex>(v.begin() + long(half * n), v.begin() + long((half + 1) * n));
}

}  // namespace

TEST_F(EnemyDrawGL, EnemyQuadsTurnClockwiseWithTheHeadingAndShowTheirFrameCell) {
  // At heading 90 the image's top edge (t = 1) faces right, the way the enemy goes.
  enemyManager.enemies = {Enemy(0, 300, 200, 18, 0.125f, 3, 90)};
  const auto drawn = Feedback([] { enemyManager.Draw(); });
  // The corners are 300 ± 18 and 200 ± 18, and frame 3 at width 0.125 covers s from 0.375 to 0.5.
  EXPECT_TRUE(SameCorners(drawn, {{318, 182, 0.375f, 1}, {318, 218, 0.5f, 1}, {282, 218, 0.5f, 0},
                                  {282, 182, 0.375f, 0}}));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(EnemyDrawGL, ShieldDomeComesRightAfterItsEnemyUnturned) {
  CEnemy tank = Enemy(7, 600, 400, 32, 0.5f, 1, 0);
  tank.shield = 50;
  enemyManager.enemies = {tank};
  const auto drawn = Feedback([] { enemyManager.Draw(); });
  ASSERT_EQ(drawn.size() % 2, 0u);
  EXPECT_TRUE(SameCorners(Half(drawn, 0), {{568, 368, 0.5f, 1}, {632, 368, 1, 1}, {632, 432, 1, 0}, {568, 432, 0.5f, 0}}));
  // The dome reaches 1.3 half sizes from the centre, 41.6 units here, and shows its whole texture
  // whatever the enemy's frame.
  const float s = 1.3f * 32;
  EXPECT_TRUE(SameCorners(Half(drawn, 1), {{600 - s, 400 - s, 0, 0}, {600 - s, 400 + s, 1, 0}, {600 + s, 400 + s, 1, 1},
                                           {600 + s, 400 - s, 0, 1}}));
  enemyManager.enemies[0].shield = 0;
  EXPECT_EQ(Feedback([] { enemyManager.Draw(); }).size(), drawn.size() / 2) << "no dome without a shield";
}

TEST_F(EnemyDrawGL, ShotsFlamesBeamsAndMines) {
  CBullet shot{};
  shot.type = 4;
  shot.pos = CVector2(500, 500);
  shot.heading = 90;
  shot.halfWidth = 2;
  shot.halfLength = 20;
  bulletManager.shots = {shot};
  // At heading 90 the length lies along x, so the quad spans 500 ± 20 by 500 ± 2.
  EXPECT_TRUE(SameCorners(Feedback([] { bulletManager.Draw(); }),
                          {{520, 498, 0, 1}, {520, 502, 1, 1}, {480, 502, 1, 0}, {480, 498, 0, 0}}));
  // Unlike the enemy pass, this one leaves blending off.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

  CBullet flame{};
  flame.type = 12;
  flame.pos = CVector2(100, 100);
  flame.heading = 45;  // flames are drawn unturned
  flame.frame = 5;
  flame.halfWidth = 10;
  flame.halfLength = 20;
  bulletManager.shots = {flame};
  EXPECT_TRUE(SameCorners(Feedback([] { bulletManager.Draw(); }), {{90, 80, 5 / 32.0f, 1}, {110, 80, 6 / 32.0f, 1},
                                                                    {110, 120, 6 / 32.0f, 0}, {90, 120, 5 / 32.0f, 0}}));

  // A beam is 20 units wide whatever its half width, in white at its opacity.
  bulletManager.shots.clear();
  bulletManager.AddBeam(100, 100, 100, 300, 4, 0, 1);
  // For a beam the speed field carries the opacity, which is read back below as the current alpha.
  bulletManager.shots[0].speed = 0.4f;
  EXPECT_TRUE(SameCorners(Feedback([] { bulletManager.Draw(); }),
                          {{110, 100, 0, 1}, {90, 100, 1, 1}, {90, 300, 1, 0}, {110, 300, 0, 0}}));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[3], 0.4f);

  bulletManager.shots.clear();
  bulletManager.AddShot(CVector2(700, 700), CVector2(), CVector2(8, 8), 0, 9, CVector2(), 0, 25, 1);
  // A red of 0.5 differs from the white the beam used, so a colour call inside DrawMines would
  // show up in the query below.
  glColor4f(0.5f, 1, 1, 1);
  EXPECT_TRUE(SameCorners(Feedback([] { bulletManager.DrawMines(); }),
                          {{692, 692, 0, 1}, {708, 692, 1, 1}, {708, 708, 1, 0}, {692, 708, 0, 0}}));
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.5f) << "mines set no colour";
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
