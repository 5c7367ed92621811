// Strikes: acid bombs, napalm salvos, fire rings and the shield, driven with fixed frames.
#include <gtest/gtest.h>

#include <vector>

#include "GameRandom.h"
#include "GameWorld.h"
#include "app/GameAssets.h"
#include "world/BulletManager.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/StrikeManager.h"

namespace {

// Fields not set here are zero. The destroyed flag is separate from health, so a ruin with 20 or
// 40 health left shows that the flag, not the health, decides whether a strike skips it.
CMapObject Building(uint32_t type, float x, float y, float health, bool destroyed = false) {
  CMapObject o{};
  o.type = type;
  o.pos = CVector2(x, y);
  o.health = health;
  o.destroyed = destroyed ? 1 : 0;
  return o;
}

// Advances the strike manager alone. Bullets and enemies get no update of their own here, so what
// a strike spawns stays where it was put and can be checked afterwards.
void Frames(int n, float ms) {
  for (int i = 0; i < n; ++i) strikeManager.Update(ms);
}

}  // namespace

TEST(StrikeMgr, StrikesStartWithTheirDurationTimerAndPosition) {
  GameWorld world("strike-add");
  // Durations and timers count in units of 10 ms, so a frame of 10 ms takes off one: 500 lasts 5 s
  // and 400 lasts 4 s.
  const float duration[4] = {500, 400, 600, 400};
  // Napalm alone starts with a delay. Its 10 units run down over ten frames of 10 ms, and the
  // eleventh fires.
  const float timer[4] = {0, 10, 0, 0};
  for (int type = 0; type < 4; ++type) strikeManager.AddStrike(type, 100.0f + float(type), 200.0f);
  ASSERT_EQ(strikeManager.strikes.size(), 4u);
  for (int type = 0; type < 4; ++type) {
    const CStrike& s = strikeManager.strikes[size_t(type)];
    EXPECT_EQ(s.type, type);
    EXPECT_EQ(s.duration, duration[type]);
    EXPECT_EQ(s.timer, timer[type]);
    EXPECT_EQ(s.pos.x, 100.0f + float(type));
    EXPECT_EQ(s.pos.y, 200.0f);
  }
  // Only the shield makes a sound and raises the flag.
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndShieldOn}));
  // No update has run yet, so AddStrike itself must have raised the flag.
  EXPECT_EQ(strikeManager.shieldActive, 1);
}

TEST(StrikeMgr, AcidStrikeDropsABombInItsFirstUpdateThenOneEveryTwentyUnitsForFiveSeconds) {
  GameWorld world("strike-acid");
  strikeManager.AddStrike(0, 1000, 1000);
  // Random draws stand in for bombs: each bomb takes three, so the count since the last seeding
  // tells how many fell. Seeding again starts a new count.
  SeedGame(4);
  Frames(1, 10);
  EXPECT_EQ(DrawsSinceSeed(4), 3);  // r1, r2, r3 of one bomb
  // The full 20 shows that the frame which drops a bomb restarts the timer without also counting
  // it down.
  EXPECT_EQ(strikeManager.strikes[0].timer, 20.0f);

  SeedGame(4);
  Frames(20, 10);  // the timer runs from 20 down to 0: no bomb yet
  EXPECT_EQ(DrawsSinceSeed(4), 0);
  SeedGame(4);
  Frames(1, 10);
  EXPECT_EQ(DrawsSinceSeed(4), 3);

  // Counted over the whole strike: a bomb every 21 frames of 10 ms (the restart from 20 adds one).
  strikeManager.Clear();
  // A fresh strike is needed because the first has already used up 22 of its 500 frames.
  strikeManager.AddStrike(0, 1000, 1000);
  SeedGame(4);
  Frames(500, 10);
  ASSERT_EQ(strikeManager.strikes.size(), 1u);
  // Bombs fall in frames 1, 22, 43 and so on up to 1 + 21 x 23 = 484, which makes 24. The next
  // would be due in frame 505, after the strike has ended.
  EXPECT_EQ(DrawsSinceSeed(4), 24 * 3);
  // After 500 frames the duration is exactly 0 and the strike still exists; it takes one more
  // frame to remove it.
  Frames(1, 10);
  EXPECT_TRUE(strikeManager.strikes.empty());
  EXPECT_TRUE(world.sounds.Played().empty());
}

TEST(StrikeMgr, NapalmShowerFliesRightAndFiresASalvoAfter100msThenEvery200ms) {
  GameWorld world("strike-napalm");
  strikeManager.AddStrike(1, -150, 0);
  Frames(10, 10);
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 0);
  Frames(1, 10);
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 1);  // one sound for the whole salvo
  // Eleven frames of 10 ms at 0.3 units per ms move the planes 33 units. They fly during the
  // initial delay too.
  EXPECT_EQ(strikeManager.strikes[0].pos.x, -150.0f + 33.0f);
  EXPECT_EQ(strikeManager.strikes[0].pos.y, 0.0f);
  Frames(20, 10);
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 1);
  Frames(1, 10);
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 2);

  // The steps above add up to 32 frames, so this brings the total to 400, the last frame in which
  // the strike exists.
  Frames(400 - 32, 10);
  ASSERT_EQ(strikeManager.strikes.size(), 1u);
  EXPECT_EQ(strikeManager.strikes[0].pos.x, -150.0f + 1200.0f);  // 4000 ms at 0.3 units per ms
  // Salvos come in frames 11, 32, 53 and so on up to 11 + 21 x 18 = 389, which makes 19.
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 19);
  Frames(1, 10);
  EXPECT_TRUE(strikeManager.strikes.empty());
}

TEST(StrikeMgr, FireWallRingsEveryIntactHQListObjectOnceAndEnds) {
  GameWorld world("strike-firewall");
  strikeManager.AddStrike(2, 0, 0);
  Frames(1, 10);
  EXPECT_TRUE(strikeManager.strikes.empty());
  EXPECT_TRUE(world.sounds.Played().empty());

  // The second object is a ruin despite its 20 health and gets no ring; the last has 1 health but
  // is intact and does.
  objectManager.hqList = {Building(0, 300, 300, 100), Building(0, 600, 300, 20, true), Building(15, 900, 300, 50),
                          Building(0, 300, 900, 1)};
  strikeManager.AddStrike(2, 0, 0);
  strikeManager.AddStrike(2, 0, 0);
  Frames(1, 10);
  EXPECT_TRUE(strikeManager.strikes.empty());
  EXPECT_EQ(world.sounds.PlayCount(sndFireRing), 6);  // three intact objects, Fake HQ included, twice
  Frames(5, 10);
  EXPECT_EQ(world.sounds.PlayCount(sndFireRing), 6);
}

TEST(StrikeMgr, ShieldHealsIntactRealHQsToFullAndDropsItsFlagOneUpdateAfterItEnds) {
  GameWorld world("strike-shield");
  objectManager.hqList = {Building(0, 300, 300, 95), Building(0, 600, 300, 40, true), Building(15, 900, 300, 50)};
  strikeManager.AddStrike(3, 0, 0);
  // One shield heals 0.05 per frame of 10 ms, so 100 frames lift 95 to 100. The sum of small
  // floats may be slightly off, hence the tolerance; ten more frames must end on exactly 100
  // through the cap.
  Frames(100, 10);
  EXPECT_NEAR(objectManager.hqList[0].health, 100.0f, 1e-3);
  Frames(10, 10);
  EXPECT_EQ(objectManager.hqList[0].health, 100.0f);
  EXPECT_EQ(objectManager.hqList[1].health, 40.0f);  // a ruin is never healed
  EXPECT_EQ(objectManager.hqList[2].health, 50.0f);  // nor a Fake HQ
  EXPECT_EQ(strikeManager.shieldActive, 1);

  Frames(400 - 110, 10);
  ASSERT_EQ(strikeManager.strikes.size(), 1u);
  Frames(1, 10);  // the update in which it expires still counts it
  EXPECT_TRUE(strikeManager.strikes.empty());
  EXPECT_EQ(world.sounds.Played(), (std::vector<int>{sndShieldOn, sndShieldOff}));
  EXPECT_EQ(strikeManager.shieldActive, 1);
  Frames(1, 10);
  EXPECT_EQ(strikeManager.shieldActive, 0);
}

TEST(StrikeMgr, TwoShieldsHealTwiceAsFastAndClearLeavesTheFlagForTheNextUpdate) {
  GameWorld world("strike-shields");
  objectManager.hqList = {Building(0, 300, 300, 50)};
  strikeManager.AddStrike(3, 0, 0);
  strikeManager.AddStrike(3, 0, 0);
  Frames(10, 10);
  // Two shields x 10 frames x 0.05 add 1 to the 50.
  EXPECT_NEAR(objectManager.hqList[0].health, 51.0f, 1e-4);

  strikeManager.Clear();
  EXPECT_TRUE(strikeManager.strikes.empty());
  EXPECT_EQ(strikeManager.shieldActive, 1);
  // Update works the flag out from the shields still in the list, so an empty list lowers it. The
  // health must stay at 51, as nothing heals any more.
  Frames(1, 10);
  EXPECT_EQ(strikeManager.shieldActive, 0);
  EXPECT_NEAR(objectManager.hqList[0].health, 51.0f, 1e-4);
}

TEST(StrikeMgr, BombsSalvosAndRingsLandWhereTheirPatternsSay) {
  GameWorld world("strike-patterns");
  // Acid: from the map's top edge into the 200 x 200 square around the launch point.
  strikeManager.AddStrike(0, 1000, 800);
  SeedGame(6);
  Frames(1, 10);
  ASSERT_EQ(bulletManager.shots.size(), 1u);
  // The same seed replays the bomb's draws. Their order matters: r1 sets the launch x, r2 and r3
  // the impact point. Each offset runs from -100 to 99.
  SeedGame(6);
  const int r1 = GameRand() % 200, r2 = GameRand() % 200, r3 = GameRand() % 200;
  const CBullet& bomb = bulletManager.shots[0];
  EXPECT_EQ(bomb.type, 7);
  EXPECT_EQ(bomb.pos.x, float(1000 + r1 - 100));
  EXPECT_EQ(bomb.pos.y, 0.0f);
  EXPECT_NEAR(bomb.impact.x, float(1000 + r2 - 100), 1e-2);
  EXPECT_NEAR(bomb.impact.y, float(800 + r3 - 100), 1e-2);
  EXPECT_EQ(bomb.halfWidth, 6.0f);
  EXPECT_EQ(bomb.halfLength, 92.0f);
  EXPECT_EQ(bomb.speed, 2.5f);
  EXPECT_EQ(bomb.damage, 25.0f);
  EXPECT_EQ(bomb.owner, 1);
  // Without this the acid strike would go on running beside the napalm in the frames below.
  strikeManager.Clear();

  // Napalm: a chevron of twelve bursts under the planes, each an ordinary hit of 30 within 40.
  CEnemy soldier{};
  soldier.type = 1;
  soldier.health = 100;
  soldier.halfSize = 10;
  // That point is (293, 784). The nearest other burst, the sixth at (293, 720), is 64 away, beyond
  // the radius of 40 even with the half size of 10 added, so the soldier is hit once: 100 - 30 =
  // 70.
  soldier.pos = CVector2(100 + 33 + 160, 400 + 384);  // under the seventh point of the first salvo
  enemyManager.enemies = {soldier};
  strikeManager.AddStrike(1, 100, 400);
  effectManager.Clear();
  Frames(11, 10);
  ASSERT_EQ(effectManager.effects.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    // The first six points run right and down from (133, 400) to (293, 720), the last six back
    // left from (293, 784) to (133, 1104), so the tip has two points with the same x.
    const float x = 133.0f + (k < 6 ? 32.0f * float(k) : 160.0f - 32.0f * float(k - 6));
    const float y = 400.0f + (k < 6 ? 64.0f * float(k) : 384.0f + 64.0f * float(k - 6));
    EXPECT_EQ(effectManager.effects[size_t(k)].kind, 1) << k;
    EXPECT_EQ(effectManager.effects[size_t(k)].pos.x, x) << k;
    EXPECT_EQ(effectManager.effects[size_t(k)].pos.y, y) << k;
  }
  ASSERT_EQ(enemyManager.enemies.size(), 1u);
  EXPECT_EQ(enemyManager.enemies[0].health, 70.0f);
  strikeManager.Clear();

  // FireWall: eight bursts around each intact object, in the ring's order.
  effectManager.Clear();
  objectManager.hqList = {Building(15, 500, 500, 50)};
  // The strike starts at (0, 0), yet the bursts are expected around (500, 500): the objects place
  // the rings, not the launch point.
  strikeManager.AddStrike(2, 0, 0);
  Frames(1, 10);
  const float ring[8][2] = {{0, -70}, {0, 70}, {-70, 0}, {70, 0}, {-60, -60}, {-60, 60}, {60, -60}, {60, 60}};
  ASSERT_EQ(effectManager.effects.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(effectManager.effects[size_t(k)].pos.x, 500 + ring[k][0]) << k;
    EXPECT_EQ(effectManager.effects[size_t(k)].pos.y, 500 + ring[k][1]) << k;
  }
}
