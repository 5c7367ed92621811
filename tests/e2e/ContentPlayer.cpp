// A simple player of the game content through the frame driver.
#include "ContentPlayer.h"

#include <algorithm>
#include <cmath>

#include "FrameDriver.h"
#include "MenusCampaign.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/TileMap.h"

namespace {

// Plays a mission by sending clicks and mouse moves through the frame driver, choosing each from
// the game's global state. The calls follow the screens: buy in the shop, start the mission, then
// fight.
const float kMapUnitsPerMinimapPixel = 15.753846f;
const float kPass = 50.0f;

// Gives 1e9 when no HQ of type 0 to 2 is intact. Callers start their own best at 1e9 and compare
// with <, so they then choose nothing.
float NearestIntactHq(CVector2 p) {
  float best = 1e9f;
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed && o.type <= 2) best = std::min(best, std::hypot(o.pos.x - p.x, o.pos.y - p.y));
  return best;
}

// The offered type the rule buys next, -1 when the cash pays for none.
int NextTurret() {
  int type = -1;
  for (int t : {6, 7, 8, 9})
    if (campaign.mission.turretAvailable[t] && turretPrices[t] <= campaign.cash &&
        (type < 0 || turretPrices[t] > turretPrices[type]))
      type = t;
  // An affordable type from 6 to 9 wins here even if one from 0 to 3 costs more.
  if (type >= 0) return type;
  for (int t : {0, 1, 2, 3})
    if (campaign.mission.turretAvailable[t] && turretPrices[t] <= campaign.cash &&
        (type < 0 || turretPrices[t] > turretPrices[type]))
      type = t;
  return type;
}

int NearestFreePad() {
  int best = -1;
  float bestDistance = 1e9f;
  for (int i = 0; i < 1024; ++i) {
    if (campaign.tileMap.type[i] != TileFreeConcrete) continue;
    const float d = NearestIntactHq(CTileMap::TileCenter(i));
    // At equal distance the lower tile index stays.
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

// A click on the minimap's point for a map position, which centres the view on it.
void CentreViewOn(FrameDriver& d, CVector2 world) {
  // The division truncates: world x 500 gives 31, so the click lands at 41.
  MenusClick(d, 10 + int(world.x / kMapUnitsPerMinimapPixel), 10 + int(world.y / kMapUnitsPerMinimapPixel));
}

}  // namespace

int PlayerBuysTurrets(FrameDriver& d) {
  int placed = 0;
  for (int type = NextTurret(); type >= 0 && screenState == ScreenState::Shop; type = NextTurret()) {
    // Icons stand three to a row, 77 pixels apart: type 7 is column 1, row 2, clicked at (154,
    // 456).
    MenusClick(d, 77 + 77 * (type % 3), 302 + 77 * (type / 3));
    if (screenState != ScreenState::PlaceTurret) break;
    int pad = NearestFreePad();
    while (pad >= 0 && campaign.cash >= turretPrices[type]) {
      const CVector2 centre = CTileMap::TileCenter(pad);
      CentreViewOn(d, centre);
      // scrollOffset must be read after centring, since that moves the view.
      MenusClick(d, int(centre.x + scrollOffset.x), int(centre.y + scrollOffset.y));
      if (campaign.tileMap.type[pad] != TileTurret) break;  // the click did not place it
      ++placed;
      pad = NearestFreePad();
    }
    MenusClick(d, 829, 650);  // Back to the shop
    // Without a free pad the cash stays as it is and NextTurret would keep naming a type, so the
    // loop must end here.
    if (pad < 0) break;
  }
  return placed;
}

bool PlayerStartsMission(FrameDriver& d) {
  MenusClick(d, 814, 610);
  if (screenState != ScreenState::Game) return false;
  CVector2 centre;
  int n = 0;
  for (const CMapObject& o : objectManager.hqList)
    if (o.type == 0) centre = CVector2(centre.x + o.pos.x, centre.y + o.pos.y), ++n;
  // The view goes to the mean position of the type 0 HQs: (400, 400) and (600, 800) give (500,
  // 600). The test on n avoids dividing by zero.
  if (n > 0) CentreViewOn(d, CVector2(centre.x / n, centre.y / n));
  return screenState == ScreenState::Game;
}

bool PlayerFights(FrameDriver& d, int maxPasses) {
  for (int pass = 0; pass < maxPasses; ++pass) {
    if (screenState != ScreenState::Game && screenState != ScreenState::Fade) return true;
    // The aim is renewed every fourth pass, 200 ms apart; between those the mouse stays put.
    if (pass % 4 == 0 && screenState == ScreenState::Game) {
      const CEnemy* target = nullptr;
      float best = 1e9f;
      for (const CEnemy& e : enemyManager.enemies) {
        const float h = NearestIntactHq(e.pos);
        // The pointer into the enemy list is used before RunFrames lets the game change that list,
        // and is found afresh next time.
        if (e.type != 0 && h < best) best = h, target = &e;
      }
      if (target) {
        // Inside the part of the view where the mouse does not scroll it.
        const int x = std::clamp(int(target->pos.x + scrollOffset.x), 110, 914);
        const int y = std::clamp(int(target->pos.y + scrollOffset.y), 110, 658);
        d.MoveMouse(x, y);
      }
    }
    d.RunFrames(1, kPass);
  }
  return screenState != ScreenState::Game;
}
