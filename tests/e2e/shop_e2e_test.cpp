// The shop and its map view in the real game under Xvfb: buying, placing and selling through clicks,
// then Start into the mission; the screens checked at chosen pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "ShopScene.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "screens/ShopMap.h"
#include "world/TurretManager.h"

namespace {

std::vector<int> g_played;
void RecordPlay(bool play, int index) {
  if (play) g_played.push_back(index);
}

using namespace shopscene;

// The polled leave keys: held down through a pass, then let go.
void HoldThroughAPass(FrameDriver& d, const std::function<void()>& press, const std::function<void()>& release) {
  press();
  d.RunFrames(1, 16.0f);
  release();
  d.RunFrames(1, 16.0f);
}

// Both cash values at once, so that the counter stands still.
void SetCash(int32_t cash) { campaign.cash = campaign.shownCash = cash; }

// Pixels of a rectangle that match in frame a and b.
int Changed(const Frame& a, const Frame& b, int x1, int x2, int y1, int y2, bool (*inA)(Rgb), bool (*inB)(Rgb)) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += inA(a.At(x, y)) && inB(b.At(x, y));
  return n;
}

int Differ(const Frame& a, const Frame& b, int x1, int x2, int y1, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += !(a.At(x, y) == b.At(x, y));
  return n;
}

bool Red(Rgb p) { return p.r > 200 && p.g < 80 && p.b < 80; }
bool Yellow(Rgb p) { return p.r > 200 && p.g > 200 && p.b < 90; }
bool Any(Rgb) { return true; }
bool CashGreen(Rgb p) { return p.g > 200 && p.r > 90 && p.r < 170 && p.b > 90 && p.b < 170; }

}  // namespace

TEST(ShopE2E, BuysPlacesSellsAndStartsTheMission) {
  FrameDriver d("shop-flow");
  ASSERT_TRUE(EnterShop(d));
  SetSoundObserver(RecordPlay);
  EXPECT_EQ(campaign.cash, 100);

  // A strike: 25.
  ClickAt(d, 722, 292);
  EXPECT_EQ(campaign.tileMap.strikeStock[0], 1);
  EXPECT_EQ(campaign.cash, 75);

  // Two machine guns (15 each) on free concrete; grass takes none.
  ClickAt(d, 77, 302);
  ASSERT_EQ(screenState, ScreenState::PlaceTurret);
  EXPECT_EQ(campaign.cash, 75) << "choosing takes no cash";
  const int second = kConcrete + 33;
  ClickTile(d, kConcrete);
  ClickTile(d, kGrassTile);
  ClickTile(d, second);
  ASSERT_EQ(turretManager.turrets.size(), 2u);
  EXPECT_EQ(campaign.tileMap.type[kGrassTile], 160u);
  EXPECT_EQ(campaign.cash, 45);
  d.RunFrames(30, 16.0f);
  // The right button leads back to the shop.
  HoldThroughAPass(d, [&] { d.ButtonDown(3); }, [&] { d.ButtonUp(3); });
  ASSERT_EQ(screenState, ScreenState::Shop);

  // A small mine (2) on grass, then Back.
  ClickAt(d, 722, 432);
  ASSERT_EQ(screenState, ScreenState::PlaceObject);
  ClickTile(d, kGrassTile);
  EXPECT_EQ(bulletManager.mines.size(), 1u);
  EXPECT_EQ(campaign.cash, 43);
  ClickAt(d, 800, 650);
  ASSERT_EQ(screenState, ScreenState::Shop);

  // Short of cash: the SmartGun (115) and the napalm shower (50) are refused.
  g_played.clear();
  ClickAt(d, 77, 533);
  ClickAt(d, 802, 292);
  EXPECT_EQ(g_played, (std::vector<int>{sndNoCash, sndNoCash}));
  EXPECT_EQ(screenState, ScreenState::Shop);
  EXPECT_EQ(campaign.cash, 43);
  EXPECT_EQ(campaign.tileMap.strikeStock[1], 0);

  // One turret sold back at its price.
  ClickAt(d, 231, 610);
  ASSERT_EQ(screenState, ScreenState::SellTurret);
  ClickTile(d, second);
  EXPECT_EQ(campaign.cash, 58);
  ASSERT_EQ(turretManager.turrets.size(), 1u);
  EXPECT_EQ(campaign.tileMap.type[second], 112u);
  HoldThroughAPass(d, [&] { d.KeyDown(27); }, [&] { d.KeyUp(27); });
  ASSERT_EQ(screenState, ScreenState::Shop);

  ClickAt(d, 800, 610);
  EXPECT_EQ(screenState, ScreenState::Game);
  EXPECT_EQ(campaign.checkpoint[0], 58u);
  EXPECT_EQ(campaign.checkpoint[1], 1u);
  EXPECT_EQ(bulletManager.savedMines.size(), 1u);
  EXPECT_EQ(campaign.tileMap.savedTypes[kConcrete], 96u);
  d.RunFrames(10, 16.0f);
  EXPECT_EQ(screenState, ScreenState::Game);
  ASSERT_EQ(turretManager.turrets.size(), 1u);
  EXPECT_EQ(turretManager.turrets[0].tile, kConcrete);
  SetSoundObserver(nullptr);
  EXPECT_EQ(d.ShutDown(), 0);
}

TEST(ShopE2E, PricesShowTheirColourAndOnlyOfferedItemsAppear) {
  FrameDriver d("shop-pixels");
  ASSERT_TRUE(EnterShop(d));
  // The price at the cursor: yellow while the shown cash covers it, red above it; same mouse, same light.
  d.MoveMouse(77, 533);  // the SmartGun, 115
  SetCash(200);
  d.RunFrames(2, 16.0f);
  const Frame affordable = d.LastFrame();
  SetCash(100);
  d.RunFrames(1, 16.0f);
  const Frame tooDear = d.LastFrame();
  EXPECT_GT(Changed(affordable, tooDear, 40, 160, 490, 528, Yellow, Red), 40);

  // A turret the mission does not offer: no icon, and no price under the mouse.
  d.MoveMouse(231, 533);
  SetCash(200);
  d.RunFrames(2, 16.0f);
  const Frame withCash = d.LastFrame();
  SetCash(100);
  d.RunFrames(1, 16.0f);
  EXPECT_EQ(Differ(withCash, d.LastFrame(), 190, 300, 490, 528), 0) << "no price drawn";
  campaign.mission.turretAvailable[11] = 1;
  d.RunFrames(1, 16.0f);
  EXPECT_GT(Differ(withCash, d.LastFrame(), 199, 264, 501, 566), 1000) << "the icon once offered";
  EXPECT_EQ(Changed(withCash, d.LastFrame(), 190, 300, 490, 528, Any, Yellow), 0) << "hovered once offered: 110";
}

TEST(ShopE2E, MapViewTintsTheGroundWhilePlacingAndShowsWhatWasBought) {
  FrameDriver d("shopmap-pixels");
  ASSERT_TRUE(EnterShop(d));
  ClickAt(d, 77, 302);
  ClickTile(d, kConcrete);
  const int freeSlab = kConcrete + 2;
  d.MoveMouse(600, 560);
  d.RunFrames(2, 16.0f);
  const Rgb slab = d.ReadPixel(ScreenX(freeSlab) + 10, ScreenY(freeSlab) + 10);
  const Rgb field = d.ReadPixel(ScreenX(kGrassTile), ScreenY(kGrassTile) - 64);
  EXPECT_GT(slab.g, slab.r + 80) << "free concrete green while placing";
  EXPECT_GT(field.r, 40) << "every other tile red";
  EXPECT_LT(field.g + field.b, 10);

  ClickAt(d, 800, 650);
  ClickAt(d, 850, 660);  // Show map: the same ground untinted
  ASSERT_EQ(screenState, ScreenState::ShopMap);
  d.MoveMouse(600, 560);
  d.RunFrames(2, 16.0f);
  const Rgb grass = d.ReadPixel(ScreenX(kGrassTile), ScreenY(kGrassTile) - 64);
  EXPECT_GT(grass.g, grass.r);
  const Rgb bare = d.ReadPixel(ScreenX(freeSlab), ScreenY(freeSlab));
  const Rgb turret = d.ReadPixel(ScreenX(kConcrete), ScreenY(kConcrete));
  EXPECT_GT(std::abs(bare.r - turret.r) + std::abs(bare.g - turret.g) + std::abs(bare.b - turret.b), 60)
      << "the turret stands on its slab";
  int green = 0;
  for (int y = 15; y < 45; ++y)
    for (int x = 170; x < 250; ++x) green += CashGreen(d.ReadPixel(x, y));
  EXPECT_GT(green, 20) << "the cash label";

  // The polled leave keys wait while a fade runs through the map view.
  FadeToScreen(ScreenState::PlaceTurret, ScreenState::ShopMap, OnMouseShopMap, nullptr);
  d.ButtonDown(3);
  d.RunFrames(5, 16.0f);
  EXPECT_EQ(screenState, ScreenState::Fade);
  d.ButtonUp(3);
  d.RunUntil([] { return screenState != ScreenState::Fade; }, 200, 16.0f);
  EXPECT_EQ(screenState, ScreenState::ShopMap);
}
