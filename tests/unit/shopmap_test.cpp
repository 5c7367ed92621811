// The map view's callbacks without a window: the minimap jump, Back, and every placement rule.
#include <gtest/gtest.h>

#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "screens/ShopMap.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/TurretManager.h"

namespace {

// The tile type the constructor below fills the whole map with. Turrets, Fake HQs and repair kits
// find nothing to do on it, while mines may be laid on it.
const int kGrass = 0;

// A map of grass with the scroll at the top-left corner, so that screen and map points coincide.
struct MapWorld {
  // Writes the tile types straight into the map, then registers the callback under test as the
  // only one. The cash of 100 is a starting value that many tests replace.
  MapWorld(const char* name, int32_t state, MouseCallback callback) : world(name), callback(callback) {
    for (uint32_t& t : campaign.tileMap.type) t = kGrass;
    scrollOffset = CVector2(0, 0);
    screenState = state;
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(callback);
    campaign.cash = 100;
  }
  // A left click at a map point, the mouse read by the frame before.
  void ClickMap(CVector2 at) {
    // Both points get the same value, which is right only while the scroll is (0, 0). A test that
    // scrolls has to set them itself.
    mouseScreen = at;
    mouseMap = at;
    // Runs the member callback, not the registered one, so a test can swap the member to try
    // several states on one map.
    callback(true, 1, int(at.x), int(at.y));
  }
  void ClickTile(int tile) { ClickMap(CTileMap::TileCenter(tile)); }
  std::vector<int> Played() const { return world.sounds.Played(); }

  GameWorld world;
  MouseCallback callback;
};

// A point off the tile's centre, used to show whether a placement keeps the clicked point or snaps
// to the centre.
CVector2 Near(int tile, float dx, float dy) {
  const CVector2 c = CTileMap::TileCenter(tile);
  return CVector2(c.x + dx, c.y + dy);
}

// Value-initialised, so health and the texture corners are zero; the mine rules tested here need
// only position, list and destroyed flag.
CMapObject ObjectAt(CVector2 pos, uint32_t type, bool destroyed) {
  CMapObject o{};
  o.type = type;
  o.pos = pos;
  o.destroyed = destroyed ? 1 : 0;
  return o;
}

}  // namespace

TEST(ShopMap, MinimapClicksCentreTheViewInWholeClampedUnits) {
  struct Case {
    int x, y;
    float sx, sy;
  };
  // 75 lies on a rounding edge: 15.753846 in double gives -511 and -639.
  const Case cases[] = {{11, 11, 0, 0}, {139, 139, -1024, -1280}, {75, 75, -511, -639}, {50, 100, -118, -1033}};
  // Uses a placing state on grass, so a click that fell through to the map would be heard as a
  // refusal.
  MapWorld map("shopmap-minimap", ScreenState::PlaceTurret, OnMousePlaceTurret);
  for (const Case& c : cases) {
    mouseScreen = CVector2(float(c.x), float(c.y));
    OnMousePlaceTurret(true, 1, c.x, c.y);
    // The expected values follow from 512 minus the whole part of (x - 10) * 15.753846, and for y
    // from 384 instead of 512. For (50, 100) that is 512 - 630 = -118 and 384 - 1417 = -1033.
    // Results are held to -1024..0 in x and -1280..0 in y, so 11 gives 0 (497 before clamping) and
    // 139 gives the lower ends.
    EXPECT_EQ(scrollOffset.x, c.sx) << c.x;
    EXPECT_EQ(scrollOffset.y, c.sy) << c.y;
  }
  EXPECT_TRUE(map.Played().empty()) << "a minimap click places nothing";
  // The hit test reads the mouse of the frame, strictly inside; the jump uses the event's point.
  scrollOffset = CVector2(-100, -100);
  // 140 is on the minimap's edge, so no jump follows although the event's point (50, 50) lies
  // inside.
  mouseScreen = CVector2(140, 50);
  OnMouseShopMap(true, 1, 50, 50);
  EXPECT_EQ(scrollOffset.x, -100.0f);
  mouseScreen = CVector2(139, 50);
  // Now the frame's mouse is inside at 139 and the event's point is (11, 11). A scroll of 0 shows
  // that the event's point was used, since 139 would have given -1024.
  OnMouseShopMap(true, 1, 11, 11);
  EXPECT_EQ(scrollOffset.x, 0.0f);
}

TEST(ShopMap, BackReturnsEveryStateToTheShop) {
  const struct {
    int32_t state;
    MouseCallback callback;
  } states[] = {{ScreenState::ShopMap, OnMouseShopMap},
                {ScreenState::PlaceTurret, OnMousePlaceTurret},
                {ScreenState::PlaceObject, OnMousePlaceObject},
                {ScreenState::SellTurret, OnMouseSellTurret}};
  for (const auto& s : states) {
    MapWorld map("shopmap-back", s.state, s.callback);
    // A key callback that does nothing, registered so that its removal by Back can be seen.
    engine.input->RegisterFunctionKey([](bool, unsigned int) {});
    // The point is also a valid map point, so the single button sound proves that Back is handled
    // before any placing or selling.
    map.ClickMap(CVector2(800, 650));
    EXPECT_EQ(screenState, ScreenState::Shop) << s.state;
    EXPECT_EQ(engine.input->mouseCallback, OnMouseShop);
    EXPECT_FALSE(engine.input->keyCallbackSet);
    EXPECT_EQ(map.Played(), std::vector<int>{sndButton});
  }
}

TEST(ShopMap, TurretsGoOnFreeConcreteOnlyEachPaidOnItsOwn) {
  MapWorld map("shopmap-place", ScreenState::PlaceTurret, OnMousePlaceTurret);
  selectedTurretType = 4;
  // Three tiles are offered but 100 cash pays for two turrets: 100 - 45 - 45 = 10, and the third
  // click is refused.
  selectedTurretPrice = turretPrices[4];  // 45
  campaign.tileMap.SetTile(70, TileFreeConcrete);
  campaign.tileMap.SetTile(71, TileFreeConcrete);
  campaign.tileMap.SetTile(72, TileFreeConcrete);
  map.ClickTile(70);
  map.ClickMap(Near(70, 20, -20));  // the same tile now carries a turret
  map.ClickTile(69);                                            // grass
  map.ClickTile(71);
  map.ClickTile(72);  // 10 left
  EXPECT_EQ(map.Played(), (std::vector<int>{sndBuy, sndNoCash, sndNoCash, sndBuy, sndNoCash}));
  EXPECT_EQ(campaign.cash, 10);
  ASSERT_EQ(turretManager.turrets.size(), 2u);
  EXPECT_EQ(turretManager.turrets[0].tile, 70);
  EXPECT_EQ(turretManager.turrets[1].tile, 71);
  EXPECT_EQ(turretManager.turrets[1].type, 4);
  // Placing changes the tile's type, and that is what makes the second click on tile 70 fail.
  EXPECT_EQ(campaign.tileMap.type[70], uint32_t(TileTurret));
  EXPECT_EQ(campaign.tileMap.type[72], uint32_t(TileFreeConcrete));
  EXPECT_EQ(screenState, ScreenState::PlaceTurret) << "the state stays for the next turret";
  // Only presses of the left button act.
  mouseMap = CTileMap::TileCenter(72);
  // The cash is enough again and tile 72 is still free, so the release and the button number are
  // what stop the next two calls.
  campaign.cash = 100;
  OnMousePlaceTurret(false, 1, 0, 0);
  OnMousePlaceTurret(true, 3, 0, 0);
  EXPECT_EQ(turretManager.turrets.size(), 2u);
}

TEST(ShopMap, SellingPaysTheFullPriceForEveryTurretOnTheTile) {
  MapWorld map("shopmap-sell", ScreenState::SellTurret, OnMouseSellTurret);
  campaign.cash = 0;
  // The tiles are marked by hand, because the turrets are added straight to the manager and not
  // through a placement.
  for (int tile : {40, 41}) campaign.tileMap.SetTile(unsigned(tile), TileTurret);
  turretManager.AddTurret(2, 40);
  turretManager.AddTurret(9, 41);
  turretManager.AddTurret(12, 40);  // a second turret on one tile, as no placement makes it: both go
  map.ClickTile(40);
  // Types 2 and 12 pay 75 and 90. The turret on tile 41 must survive, so the sale goes by tile and
  // not by list position.
  EXPECT_EQ(campaign.cash, 75 + 90);
  ASSERT_EQ(turretManager.turrets.size(), 1u);
  EXPECT_EQ(turretManager.turrets[0].tile, 41);
  EXPECT_EQ(campaign.tileMap.type[40], uint32_t(TileFreeConcrete));
  // One sound for each turret sold, so two for this single click.
  EXPECT_EQ(map.Played(), (std::vector<int>{sndBuy, sndBuy}));
  map.ClickTile(40);  // nothing left there: silent
  map.ClickTile(500);
  EXPECT_EQ(map.Played().size(), 2u);
  EXPECT_EQ(screenState, ScreenState::SellTurret);
}

TEST(ShopMap, MinesKeepToOpenGroundAndClearOfObjects) {
  // A tile type and a cash amount, with the outcome for the big mine, which costs 4. Apart from
  // the last case the cash is ample, so the tile decides; there the grass would do, but 3 is one
  // short.
  struct Case {
    const char* what;
    uint32_t tileType;
    int32_t cash;
    bool accepted;
  };
  const Case tiles[] = {{"grass", 0, 100, true},       {"coast", 140, 100, true},
                        {"damaged concrete", 17, 100, false}, {"Fake HQ ground", 80, 100, false},
                        {"turret", 96, 100, false},    {"free concrete", 112, 100, false},
                        {"water", 128, 100, false},    {"short of cash", 0, 3, false}};
  for (const Case& c : tiles) {
    SCOPED_TRACE(c.what);
    MapWorld map("shopmap-mine-tile", ScreenState::PlaceObject, OnMousePlaceObject);
    selectedObjectType = 1;
    selectedObjectPrice = objectPrices[1];
    campaign.cash = c.cash;
    campaign.tileMap.type[300] = c.tileType;
    // Off the centre on purpose: the mine must lie exactly where the click was, not in the middle
    // of the tile.
    const CVector2 at = Near(300, 5, -7);
    map.ClickMap(at);
    EXPECT_EQ(map.Played(), std::vector<int>{c.accepted ? sndBuy : sndNoCash});
    // ASSERT rather than EXPECT, because mines[0] is read further down and must exist.
    ASSERT_EQ(bulletManager.mines.size(), c.accepted ? 1u : 0u);
    EXPECT_EQ(campaign.cash, c.accepted ? c.cash - 4 : c.cash);
    if (!c.accepted) continue;
    const CBullet& m = bulletManager.mines[0];
    EXPECT_EQ(m.pos.x, at.x);
    EXPECT_EQ(m.pos.y, at.y);
    // The shop's object index 1 becomes bullet type 10, and index 0 becomes type 9, as the end of
    // this test shows.
    EXPECT_EQ(m.type, 10);
    EXPECT_EQ(m.damage, 60.0f);
    EXPECT_EQ(m.halfWidth, 9.0f);
    EXPECT_EQ(m.speed, 0.0f);
    EXPECT_EQ(m.owner, 1);
  }

  // The worlds of the loop are gone by now, so this one starts with an empty mine list. Object 0
  // is the small mine.
  MapWorld map("shopmap-mine-objects", ScreenState::PlaceObject, OnMousePlaceObject);
  selectedObjectType = 0;
  selectedObjectPrice = objectPrices[0];
  campaign.cash = 1000;
  objectManager.hqList.push_back(ObjectAt(CVector2(500, 500), 0, true));  // destroyed HQs count too
  // Each list has its own reach, tested with one object apiece, placed far enough apart that a
  // point is near one object only.
  objectManager.props128.push_back(ObjectAt(CVector2(1000, 500), 3, false));
  objectManager.props64.push_back(ObjectAt(CVector2(1500, 500), 3, false));
  objectManager.props32.push_back(ObjectAt(CVector2(1500, 1500), 3, false));
  // The reach is 64 for HQs and props128, 32 for props64 and 16 for props32, with the limit itself
  // still refused. It is measured per axis: (564, 436) is 64 away in both x and y, about 90 in a
  // straight line, and is refused, while (565, 500) is 65 away in x and accepted. The last point
  // comes twice because mines do not block one another.
  const struct {
    CVector2 at;
    bool accepted;
  } points[] = {{CVector2(564, 436), false},   {CVector2(565, 500), true},  {CVector2(936, 564), false},
                {CVector2(1000, 565), true},   {CVector2(1532, 532), false}, {CVector2(1533, 500), true},
                {CVector2(1516, 1484), false}, {CVector2(1517, 1500), true}, {CVector2(1517, 1500), true}};
  for (const auto& p : points) {
    map.world.sounds.Clear();
    // Accepted mines pile up over the loop, so the count is compared with the one before the
    // click.
    const size_t before = bulletManager.mines.size();
    map.ClickMap(p.at);
    EXPECT_EQ(bulletManager.mines.size(), before + (p.accepted ? 1 : 0)) << p.at.x << "," << p.at.y;
    EXPECT_EQ(map.Played(), std::vector<int>{p.accepted ? sndBuy : sndNoCash});
  }
  EXPECT_EQ(bulletManager.mines[0].type, 9);
  EXPECT_EQ(bulletManager.mines[0].damage, 25.0f);
  EXPECT_EQ(bulletManager.mines[0].halfWidth, 8.0f);
}

TEST(ShopMap, TheFortyFirstMineIsTheLast) {
  MapWorld map("shopmap-mine-limit", ScreenState::PlaceObject, OnMousePlaceObject);
  selectedObjectType = 0;
  selectedObjectPrice = 2;
  campaign.cash = 1000;
  // Forty blank mines stand in for placed ones. A mine is refused once the list holds more than
  // 40, so the first click makes 41 and the second fails.
  bulletManager.mines.resize(40);
  map.ClickMap(CVector2(500, 500));
  EXPECT_EQ(bulletManager.mines.size(), 41u);
  map.ClickMap(CVector2(600, 500));
  EXPECT_EQ(bulletManager.mines.size(), 41u);
  EXPECT_EQ(map.Played(), (std::vector<int>{sndBuy, sndNoCash}));
  // The refused mine costs nothing: 1000 - 2 = 998.
  EXPECT_EQ(campaign.cash, 998);
}

TEST(ShopMap, FakeHqsStandOnTheirGroundOnePerTile) {
  MapWorld map("shopmap-fake", ScreenState::PlaceObject, OnMousePlaceObject);
  selectedObjectType = 2;
  selectedObjectPrice = 10;
  campaign.cash = 25;
  // Set to 1 here and compared at the end: a Fake HQ joins hqList but must not raise the number of
  // intact HQs.
  campaign.mission.intactHQs = 1;
  for (int tile : {200, 201, 202}) campaign.tileMap.type[tile] = TileDecoyGround;
  // Well off the centre, but the Fake HQ must snap to the middle of its tile, unlike a mine.
  map.ClickMap(Near(200, -30, 30));
  ASSERT_EQ(objectManager.hqList.size(), 1u);
  // Read only before the next click, because a further Fake HQ grows the list and may move its
  // elements. The line that sets destroyed indexes the list again for that reason.
  const CMapObject& fake = objectManager.hqList[0];
  EXPECT_EQ(fake.destroyed, 0);
  EXPECT_EQ(fake.type, 15u);
  // The left texture edge is larger than the right (1.0 to 0.75) and the top larger than the
  // bottom (0.25 to 0), so both axes run backwards through that part of the texture.
  EXPECT_EQ(fake.texTopLeft.x, 1.0f);
  EXPECT_EQ(fake.texTopLeft.y, 0.25f);
  EXPECT_EQ(fake.texBottomRight.x, 0.75f);
  EXPECT_EQ(fake.texBottomRight.y, 0.0f);
  EXPECT_EQ(fake.pos.x, CTileMap::TileCenter(200).x);
  EXPECT_EQ(fake.pos.y, CTileMap::TileCenter(200).y);
  EXPECT_EQ(fake.health, 50.0f);
  objectManager.hqList[0].destroyed = 1;  // damaged or destroyed, it still holds its tile
  map.ClickTile(200);
  map.ClickTile(203);  // grass
  map.ClickTile(201);
  map.ClickTile(202);  // 5 left
  EXPECT_EQ(map.Played(), (std::vector<int>{sndBuy, sndNoCash, sndNoCash, sndBuy, sndNoCash}));
  EXPECT_EQ(objectManager.hqList.size(), 2u);
  // Two Fake HQs at 10 are paid from 25; the 5 left refuse the third.
  EXPECT_EQ(campaign.cash, 5);
  // The ground keeps its type under a Fake HQ, so whether a tile is taken has to come from hqList
  // and not from the tile.
  EXPECT_EQ(campaign.tileMap.type[200], uint32_t(TileDecoyGround));
  EXPECT_EQ(campaign.mission.intactHQs, 1u);
}

TEST(ShopMap, RepairKitsMendDamagedConcreteAndAskForCashFirst) {
  MapWorld map("shopmap-repair", ScreenState::PlaceObject, OnMousePlaceObject);
  selectedObjectType = 3;
  selectedObjectPrice = 8;
  // One short of the kit's price of 8, for the click that must be refused before the tile is
  // looked at.
  campaign.cash = 7;
  // Types 1 and 17 both count as damaged concrete, and a kit turns either into free concrete.
  campaign.tileMap.type[10] = 1;
  campaign.tileMap.type[11] = 17;
  map.ClickTile(12);  // sound ground, but too little cash
  EXPECT_EQ(map.Played(), std::vector<int>{sndNoCash});
  campaign.cash = 30;
  map.ClickTile(10);
  map.ClickTile(11);
  map.ClickTile(12);  // sound ground with cash: silent
  EXPECT_EQ(map.Played(), (std::vector<int>{sndNoCash, sndBuy, sndBuy}));
  EXPECT_EQ(campaign.tileMap.type[10], uint32_t(TileFreeConcrete));
  EXPECT_EQ(campaign.tileMap.type[11], uint32_t(TileFreeConcrete));
  EXPECT_EQ(campaign.tileMap.type[12], uint32_t(kGrass));
  // Two kits at 8 from 30 leave 14; the click on sound ground is not charged.
  EXPECT_EQ(campaign.cash, 14);
}

TEST(ShopMap, TheMapViewAloneChangesNothingAndNoStateActsOffTheMap) {
  MapWorld map("shopmap-look", ScreenState::ShopMap, OnMouseShopMap);
  // Free concrete would take a turret in the placing state, so the silence here comes from the map
  // view itself.
  campaign.tileMap.SetTile(70, TileFreeConcrete);
  map.ClickTile(70);
  EXPECT_TRUE(map.Played().empty());
  EXPECT_TRUE(turretManager.turrets.empty());
  EXPECT_EQ(screenState, ScreenState::ShopMap);

  // A map point outside 0..2048 has no tile: nothing is looked up, paid or played.
  selectedTurretPrice = 15;
  selectedObjectType = 0;
  selectedObjectPrice = 2;
  // One world serves all three states, because ClickMap runs whatever callback is stored in it.
  // The prices are well within the cash of 100.
  for (MouseCallback callback : {OnMousePlaceTurret, OnMousePlaceObject, OnMouseSellTurret}) {
    map.callback = callback;
    // 2048 is the first x beyond the map and -1 the last whole y before it. Even a refusal would
    // play a sound, so the silence shows that the callbacks return before any rule is tried.
    map.ClickMap(CVector2(2048, 300));
    map.ClickMap(CVector2(500, -1));
  }
  EXPECT_TRUE(map.Played().empty());
  EXPECT_EQ(campaign.cash, 100);
  EXPECT_TRUE(bulletManager.mines.empty());
}
