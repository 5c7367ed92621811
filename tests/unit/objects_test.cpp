// Map objects: props damaged around impacts, barrels, sprite cells, Fake HQs and the retry copy.
#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "app/GameAssets.h"
#include "tilemap_fixture.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"

namespace {

// The sprite cell an object shows, from its texture corners.
int CellOf(const CMapObject& o) {
  // The cells form a 4 by 4 grid counted row by row, with v running down from 1 at the top. A
  // top-left corner of (0.25, 0.25) gives column 1 and row (1 - 0.25) * 4 = 3, so cell 13. Adding
  // 0.5 before the cast rounds to nearest, so a corner a hair below its exact value does not slip
  // to the previous cell.
  const int column = int(o.texTopLeft.x * 4.0f + 0.5f);
  const int row = int((1.0f - o.texTopLeft.y) * 4.0f + 0.5f);
  return row * 4 + column;
}

int CountParticles(int kind) {
  int n = 0;
  for (const CParticle& p : effectManager.particles) n += p.kind == kind;
  return n;
}

}  // namespace

TEST(ObjectMgr, PropsTakeDamageByTypeAndDistanceAndBreakBelowZero) {
  struct Case {
    const char* what;
    uint32_t type;
    float health;
    float distance;  // from the impact, radius 10
    float damage;
    int hits;
    float healthAfter;
    bool destroyed;
    int effectKind;  // -1: none
  };
  // Reach is radius + 26 and exclusive, so 36 misses and 35.99 hits. Types 6, 3 and 7 lose twice
  // the given damage: 10 - 2 * 5 = 0 still stands, while 10 - 2 * 5.5 = -1 breaks and is stored as
  // 0. The barrel, type 5, loses the plain amount, and type 1 loses nothing.
  const Case cases[] = {
      {"exactly radius + 26 away", 6, 10, 36.0f, 50, 1, 10, false, -1},
      {"just inside", 6, 10, 35.99f, 5, 1, 0, false, -1},
      {"0 survives, the next hit breaks", 6, 10, 0.0f, 5, 2, 0, true, 1},
      {"type 3 takes twice the damage", 3, 10, 20.0f, 5.5f, 1, 0, true, 1},
      {"type 7", 7, 10, 20.0f, 4, 1, 2, false, -1},
      {"indestructible type", 1, 10, 0.0f, 1000, 3, 10, false, -1},
      {"barrel takes the damage once", 5, 10, 0.0f, 10, 1, 0, false, -1},
      {"barrel explodes below 0", 5, 10, 0.0f, 10.5f, 1, 0, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld world("objects-damage");
    objectManager.props32 = {EditorObject(c.type, 500.0f + c.distance, 700.0f, c.health)};
    // The distance lies along x alone, so the impact at (500, 700) is exactly c.distance from the
    // prop.
    for (int i = 0; i < c.hits; ++i) objectManager.DamageProps(CVector2(500, 700), 10.0f, c.damage);
    const CMapObject& prop = objectManager.props32[0];
    EXPECT_EQ(prop.health, c.healthAfter);
    EXPECT_EQ(prop.destroyed, c.destroyed ? 1 : 0);
    EXPECT_EQ(prop.type, c.type);
    if (c.effectKind < 0) {
      EXPECT_EQ(CellOf(prop), int(c.type));
      EXPECT_TRUE(effectManager.effects.empty());
      EXPECT_TRUE(effectManager.particles.empty());
      EXPECT_TRUE(world.sounds.Events().empty());
      // Unbroken props must keep the cell equal to their type and leave no effect, particle or
      // sound; the wreck checks below do not apply to them.
      continue;
    }
    // The wreck cell depends on the kind of break: 13 after a barrel explosion, 12 for other
    // props. The type checked above stays the same, so only the picture and the destroyed flag
    // tell a wreck apart.
    EXPECT_EQ(CellOf(prop), c.effectKind == 5 ? 13 : 12);
    ASSERT_EQ(effectManager.effects.size(), 1u);
    EXPECT_EQ(effectManager.effects[0].kind, c.effectKind);
    EXPECT_TRUE(effectManager.effects[0].pos == prop.pos);
    EXPECT_EQ(CountParticles(0), 4);
    EXPECT_EQ(CountParticles(1), 3);
    // With 4 of kind 0 and 3 of kind 1, a total of 7 rules out particles of a further kind.
    EXPECT_EQ(effectManager.particles.size(), 7u);
    EXPECT_EQ(world.sounds.Played(), std::vector<int>{sndExplosion});
    EXPECT_EQ(effectManager.shakeTimer, c.effectKind == 5 ? 100.0f : 0.0f);
    // A wreck is not hit again.
    objectManager.DamageProps(CVector2(500, 700), 10.0f, 100.0f);
    EXPECT_EQ(effectManager.effects.size(), 1u);
  }
}

TEST(ObjectMgr, BarrelBlastDoesNotSetOffTheNextBarrel) {
  GameWorld world("objects-barrels");
  // The second barrel lies inside the blast's 50 units but outside the impact's reach.
  objectManager.props32 = {EditorObject(5, 300, 300, 10), EditorObject(5, 330, 300, 10), EditorObject(6, 900, 900, 10)};
  // Radius 0 still reaches 26 units, so the barrel at distance 0 drops to 10 - 20 and explodes,
  // while the one 30 units away is missed. Its health must stay at 10, which shows the explosion
  // deals no damage to props.
  objectManager.DamageProps(CVector2(300, 300), 0.0f, 20.0f);
  EXPECT_EQ(objectManager.props32[0].destroyed, 1);
  EXPECT_EQ(objectManager.props32[1].destroyed, 0);
  EXPECT_EQ(objectManager.props32[1].health, 10.0f);
  EXPECT_EQ(objectManager.props32[2].health, 10.0f);
  EXPECT_EQ(effectManager.effects.size(), 1u);
}

TEST(ObjectMgr, SetTileChoosesTheListByItsCode) {
  GameWorld world("objects-settile");
  // 1, 128, 64 and 32 each name a list. The codes 2, 0 and -1 name none, so chosen is null and all
  // four lists must come through unchanged.
  for (const int list : {1, 128, 64, 32, 2, 0, -1}) {
    SCOPED_TRACE(list);
    for (std::vector<CMapObject>* l :
         {&objectManager.hqList, &objectManager.props128, &objectManager.props64, &objectManager.props32})
      *l = {EditorObject(4, 10, 10, 100)};
    objectManager.SetTile(list, 0, 13);
    objectManager.SetTile(list, 1, 13);  // past the end: nothing
    const std::vector<CMapObject>* chosen = list == 1     ? &objectManager.hqList
                                            : list == 128 ? &objectManager.props128
                                            : list == 64  ? &objectManager.props64
                                            : list == 32  ? &objectManager.props32
                                                          : nullptr;
    for (const std::vector<CMapObject>* l :
         {&objectManager.hqList, &objectManager.props128, &objectManager.props64, &objectManager.props32}) {
      ASSERT_EQ(l->size(), 1u);
      const CMapObject& o = (*l)[0];
      // Setting a tile changes the texture corners only; the type stays 4 even in the chosen list.
      EXPECT_EQ(o.type, 4u);
      if (l == chosen) {
        EXPECT_TRUE(o.texTopLeft == CVector2(0.25f, 0.25f));
        EXPECT_TRUE(o.texBottomRight == CVector2(0.5f, 0.0f));
      } else {
        EXPECT_EQ(CellOf(o), 4);
      }
    }
  }
}

TEST(ObjectMgr, DestroyedFakeHQsLeaveTheListInOrder) {
  GameWorld world("objects-fakes");
  // The x positions 1 to 6 serve as labels for checking which entries remain and in what order.
  // Types 14 and 15 both count as Fake HQs, and two destroyed ones stand side by side at indices 3
  // and 4, which would expose a removal loop that skips the entry after an erased one.
  std::vector<CMapObject> list = {EditorObject(0, 1, 0, 0), EditorObject(15, 2, 0, 0), EditorObject(15, 3, 0, 30),
                                  EditorObject(14, 4, 0, 0), EditorObject(15, 5, 0, 0), EditorObject(0, 6, 0, 100)};
  list[0].destroyed = 1;  // a destroyed HQ stays
  list[1].destroyed = 1;
  list[3].destroyed = 1;
  list[4].destroyed = 1;
  objectManager.hqList = list;
  objectManager.RemoveDestroyedFakeHQs();
  ASSERT_EQ(objectManager.hqList.size(), 3u);
  EXPECT_EQ(objectManager.hqList[0].pos.x, 1.0f);
  EXPECT_EQ(objectManager.hqList[1].pos.x, 3.0f);
  EXPECT_EQ(objectManager.hqList[2].pos.x, 6.0f);
}

TEST(ObjectMgr, RetryRestoresTheSavedTargetsAndCountsIntactHQs) {
  GameWorld world("objects-retry");
  WriteMapFiles("fixture.map", FixtureMapBytes(), nullptr);
  ASSERT_TRUE(campaign.tileMap.LoadMap("fixture.map", nullptr));
  objectManager.SaveTargets();
  const std::vector<CMapObject> saved = objectManager.hqList;

  // The mission: hits take one HQ into its damaged band and destroy another, a Fake HQ is bought;
  // then the world is cleared.
  campaign.mission.intactHQs = 3;
  // A hit of 60 leaves this HQ damaged but standing, so it still counts as intact. The next one
  // takes 30 + 70 and falls, which lowers the count from 3 to 2.
  campaign.mission.DamageBuildingAt(objectManager.hqList[0].pos, 60.0f);
  campaign.mission.DamageBuildingAt(objectManager.hqList[1].pos, 30.0f);
  campaign.mission.DamageBuildingAt(objectManager.hqList[1].pos, 70.0f);
  EXPECT_EQ(CellOf(objectManager.hqList[0]), 1);
  EXPECT_EQ(objectManager.hqList[0].destroyed, 0);
  EXPECT_EQ(CellOf(objectManager.hqList[1]), 2);
  EXPECT_EQ(objectManager.hqList[1].destroyed, 1);
  EXPECT_EQ(campaign.mission.intactHQs, 2u);
  objectManager.hqList.push_back(EditorObject(15, 200, 200, 100));
  objectManager.Clear();
  EXPECT_TRUE(objectManager.hqList.empty() && objectManager.props32.empty());
  // Clear empties the live lists but must keep the saved copy, since the retry is rebuilt from it.
  // The Fake HQ was added after SaveTargets, so it is not among the three.
  ASSERT_EQ(objectManager.savedHqList.size(), 3u);

  objectManager.RestoreTargets();
  ASSERT_EQ(objectManager.hqList.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(objectManager.hqList[i].health, saved[i].health);
    EXPECT_EQ(objectManager.hqList[i].destroyed, 0);
    EXPECT_EQ(CellOf(objectManager.hqList[i]), 0);
  }
  EXPECT_EQ(campaign.mission.intactHQs, 3u);

  struct Case {
    std::vector<CMapObject> saved;
    uint32_t intact;
  };
  CMapObject ruin = EditorObject(0, 0, 0, 0);
  ruin.destroyed = 1;
  CMapObject fakeRuin = EditorObject(14, 0, 0, 0);
  fakeRuin.destroyed = 1;
  const Case cases[] = {{{EditorObject(0, 0, 0, 100), ruin, EditorObject(15, 0, 0, 100)}, 1},
                        {{fakeRuin, EditorObject(14, 0, 0, 100)}, 0},
                        {{}, 0}};
  for (const Case& c : cases) {
    // 77 matches no expected result, so a count that was left alone or added to would show up. The
    // first case holds a standing HQ, a ruin and a Fake HQ, and only the first of them counts.
    campaign.mission.intactHQs = 77;
    objectManager.savedHqList = c.saved;
    objectManager.RestoreTargets();
    EXPECT_EQ(objectManager.hqList.size(), c.saved.size());
    EXPECT_EQ(campaign.mission.intactHQs, c.intact);
  }
}

TEST(ObjectMgr, ImpactsWreckPropsAndTheirDebrisRunsOut) {
  GameWorld world("objects-sim", 7);
  WriteMapFiles("fixture.map", FixtureMapBytes(), nullptr);
  ASSERT_TRUE(campaign.tileMap.LoadMap("fixture.map", nullptr));
  // props32: a type-6 prop at (400, 600) and a barrel at (460, 600), both at 10 health.
  int frames = 0;
  for (; frames < 6; ++frames) {
    // Both props are 30 units from the impact, just inside the reach of 31. The type-6 prop goes
    // 10, 6, 2, -2, while the barrel goes 10, 8, 6, 4, 2, 0, -2.
    objectManager.DamageProps(CVector2(430, 600), 5.0f, 2.0f);  // both within 5 + 26
    SimFrame(16.0f);
  }
  EXPECT_EQ(objectManager.props32[0].destroyed, 1) << "10 - 4 per hit breaks at the third hit";
  EXPECT_EQ(objectManager.props32[1].destroyed, 1) << "10 - 2 per hit breaks at the sixth hit";
  EXPECT_EQ(world.sounds.PlayCount(sndExplosion), 2);
  EXPECT_GT(effectManager.shakeTimer, 0.0f);
  // The frame count carries on from the first loop, so it measures the whole run. The limit of 400
  // ends the test if an effect or particle never expires.
  for (; frames < 400 && !(effectManager.effects.empty() && effectManager.particles.empty()); ++frames)
    SimFrame(16.0f);
  EXPECT_TRUE(effectManager.effects.empty());
  EXPECT_TRUE(effectManager.particles.empty());
  EXPECT_LE(effectManager.shakeTimer, 0.0f);
  EXPECT_TRUE(effectManager.shakeOffset == CVector2());
  // The barrel's 32-cell explosion, added in frame 5, outlives the debris: three 16-ms frames per cell.
  EXPECT_EQ(frames, 5 + 32 * 3);
}
