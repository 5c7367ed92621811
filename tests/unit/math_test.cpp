// The engine's rectangle tests, angle wrap and random points.
#include <gtest/gtest.h>

#include <cmath>

#include "DaxMath.h"

TEST(Math, RectangleTests) {
  CDaxMath m;
  EXPECT_TRUE(m.ColTest_PointQuad({10, 5}, {0, 0}, {10, 10}));  // edges are inside
  EXPECT_TRUE(m.ColTest_PointQuad({0, 0}, {0, 0}, {10, 10}));
  EXPECT_FALSE(m.ColTest_PointQuad({10.001f, 5}, {0, 0}, {10, 10}));
  EXPECT_FALSE(m.ColTest_PointQuad({NAN, 5}, {0, 0}, {10, 10}));

  struct Case {
    CVector2 mTL, mBR, sTL, sBR;
    unsigned int expected;
  };
  const Case cases[] = {
      {{0, 0}, {10, 10}, {2, 2}, {5, 5}, 2},      // slave inside
      {{0, 0}, {10, 10}, {8, 8}, {12, 12}, 1},    // one corner inside
      {{0, 2}, {10, 4}, {4, 0}, {6, 10}, 0},      // plus-shaped crossing
      {{2, 2}, {5, 5}, {0, 0}, {10, 10}, 1},      // slave holds the master
      {{0, 0}, {10, 10}, {20, 20}, {30, 30}, 0},  // apart
      {{0, 0}, {10, 10}, {10, 10}, {20, 20}, 1},  // touching corners count
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.ColTest_QuadMasterQuadSlave(c.mTL, c.mBR, c.sTL, c.sBR), c.expected);
}

TEST(Math, CorrectAngle) {
  CDaxMath m;
  struct Case {
    float in, out;
  };
  const Case cases[] = {
      {725.25f, 5.25f}, {-30.5f, 329.5f}, {360.0f, 0.0f}, {-360.0f, 0.0f},
      {359.9f, 359.9f}, {-0.5f, -0.5f},   {0.0f, 0.0f},   {-720.75f, -0.75f},
      {3e9f, std::fmod(3e9f, 360.0f)},  {-3e9f, 360.0f - std::fmod(3e9f, 360.0f)},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(m.CorrectAngle(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(m.CorrectAngle(NAN)));
  EXPECT_TRUE(std::isinf(m.CorrectAngle(INFINITY)));
}

TEST(Math, TruncationIsSafe) {
  EXPECT_EQ(DaxTruncToInt(NAN), 0);
  EXPECT_EQ(DaxTruncToInt(1e30), 2147483647);
  EXPECT_EQ(DaxTruncToInt(-1e30), -2147483647 - 1);
  EXPECT_EQ(DaxTruncToInt(-2.9), -2);
  EXPECT_EQ(DaxTruncToInt(2.9), 2);
}

TEST(Math, RandomPointSequence) {
  CDaxMath m;
  CDaxMath::ResetRandom();
  // Equal corners return the corner and draw nothing.
  CVector2 same = m.RandomPointInQuad({10, 20}, {10, 20});
  EXPECT_EQ(same.x, 10);
  EXPECT_EQ(same.y, 20);
  // The sequence 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464 of state 1.
  const float expected[][2] = {{1, 3}, {4, 4}, {4, 4}, {3, 6}, {2, 0}};
  for (const auto& e : expected) {
    CVector2 p = m.RandomPointInQuad({0, 0}, {5, 8});
    EXPECT_EQ(p.x, e[0]);
    EXPECT_EQ(p.y, e[1]);
  }
}

TEST(Math, ZeroSideStillDrawsBothNumbers) {
  CDaxMath m;
  CDaxMath::ResetRandom();
  CVector2 line = m.RandomPointInQuad({3, 7}, {3, 15});  // zero width: x adds 0, both drawn
  EXPECT_EQ(line.x, 3);
  EXPECT_EQ(line.y, 7 + 18467 % 8);
  CVector2 next = m.RandomPointInQuad({0, 0}, {5, 8});
  EXPECT_EQ(next.x, 6334 % 5);
  EXPECT_EQ(next.y, 26500 % 8);
  // Offsets are added to the corner.
  CVector2 moved = m.RandomPointInQuad({100.5f, -20}, {200.5f, 20});
  EXPECT_EQ(moved.x, 100.5f + 19169 % 100);
  EXPECT_EQ(moved.y, -20 + 15724 % 40);
  // Swapped corners: a negative side adds nothing, the other side still uses its number.
  CVector2 swappedX = m.RandomPointInQuad({10, 10}, {0, 20});
  EXPECT_EQ(swappedX.x, 10);
  EXPECT_EQ(swappedX.y, 10 + 29358 % 10);
  CVector2 swappedBoth = m.RandomPointInQuad({50, 40}, {-1000, 0.5f});
  EXPECT_EQ(swappedBoth.x, 50);
  EXPECT_EQ(swappedBoth.y, 40);
  CVector2 after = m.RandomPointInQuad({0, 0}, {1000, 1000});
  EXPECT_EQ(after.x, 5705 % 1000);
  EXPECT_EQ(after.y, 28145 % 1000);
}
