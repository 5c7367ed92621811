// The shop's map view: look at the map, place turrets and objects, sell turrets (states 6, 10, 11, 12).
#include "screens/ShopMap.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxInput.h"
#include "DaxTimer.h"
#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/GameScreen.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {

// Shows the scrollable map and applies the shop's choice to the tile or point that is clicked.
// ScreenShopMap scrolls, draws and polls for leaving, while the registered mouse callback decides
// what a click does. The callbacks go through MapClick first, which uses up minimap and Back
// clicks and otherwise yields a valid tile. The action then checks ground and cash before it
// charges and changes the tile map or a manager's list. The choice stays in force after a
// placement, so the same item can be put down repeatedly until the player goes back.
const float kBackX1 = 758.0f, kBackX2 = 900.0f, kBackY1 = 630.0f, kBackY2 = 670.0f;
const size_t kMineLimit = 40;  // refused above this count, so 41 may lie on the map

bool MouseOnBack() { return IsInside(mouseScreen.x, mouseScreen.y, kBackX1, kBackX2, kBackY1, kBackY2); }

void BackToShop() {
  PlaySample(sndButton);
  BindCgPrograms(0);
  screenState = ScreenState::Shop;
  // Removes the placement callback before the shop's goes in; left registered, it would still
  // place items on clicks in the shop.
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseShop);
}

// Whole units, towards zero, then into the scroll range.
float ScrollFromMinimap(int click, double centre, float lowest) {
  const double toMap = 15.753846;  // map units per minimap pixel, in double as written
  // The minimap starts at pixel 10. Click 75 with centre 512 gives 512 - 65 * 15.753846 =
  // -511.99999, which is cut to -511, not rounded to -512. Click 10 gives 512 and is limited to 0.
  float s = float(std::trunc(centre - double(click - 10) * toMap));
  if (s > 0.0f) s = 0.0f;
  if (s < lowest) s = lowest;
  return s;
}

// The part every placement state shares: the minimap jump, the Back button, then the tile under the
// mouse for the state's own action (false when the click was used up or lies off the map).
bool MapClick(bool pressed, unsigned int button, int x, int y, int* tile) {
  if (!pressed || button != 1) return false;
  // Tested before the map, since the minimap lies over it: a click here would otherwise also build
  // on the tile underneath.
  if (IsInside(mouseScreen.x, mouseScreen.y, 10.0f, 140.0f, 10.0f, 140.0f)) {
    // The lowest offsets are screen size minus map size, 1024 - 2048 and 768 - 2048, so the view
    // stops at the map's edge.
    scrollOffset = CVector2(ScrollFromMinimap(x, 512.0, -1024.0f), ScrollFromMinimap(y, 384.0, -1280.0f));
    return false;
  }
  if (MouseOnBack()) {
    BackToShop();
    return false;
  }
  // Callers index the tile array with the result, so a point off the map has to be turned away
  // before the index is computed. On false, the tile is left unwritten.
  if (!CTileMap::OnMap(mouseMap.x, mouseMap.y)) return false;
  *tile = CTileMap::TileIndexAt(mouseMap.x, mouseMap.y);
  return true;
}

// The third argument is half the side: 32 covers a square of 64 by 64 around the centre.
bool InSquare(CVector2 point, CVector2 centre, float half) {
  return engine.math.ColTest_PointQuad(point, CVector2(centre.x - half, centre.y - half),
                                       CVector2(centre.x + half, centre.y + half));
}

// Mines keep clear of every map object, destroyed ones too.
bool NearMapObject(CVector2 point) {
  // Half sizes follow the list: 64 for the 128 props and the HQs, 32 for the 64 props, 16 for the
  // 32 props.
  const struct {
    const std::vector<CMapObject>* list;
    float half;
  } lists[] = {{&objectManager.props128, 64.0f},
               {&objectManager.props64, 32.0f},
               {&objectManager.props32, 16.0f},
               {&objectManager.hqList, 64.0f}};
  for (const auto& l : lists)
    for (const CMapObject& o : *l.list)
      if (InSquare(point, o.pos, l.half)) return true;
  return false;
}

void PlaceMine(int tile) {
  const bool big = selectedObjectType == 1;
  // Ground, cash, distance to objects and the mine limit must all pass before anything is charged.
  if (!TakesMine(campaign.tileMap.type[tile]) || campaign.cash < selectedObjectPrice || NearMapObject(mouseMap) ||
      bulletManager.mines.size() > kMineLimit) {
    PlaySample(sndNoCash);
    return;
  }
  PlaySample(sndBuy);
  campaign.cash -= selectedObjectPrice;
  const float half = big ? 9.0f : 8.0f;
  // The mine lies at the exact mouse point, not at the tile's centre. AddShot files types 9 and 10
  // under mines, where nothing moves them, so the target at the map's origin does not matter. The
  // big one deals 60 damage, the small one 25.
  bulletManager.AddShot(mouseMap, CVector2(0.0f, 0.0f), CVector2(half, half), 0.0f, big ? 10 : 9,
                        CVector2(0.0f, 0.0f), 0.0f, big ? 60.0f : 25.0f, 1);
}

bool FakeHqOn(CVector2 centre) {
  // Exact float comparison works here because PlaceFakeHq stores the TileCenter result, and the
  // same tile yields the same values. It limits a tile to one fake HQ.
  for (const CMapObject& o : objectManager.hqList)
    if (o.type == 15 && o.pos.x == centre.x && o.pos.y == centre.y) return true;
  return false;
}

void PlaceFakeHq(int tile) {
  const CVector2 centre = CTileMap::TileCenter(tile);
  if (FakeHqOn(centre) || campaign.tileMap.type[tile] != TileDecoyGround || campaign.cash < selectedObjectPrice) {
    PlaySample(sndNoCash);
    return;
  }
  PlaySample(sndBuy);
  campaign.cash -= selectedObjectPrice;
  CMapObject fake{};
  fake.type = 15;
  fake.texTopLeft = CVector2(1.0f, 0.25f);  // cell 15 with its u values swapped: shown mirrored
  fake.texBottomRight = CVector2(0.75f, 0.0f);
  fake.pos = centre;
  fake.health = 50.0f;
  objectManager.hqList.push_back(fake);
}

void RepairTile(int tile) {
  if (campaign.cash < selectedObjectPrice) {
    PlaySample(sndNoCash);
    return;
  }
  // Comes after the cash test: with enough cash, a click on a tile that needs no repair costs
  // nothing and makes no sound.
  if (!IsDamagedConcrete(campaign.tileMap.type[tile])) return;
  PlaySample(sndBuy);
  campaign.cash -= selectedObjectPrice;
  // Free concrete is what OnMousePlaceTurret asks for, so a repaired tile can carry a turret
  // again.
  campaign.tileMap.SetTile(unsigned(tile), TileFreeConcrete);
}

}  // namespace

void ScreenShopMap(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  ScrollByMouse(ms);
  ScrollByKeys(ms);
  // Taken after scrolling, so the frame uses the new position, and kept as a copy so the
  // translation further down cancels this one exactly.
  const CVector2 view = scrollOffset;
  glTranslatef(view.x, view.y, 0.0f);

  // Polled each frame, so ESC or the right button leaves from any of the map states. During a fade
  // it is ignored, or it would overwrite the fade's state.
  if ((engine.input->GetKeyState(27) || engine.input->GetButtonState(3)) && screenState != ScreenState::Fade)
    BackToShop();

  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawWaterStatic();
  DrawTerrain();
  // Mines come after the terrain and before the turrets, so turrets are drawn over them.
  bulletManager.DrawMines();
  turretManager.Draw();

  // Back to screen coordinates: the cash, button, minimap and cursor must not scroll with the map.
  glTranslatef(-view.x, -view.y, 0.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  campaign.UpdateCashCounter(ms);

  CDaxText& text = engine.video->text;
  glColor4f(0.5f, 1.0f, 0.5f, 1.0f);
  text.PrintString(170.0f, 15.0f, "Cash:", 28.0f, 0);
  glColor4f(1.0f, 1.0f, 0.5f, 1.0f);
  text.PrintString(260.0f, 15.0f, int(campaign.shownCash), 28.0f, 0);
  if (MouseOnBack())
    glColor4f(1.0f, 1.0f, 0.1f, 1.0f);
  else
    glColor4f(0.8f, 0.2f, 0.1f, 1.0f);
  text.PrintString(788.0f, 630.0f, hud.GetText(83), 38.0f, 0);
  glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
  text.PrintString(930.0f, 5.0f, "FPS:", 16.0f, 0);
  text.PrintString(970.0f, 5.0f, engine.timer->GetLastFps(), 16.0f, 0);

  DrawMinimap();
  DrawCursor();
}

void OnMouseShopMap(bool pressed, unsigned int button, int x, int y) {
  int tile = 0;
  // Just looking: the minimap and Back still work, and the tile found is not used.
  MapClick(pressed, button, x, y, &tile);
}

void OnMousePlaceTurret(bool pressed, unsigned int button, int x, int y) {
  int tile = 0;
  if (!MapClick(pressed, button, x, y, &tile)) return;
  // Asked on every click, since earlier placements have reduced the cash since the shop's own
  // check.
  if (campaign.tileMap.type[tile] != TileFreeConcrete || campaign.cash < selectedTurretPrice) {
    PlaySample(sndNoCash);
    return;
  }
  PlaySample(sndBuy);
  campaign.cash -= selectedTurretPrice;
  // Marking the tile makes the free concrete test above refuse a second turret on it.
  campaign.tileMap.SetTile(unsigned(tile), TileTurret);
  turretManager.AddTurret(selectedTurretType, tile);
}

void OnMousePlaceObject(bool pressed, unsigned int button, int x, int y) {
  int tile = 0;
  if (!MapClick(pressed, button, x, y, &tile)) return;
  switch (selectedObjectType) {
    case 0:
    case 1: PlaceMine(tile); break;
    case 2: PlaceFakeHq(tile); break;
    case 3: RepairTile(tile); break;
    default: break;
  }
}

void OnMouseSellTurret(bool pressed, unsigned int button, int x, int y) {
  int tile = 0;
  if (!MapClick(pressed, button, x, y, &tile)) return;
  std::vector<CTurret>& turrets = turretManager.turrets;
  // No increment in the header: after an erase the next turret has moved to index i and must still
  // be looked at.
  for (size_t i = 0; i < turrets.size();) {
    if (turrets[i].tile != tile) {
      ++i;
      continue;
    }
    PlaySample(sndBuy);
    // The full table price is returned, and it is read before the erase below removes the turret's
    // record.
    campaign.cash += turretPrices[turrets[i].type];
    // Opens the tile for building again.
    campaign.tileMap.SetTile(unsigned(tile), TileFreeConcrete);
    turrets.erase(turrets.begin() + long(i));
  }
}
