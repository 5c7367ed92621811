// The shop's callbacks without a window: choosing, buying and selling back, and where each button leads.
#include <gtest/gtest.h>

#include <vector>

#include "DaxInput.h"
#include "GameWorld.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "screens/GameScreen.h"
#include "screens/MainMenu.h"
#include "screens/OperationMap.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "screens/ShopMap.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

namespace {

// Centres of the shop's items.
CVector2 TurretIcon(int i) { return CVector2(77.0f + 77.0f * float(i % 3), 302.0f + 77.0f * float(i / 3)); }
// Four strikes stand in one row, 80 apart: index 3 is at x 722 + 240 = 962.
CVector2 StrikeIcon(int i) { return CVector2(722.0f + 80.0f * float(i), 292.0f); }
// Same columns as the strikes, 140 lower. Indices 0 and 1 are the two mines, 2 the Fake HQ and 3
// the repair kit.
CVector2 ObjectIcon(int i) { return CVector2(722.0f + 80.0f * float(i), 432.0f); }
const CVector2 kSellButton(231, 610), kStart(800, 610), kShowMap(850, 660), kBack(800, 710);

// The shop as a fade or a result screen leaves it: only OnMouseShop registered.
struct ShopWorld {
  // world is a member and so is built before this body runs; the values set here replace whatever
  // it left. Unregistering first leaves no key callback, which the Back test relies on when it
  // expects none after leaving for the main menu.
  explicit ShopWorld(const char* name) : world(name) {
    screenState = ScreenState::Shop;
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(OnMouseShop);
    campaign.cash = 100;
  }
  // Sets the global mouse position as well as the event's point, so the two always agree. It calls
  // OnMouseShop directly, whatever callback is registered, which lets a test click again after the
  // shop has handed over to another screen.
  void Click(CVector2 at, unsigned int button = 1) {
    mouseScreen = at;
    OnMouseShop(true, button, int(at.x), int(at.y));
  }
  GameWorld world;
};

}  // namespace

TEST(Shop, LeftClicksChooseOrBuyOnlyWhatIsOfferedAndPaidFor) {
  enum Kind { kTurret, kStrike, kObject };
  // One click and its outcome. offered is written into the mission's availability table, and cash
  // sits either exactly on the price, one below it, or far above it for items that are not
  // offered.
  struct Case {
    const char* what;
    Kind kind;
    int index;
    int32_t cash;
    bool offered;
    bool accepted;
  };
  const Case cases[] = {
      {"turret at exactly its price", kTurret, 3, 105, true, true},
      {"turret one short", kTurret, 3, 104, true, false},
      {"turret not offered", kTurret, 12, 500, false, false},
      {"strike at exactly its price", kStrike, 1, 50, true, true},
      {"strike one short", kStrike, 1, 49, true, false},
      {"strike not offered", kStrike, 3, 500, false, false},
      {"Fake HQ at exactly its price", kObject, 2, 10, true, true},
      {"repair kit one short", kObject, 3, 7, true, false},
      {"big mine not offered", kObject, 1, 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per case, so stock, sounds and callbacks start afresh and no purchase carries
    // over.
    ShopWorld shop("shop-left");
    campaign.cash = c.cash;
    // Picks the availability table that belongs to the kind; the index is then valid for that
    // table and for the matching icon function.
    uint8_t* offer = c.kind == kTurret   ? campaign.mission.turretAvailable
                     : c.kind == kStrike ? campaign.mission.strikeAvailable
                                         : campaign.mission.objectAvailable;
    offer[c.index] = c.offered ? 1 : 0;
    shop.Click(c.kind == kTurret ? TurretIcon(c.index) : c.kind == kStrike ? StrikeIcon(c.index) : ObjectIcon(c.index));

    // A refusal looks the same for all three kinds: one sound, and no change to state, cash,
    // strike stock or mouse callback.
    if (!c.accepted) {
      EXPECT_EQ(shop.world.sounds.Played(), std::vector<int>{sndNoCash});
      EXPECT_EQ(screenState, ScreenState::Shop);
      EXPECT_EQ(campaign.cash, c.cash);
      for (int32_t stock : campaign.tileMap.strikeStock) EXPECT_EQ(stock, 0);
      EXPECT_EQ(engine.input->mouseCallback, OnMouseShop);
      continue;
    }
    // Strikes need no place on the map, so they are paid and stocked at once: strike 1 at 50 cash
    // leaves 0 cash and a stock of 1.
    if (c.kind == kStrike) {
      EXPECT_EQ(shop.world.sounds.Played(), std::vector<int>{sndBuy});
      EXPECT_EQ(campaign.cash, c.cash - strikePrices[c.index]);
      EXPECT_EQ(campaign.tileMap.strikeStock[c.index], 1);
      EXPECT_EQ(screenState, ScreenState::Shop);
      continue;
    }
    // Choosing takes no cash and plays nothing; only the mouse callback changes.
    EXPECT_TRUE(shop.world.sounds.Played().empty());
    EXPECT_EQ(campaign.cash, c.cash);
    if (c.kind == kTurret) {
      EXPECT_EQ(screenState, ScreenState::PlaceTurret);
      EXPECT_EQ(engine.input->mouseCallback, OnMousePlaceTurret);
      EXPECT_EQ(selectedTurretType, c.index);
      // The price is handed over with the type, because the placement callback charges
      // selectedTurretPrice for each turret it puts down. Turret 3 arrives with 105.
      EXPECT_EQ(selectedTurretPrice, turretPrices[c.index]);
    } else {
      EXPECT_EQ(screenState, ScreenState::PlaceObject);
      EXPECT_EQ(engine.input->mouseCallback, OnMousePlaceObject);
      EXPECT_EQ(selectedObjectType, c.index);
      EXPECT_EQ(selectedObjectPrice, objectPrices[c.index]);
    }
  }
}

TEST(Shop, StrikesStackWithoutLimitAndAnEmptyCellRefuses) {
  ShopWorld shop("shop-stack");
  campaign.cash = 1000;
  for (int i = 0; i < 5; ++i) shop.Click(StrikeIcon(0));
  EXPECT_EQ(campaign.tileMap.strikeStock[0], 5);
  // Five strikes at 25 take 125, which leaves 875.
  EXPECT_EQ(campaign.cash, 1000 - 5 * 25);
  // The grid's gaps and the screen outside the items do nothing.
  shop.world.sounds.Clear();
  // x 120 lies between the icons centred on 77 and 154. With the half-width of 32 seen in the
  // hover test, the gap runs from 109 to 122.
  shop.Click(CVector2(120, 302));
  shop.Click(CVector2(500, 500));
  EXPECT_TRUE(shop.world.sounds.Played().empty());
}

TEST(Shop, RightClicksSellStrikesAndEveryMineBack) {
  ShopWorld shop("shop-right");
  campaign.cash = 0;
  campaign.mission.strikeAvailable[2] = 0;  // sold back even when not offered
  campaign.tileMap.strikeStock[2] = 2;
  shop.Click(StrikeIcon(2), 3);
  EXPECT_EQ(campaign.tileMap.strikeStock[2], 1);
  // One click returns one strike, not the whole stock: 2 becomes 1 and the cash goes from 0 to 35.
  EXPECT_EQ(campaign.cash, 35);
  shop.Click(StrikeIcon(1), 3);  // nothing in stock
  EXPECT_EQ(shop.world.sounds.Played(), (std::vector<int>{sndBuy, sndNoCash}));

  // Both mine types are mixed and some neighbours are equal, so a removal loop that skipped the
  // element after an erased one would leave mines behind.
  for (int type : {9, 10, 9, 9, 10}) {
    CBullet mine{};
    mine.type = type;
    bulletManager.mines.push_back(mine);
  }
  campaign.mission.objectAvailable[1] = 0;
  shop.world.sounds.Clear();
  shop.Click(ObjectIcon(1), 3);
  // A single click on the big mine's icon sells all five mines of both types: three at 2 and two
  // at 4 add 14 to the 35, making 49.
  EXPECT_EQ(campaign.cash, 35 + 3 * 2 + 2 * 4);
  EXPECT_TRUE(bulletManager.mines.empty());
  shop.Click(ObjectIcon(0), 3);  // no mine left
  shop.Click(ObjectIcon(2), 3);  // the Fake HQ and the repair kit have no right-click action
  shop.Click(ObjectIcon(3), 3);
  shop.Click(TurretIcon(0), 3);
  // One buy sound covers the five mines, and the refusal comes from the click with none left. The
  // last three clicks add nothing.
  EXPECT_EQ(shop.world.sounds.Played(), (std::vector<int>{sndBuy, sndNoCash}));
  EXPECT_EQ(campaign.cash, 49);
  EXPECT_EQ(screenState, ScreenState::Shop);
  // Releases and the middle button do nothing.
  mouseScreen = StrikeIcon(2);
  // mouseScreen rests on a strike that is in stock, so these calls fail to act because of the
  // release and the button number, not because of the position.
  OnMouseShop(false, 1, 0, 0);
  OnMouseShop(true, 2, 0, 0);
  EXPECT_EQ(campaign.tileMap.strikeStock[2], 1);
}

TEST(Shop, StartTakesTheCheckpointAndEntersTheMission) {
  ShopWorld shop("shop-start");
  campaign.gameType = GameType::Cash;
  campaign.cash = 77;
  campaign.tileMap.strikeStock[3] = 2;
  // Starts the view away from the position that Start is expected to set.
  scrollOffset = CVector2(0, 0);
  effectManager.weather = Weather::Rain;
  // A leftover puff of smoke, there to show that Start clears the effects.
  effectManager.AddSmoke(5, 5, 1, 1, 1, 4, 1, 1);
  shop.Click(kStart);
  EXPECT_EQ(campaign.score, 77.0f) << "the Cash challenge scores the cash left at Start";
  EXPECT_EQ(campaign.checkpoint[0], 77u);
  // Slot 4 of the checkpoint holds the stock of strike 3, set to 2 above; slot 0 holds the cash.
  EXPECT_EQ(campaign.checkpoint[4], 2u);
  EXPECT_EQ(screenState, ScreenState::Game);
  EXPECT_EQ(scrollOffset.x, -512.0f);
  EXPECT_EQ(scrollOffset.y, -768.0f);
  EXPECT_EQ(engine.input->mouseCallback, OnMouseGame);
  EXPECT_EQ(engine.input->keyCallback, OnKeyGame);
  EXPECT_EQ(shop.world.sounds.Played(), (std::vector<int>{sndButton, sndRain}));
  EXPECT_TRUE(effectManager.smoke.empty());

  // Other game types keep their score.
  screenState = ScreenState::Shop;
  campaign.gameType = GameType::Campaign;
  campaign.score = 5.0f;
  // The cash is still 77 from the first part, so a score that stays 5 shows that the copy depends
  // on the game type.
  shop.Click(kStart);
  EXPECT_EQ(campaign.score, 5.0f);
}

TEST(Shop, ShowMapAndSellOpenTheMapView) {
  ShopWorld shop("shop-map");
  // ShopWorld leaves no key callback, so one is registered here to tell Sell, which keeps it, from
  // Show map, which removes it.
  engine.input->RegisterFunctionKey(OnKeyGame);
  shop.Click(kSellButton);
  EXPECT_EQ(screenState, ScreenState::SellTurret);
  EXPECT_EQ(engine.input->mouseCallback, OnMouseSellTurret);
  EXPECT_TRUE(engine.input->keyCallbackSet) << "Sell only replaces the mouse callback";

  screenState = ScreenState::Shop;
  shop.Click(kShowMap);
  EXPECT_EQ(screenState, ScreenState::ShopMap);
  EXPECT_EQ(engine.input->mouseCallback, OnMouseShopMap);
  EXPECT_FALSE(engine.input->keyCallbackSet);
  EXPECT_EQ(shop.world.sounds.Played(), (std::vector<int>{sndButton, sndButton}));
  EXPECT_EQ(campaign.cash, 100);
}

TEST(Shop, BackLeadsToTheOperationMapOnlyFromTheMainCampaign) {
  for (uint32_t type : {GameType::Campaign, GameType::Veteran, GameType::Rescue, GameType::Survival,
                        GameType::Cash, GameType::Selfmade}) {
    SCOPED_TRACE(type);
    ShopWorld shop("shop-back");
    campaign.gameType = type;
    // Some stock to lose, so that the reset on leaving can be seen.
    campaign.tileMap.strikeStock[0] = 3;
    shop.Click(kBack);
    EXPECT_EQ(screenState, ScreenState::Fade);
    EXPECT_EQ(fadeFrom, ScreenState::Shop);
    // Campaign is the one type of the six that goes back to the operation map, with a key
    // callback; the other five go to the main menu, which has none.
    if (type == GameType::Campaign) {
      EXPECT_EQ(fadeTo, ScreenState::OperationMap);
      EXPECT_EQ(engine.input->mouseCallback, OnMouseOperationMap);
      EXPECT_EQ(engine.input->keyCallback, OnKeyOperationMap);
    } else {
      EXPECT_EQ(fadeTo, ScreenState::MainMenu);
      EXPECT_EQ(engine.input->mouseCallback, OnMouseMainMenu);
      EXPECT_FALSE(engine.input->keyCallbackSet);
    }
    EXPECT_EQ(campaign.tileMap.strikeStock[0], 0) << "the game is reset";
    EXPECT_EQ(shop.world.sounds.Played(), (std::vector<int>{sndButton, musicTracks[MusicTitleSong]}));
  }
}

TEST(Shop, HoverFindsOnlyOfferedItemsWithTheirPrices) {
  // A plain GameWorld is enough, as ShopHoverAt is asked directly and no callback is involved.
  GameWorld world("shop-hover");
  campaign.mission.turretAvailable[7] = 0;
  struct Case {
    CVector2 at;
    int turret, strike, object, price;
  };
  // -1 stands for no item of that kind, and a miss also gives price 0. Turret 7 was withdrawn
  // above, so its icon answers like empty space, while turret 9 at (77, 533) gives 115.
  const Case cases[] = {
      {TurretIcon(9), 9, -1, -1, 115},   {TurretIcon(7), -1, -1, -1, 0},  {StrikeIcon(3), -1, 3, -1, 40},
      {ObjectIcon(0), -1, -1, 0, 2},     {CVector2(45, 302), -1, -1, -1, 0},  // on the edge: strictly inside only
      {kSellButton, -1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    const CShopHover h = ShopHoverAt(c.at);
    EXPECT_EQ(h.turret, c.turret) << c.at.x << "," << c.at.y;
    EXPECT_EQ(h.strike, c.strike) << c.at.x << "," << c.at.y;
    EXPECT_EQ(h.object, c.object) << c.at.x << "," << c.at.y;
    EXPECT_EQ(h.price, c.price) << c.at.x << "," << c.at.y;
  }
}
