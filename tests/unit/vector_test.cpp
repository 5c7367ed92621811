// The game's vector operations, headings, random offsets and button test.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GameRandom.h"
#include "GameVector.h"

// Pins the exact results of the vector helpers, headings and random offsets, so that a change of
// precision, sign or draw order shows up. The random functions all draw from one generator, so
// their tests seed it first and depend on the order of calls.
TEST(GameVector, Operators) {
  CVector2 a(3, 4);
  CVector2 b(1, -2);
  CVector2 d = a - b;
  EXPECT_EQ(d.x, 2);
  EXPECT_EQ(d.y, 6);
  a += b;
  EXPECT_EQ(a.x, 4);
  EXPECT_EQ(a.y, 2);
  CVector2 z = a * 0.0f;
  EXPECT_EQ(z.x, 0);
  EXPECT_EQ(z.y, 0);
  // Equality compares numbers, not bytes: 0 equals -0, and NaN differs even from itself.
  EXPECT_TRUE(CVector2(0, 0) == CVector2(-0.0f, 0));
  EXPECT_FALSE(CVector2(NAN, 0) == CVector2(NAN, 0));
  CVector2 n(3, 4);
  n.Normalize();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  static_assert(std::is_trivially_copyable<CVector2>::value, "map records copy vectors as bytes");
  static_assert(sizeof(CVector2) == 8, "two floats");
}

TEST(GameVector, Headings) {
  struct Case {
    float x, y, angle;
  };
  // Heading 0 points along positive y, and positive x is negative. The values stop just short of
  // 90, 45 and 180 and are compared exactly.
  const Case cases[] = {
      {1, 0, -89.9999924f}, {1, 1, -44.9999962f}, {0, -1, -179.999985f}, {-1, 0, 89.9999924f},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAngle({c.x, c.y}), c.angle) << c.x << "," << c.y;
  const float up = GetAngle({0, 1});
  EXPECT_EQ(up, 0.0f);
  // Needed because -0 passes the equality check above.
  EXPECT_TRUE(std::signbit(up));

  CVector2 v = AngleToVector(-45);
  EXPECT_EQ(v.x, -0.7071068f);
  EXPECT_EQ(v.y, 0.7071067f);
  CVector2 right = AngleToVector(90);
  EXPECT_EQ(right.x, 1.0f);
  EXPECT_EQ(right.y, -1.62920685e-7f);
}

TEST(GameVector, IsInsideIsStrict) {
  EXPECT_FALSE(IsInside(100, 50, 100, 200, 40, 60));  // on the left edge
  EXPECT_TRUE(IsInside(100.5f, 50, 100, 200, 40, 60));
  EXPECT_FALSE(IsInside(150, 60, 100, 200, 40, 60));
  EXPECT_FALSE(IsInside(NAN, 50, 100, 200, 40, 60));
}

TEST(GameVector, RandomRangesAndSteps) {
  GameSeedRandom(12345);
  std::set<int> xs;
  for (int i = 0; i < 20000; ++i) {
    CVector2 v = RandomVector(1);
    ASSERT_GE(v.x, -1.0f);
    ASSERT_LE(v.x, 0.999f + 1e-6f);
    // Turns an offset back into its step number, 0 to 1999; rounding removes the float error.
    xs.insert(int(std::lround((v.x + 1.0f) * 1000)));
  }
  EXPECT_EQ(*xs.begin(), 0);
  EXPECT_EQ(*xs.rbegin(), 1999);

  std::set<int> fs;
  for (int i = 0; i < 5000; ++i) {
    float f = RandomFloat(0.5f);
    ASSERT_GE(f, -0.5f);
    ASSERT_LE(f, 0.49f + 1e-6f);
    fs.insert(int(std::lround((f + 0.5f) * 100)));
  }
  // Steps of 0.01 from -0.5 to 0.49 make 100 values.
  EXPECT_EQ(fs.size(), 100u);
}

TEST(GameVector, RandomDrawOrderAndRounding) {
  // The game's generator is the classic sequence: 41, 18467, 6334, ... from seed 1.
  GameSeedRandom(1);
  EXPECT_EQ(GameRand(), 41);
  EXPECT_EQ(GameRand(), 18467);
  GameSeedRandom(1);
  CVector2 v = RandomVector(0.7f);  // n = trunc(0.7f * 2000 in double) = 1399
  // x is drawn before y: 0.041 - 0.7 = -0.659, then 18467 % 1399 = 280 gives -0.42.
  EXPECT_EQ(v.x, static_cast<float>(41 % 1399 * double(0.001f) - 0.7f));
  EXPECT_EQ(v.y, static_cast<float>(18467 % 1399 * double(0.001f) - 0.7f));
  EXPECT_EQ(RandomFloat(10), static_cast<float>(6334 % 2000 * double(0.01f) - 10));
  // Too small a radius would divide by zero: the offset is then -r.
  EXPECT_EQ(RandomFloat(0.001f), -0.001f);
  EXPECT_EQ(RandomVector(0.0001f).x, -0.0001f);
  // Any other divisor keeps the signed remainder, a negative one too.
  GameSeedRandom(1);
  // The remainder takes the sign of 41, so the result is 0.41 + 1 = 1.41.
  EXPECT_EQ(RandomFloat(-1), static_cast<float>(41 % -200 * double(0.01f) + 1));
}
