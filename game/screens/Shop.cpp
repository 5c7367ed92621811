// The shop between briefing and fight: turrets, strikes and objects with their prices and tooltips.
#include "screens/Shop.h"

#include <GL/gl.h>
#include <SDL.h>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/GameScreen.h"
#include "screens/MainMenu.h"
#include "screens/MenuShaders.h"
#include "screens/OperationMap.h"
#include "screens/ScreenStates.h"
#include "screens/ShopMap.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

// Draws the shop and turns its clicks into purchases, refunds and changes of screen. ScreenShop
// paints the frame and takes the item under the mouse from ShopHoverAt, while OnMouseShop passes
// presses to the click handlers; both sides use the same rectangle functions, so what lights up is
// what gets clicked. A strike is paid and stocked at once in the campaign. A turret or object
// choice just fills the selected globals and hands the mouse to a map callback, which checks the
// cash again and charges it. The mission's availability flags decide what is drawn and what can be
// bought.
const int32_t turretPrices[13] = {15, 50, 75, 105, 45, 75, 55, 85, 100, 115, 65, 110, 90};
const int32_t strikePrices[4] = {25, 50, 35, 40};
const int32_t objectPrices[4] = {2, 4, 10, 8};

int32_t selectedTurretType = 0;
int32_t selectedTurretPrice = 0;
int32_t selectedObjectType = 0;
int32_t selectedObjectPrice = 0;

namespace {

struct CRect {
  float x1, x2, y1, y2;
};

// One rectangle per item serves the drawing and the click.
CRect TurretRect(int i) {
  // Three columns, filled row by row. Item 7 is column 1, row 2, which gives x 122 to 187 and y
  // 424 to 489.
  const float c = float(i % 3), r = float(i / 3);
  return {45.0f + 77.0f * c, 110.0f + 77.0f * c, 270.0f + 77.0f * r, 335.0f + 77.0f * r};
}
// The grid of TurretRect grown by 6 on every side, so the glow shows around the icon. The step of
// 77 has to stay equal in both or the glow drifts off its icon.
CRect GlowRect(int i) {
  const float c = float(i % 3), r = float(i / 3);
  return {39.0f + 77.0f * c, 116.0f + 77.0f * c, 264.0f + 77.0f * r, 341.0f + 77.0f * r};
}
// Icons 65 wide with a gap of 15: strike 2 spans x 850 to 915.
CRect StrikeRect(int i) { return {690.0f + 80.0f * float(i), 755.0f + 80.0f * float(i), 260.0f, 325.0f}; }
CRect ObjectRect(int i) { return {690.0f + 80.0f * float(i), 755.0f + 80.0f * float(i), 400.0f, 465.0f}; }
// This fits the turret grid's column 2 in row 4. It is free because turret 12, the last one, takes
// column 0 of that row; a turret with index 14 would lie on top of it.
const CRect kSell = {199.0f, 264.0f, 578.0f, 643.0f};
const CRect kStart = {758.0f, 870.0f, 590.0f, 630.0f};
const CRect kShowMap = {758.0f, 960.0f, 640.0f, 680.0f};
const CRect kBack = {758.0f, 870.0f, 690.0f, 730.0f};
const float kTooltipX = 340.0f, kTooltipY = 270.0f;

// Reads the current mouse position, which is why the click handlers need no coordinates from the
// callback.
bool MouseIn(const CRect& r) { return IsInside(mouseScreen.x, mouseScreen.y, r.x1, r.x2, r.y1, r.y2); }

void DrawIcon(int32_t slot, const CRect& r) {
  engine.texMan->Bind(unsigned(slot));
  engine.gfx.DrawQuad(r.x1, r.x2, r.y1, r.y2);
}

// The dimmed state lowers alpha as well as colour, so with blending on the background shows
// through icons that are not hovered.
void SetHighlight(bool hovered) {
  if (hovered)
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  else
    glColor4f(0.6f, 0.6f, 0.6f, 0.6f);
}

// The rectangle is the hover and click area and is not drawn itself; the text starts at its
// top-left corner and may be shorter or longer than it.
void DrawButton(const CRect& r, const char* text) {
  if (MouseIn(r))
    glColor4f(1.0f, 1.0f, 0.1f, 1.0f);
  else
    glColor4f(0.8f, 0.2f, 0.1f, 1.0f);
  engine.video->text.PrintString(r.x1, r.y1, text, 38.0f, 0);
}

void StartMission() {
  // In a cash game the fight begins with the unspent cash as its score, set before the checkpoint
  // is saved.
  if (campaign.gameType == GameType::Cash) campaign.score = float(campaign.cash);
  PlaySample(sndButton);
  campaign.SaveCheckpoint();
  screenState = ScreenState::Game;
  effectManager.StartWeatherSound();
  effectManager.Clear();
  SDL_WarpMouse(512, 374);
  // The map is drawn translated by this offset, so a 1024 by 768 screen shows map x 512 to 1536
  // and y 768 to 1536.
  scrollOffset = CVector2(-512.0f, -768.0f);
  // The shop's mouse callback goes before the fight's callbacks come in, so clicks in the fight do
  // not buy anything.
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseGame);
  engine.input->RegisterFunctionKey(OnKeyGame);
}

void LeaveShop() {
  PlaySample(sndButton);
  // GameType::Campaign returns to the operation map with mouse and key callbacks; the other types
  // go to the main menu, which is given no key callback.
  if (campaign.gameType == GameType::Campaign)
    FadeToScreen(ScreenState::Shop, ScreenState::OperationMap, OnMouseOperationMap, OnKeyOperationMap);
  else
    FadeToScreen(ScreenState::Shop, ScreenState::MainMenu, OnMouseMainMenu, nullptr);
  ResetGame();
  PlayMusic(MusicTitleSong);
}

// Turrets and objects are only chosen here: the map view pays for each one it puts down.
void ChooseTurret(int i) {
  // A price equal to the cash is enough: 75 cash can choose turret 2 at 75. Nothing is deducted
  // yet, so coming back from the map without placing costs nothing.
  if (campaign.cash >= turretPrices[i] && campaign.mission.turretAvailable[i]) {
    selectedTurretType = i;
    // Stored next to the type because the map callback tests and charges this price again for each
    // turret put down.
    selectedTurretPrice = turretPrices[i];
    screenState = ScreenState::PlaceTurret;
    engine.input->RegisterFunctionMouse(OnMousePlaceTurret);
  } else {
    PlaySample(sndNoCash);
  }
}

void BuyStrike(int i) {
  // With 120 cash, strike 1 at 50 can be bought twice, leaving 70 and then 20; the third try is
  // refused and changes nothing.
  if (strikePrices[i] > campaign.cash || !campaign.mission.strikeAvailable[i]) {
    PlaySample(sndNoCash);
    return;
  }
  PlaySample(sndBuy);
  campaign.cash -= strikePrices[i];
  campaign.tileMap.strikeStock[i] += 1;
}

void ChooseObject(int i) {
  if (campaign.cash >= objectPrices[i] && campaign.mission.objectAvailable[i]) {
    // OnMousePlaceObject switches on this index: 0 and 1 lay mines, 2 the fake HQ, 3 repairs a
    // tile.
    selectedObjectType = i;
    selectedObjectPrice = objectPrices[i];
    screenState = ScreenState::PlaceObject;
    engine.input->RegisterFunctionMouse(OnMousePlaceObject);
  } else {
    PlaySample(sndNoCash);
  }
}

void SellStrike(int i) {
  // A reference, so the decrement below reaches the campaign's own stock.
  int32_t& stock = campaign.tileMap.strikeStock[i];
  // Refusing an empty stock keeps selling from taking it below zero or paying for strikes that
  // were never held.
  if (stock <= 0) {
    PlaySample(sndNoCash);
    return;
  }
  PlaySample(sndBuy);
  stock -= 1;
  // The full price comes back, so buying and selling a strike leaves the cash as it was.
  campaign.cash += strikePrices[i];
}

// Every mine on the map goes back at its price, whichever mine icon was clicked.
void SellAllMines() {
  std::vector<CBullet>& mines = bulletManager.mines;
  if (mines.empty()) {
    PlaySample(sndNoCash);
    return;
  }
  // Mines carry their shot type, not the shop index: type 10 is the big mine at 4, the other is
  // the small one at 2. Three small and two big mines return 3 * 2 + 2 * 4 = 14.
  for (const CBullet& m : mines) campaign.cash += objectPrices[m.type == 10 ? 1 : 0];
  PlaySample(sndBuy);
  // Emptied after the refund has read the list; a second click then finds no mines and pays
  // nothing.
  mines.clear();
}

// The first rectangle hit returns, so one click starts one action.
void OnLeftClick() {
  if (MouseIn(kStart)) return StartMission();
  if (MouseIn(kShowMap)) {
    PlaySample(sndButton);
    // The map view without a placement has its own callback, so the shop's is dropped first and
    // cannot react to clicks on the map.
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(OnMouseShopMap);
    screenState = ScreenState::ShopMap;
    return;
  }
  if (MouseIn(kSell)) {
    PlaySample(sndButton);
    screenState = ScreenState::SellTurret;
    engine.input->RegisterFunctionMouse(OnMouseSellTurret);
    return;
  }
  if (MouseIn(kBack)) return LeaveShop();
  for (int i = 0; i < 13; ++i)
    if (MouseIn(TurretRect(i))) return ChooseTurret(i);
  for (int i = 0; i < 4; ++i)
    if (MouseIn(StrikeRect(i))) return BuyStrike(i);
  for (int i = 0; i < 4; ++i)
    if (MouseIn(ObjectRect(i))) return ChooseObject(i);
}

void OnRightClick() {
  for (int i = 0; i < 4; ++i)
    if (MouseIn(StrikeRect(i))) return SellStrike(i);
  // Stops at 2 because just the first two objects are mines; the fake HQ and the repair cannot be
  // sold here.
  for (int i = 0; i < 2; ++i)
    if (MouseIn(ObjectRect(i))) return SellAllMines();
}

}  // namespace

// Items the mission does not offer are skipped and so get no highlight, price or tooltip. The
// rectangles do not overlap, so at most one index is set and the price belongs to it.
CShopHover ShopHoverAt(CVector2 mouse) {
  CShopHover h = {-1, -1, -1, 0};
  const CMission& m = campaign.mission;
  auto in = [&mouse](const CRect& r) { return IsInside(mouse.x, mouse.y, r.x1, r.x2, r.y1, r.y2); };
  for (int i = 0; i < 4; ++i)
    if (in(StrikeRect(i)) && m.strikeAvailable[i]) {
      h.strike = i;
      h.price = strikePrices[i];
    }
  for (int i = 0; i < 13; ++i)
    if (in(TurretRect(i)) && m.turretAvailable[i]) {
      h.turret = i;
      h.price = turretPrices[i];
    }
  for (int i = 0; i < 4; ++i)
    if (in(ObjectRect(i)) && m.objectAvailable[i]) {
      h.object = i;
      h.price = objectPrices[i];
    }
  return h;
}

void ScreenShop(float ms) {
  // Worked out once per frame, so glow, price tag and tooltip agree with each other.
  const CShopHover hover = ShopHoverAt(mouseScreen);
  campaign.UpdateCashCounter(ms);
  const CMission& m = campaign.mission;
  CDaxText& text = engine.video->text;

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EnableCg();
  DrawMenuBackground(texTurretShopBG, texTurretShopBGBump);
  // The shaders serve just the background; they are switched off before the plain textured icons
  // and text.
  DisableCg();

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (int i = 0; i < 13; ++i) {
    if (!m.turretAvailable[i]) continue;
    if (i == hover.turret) {
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      // Drawn before the icon, which then covers the middle and leaves the rim.
      DrawIcon(texGlowBox, GlowRect(i));
    }
    SetHighlight(i == hover.turret);
    DrawIcon(texShopIcn[i], TurretRect(i));
  }
  if (MouseIn(kSell)) {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    text.PrintText(kTooltipX, kTooltipY, hud.GetText(61), 24.0f);
  } else {
    glColor4f(0.6f, 0.6f, 0.6f, 1.0f);
  }
  DrawIcon(texShopIcnSell, kSell);
  for (int i = 0; i < 4; ++i) {
    if (!m.strikeAvailable[i]) continue;
    SetHighlight(i == hover.strike);
    DrawIcon(texShopIcnAir[i], StrikeRect(i));
  }
  for (int i = 0; i < 4; ++i) {
    if (!m.objectAvailable[i]) continue;
    SetHighlight(i == hover.object);
    DrawIcon(texShopIcnObj[i], ObjectRect(i));
  }

  glColor4f(1.0f, 0.2f, 0.0f, 1.0f);
  text.PrintString(30.0f, 20.0f, m.title, 38.0f, 0);
  glColor4f(1.0f, 0.5f, 0.0f, 1.0f);
  text.PrintString(30.0f, 74.0f, m.desc1, 32.0f, 0);
  text.PrintString(30.0f, 108.0f, m.desc2, 32.0f, 0);
  glColor4f(1.0f, 0.2f, 0.0f, 1.0f);
  // The stock count sits over the lower right part of its icon, 30 in from the left edge.
  for (int i = 0; i < 4; ++i)
    if (m.strikeAvailable[i])
      text.PrintString(720.0f + 80.0f * float(i), 320.0f, int(campaign.tileMap.strikeStock[i]), 32.0f, 0);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  text.PrintString(155.0f, 690.0f, "Cash:", 48.0f, 0);
  text.PrintString(320.0f, 690.0f, int(campaign.shownCash), 48.0f, 0);

  // Zero can stand for no item because no entry in the price tables is zero.
  if (hover.price != 0) {
    // Compared with the cash shown on screen, not with campaign.cash, so the colour matches the
    // number the player sees. The purchase itself tests campaign.cash.
    if (hover.price > campaign.shownCash)
      glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    else
      glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
    text.PrintString(mouseScreen.x - 30.0f, mouseScreen.y - 40.0f, "$", 32.0f, 0);
    text.PrintString(mouseScreen.x, mouseScreen.y - 40.0f, int(hover.price), 32.0f, 0);
  }

  glColor4f(1.0f, 0.2f, 0.0f, 1.0f);
  // The text numbers follow on without gaps: 61 for selling, turrets 62 to 74, strikes 75 to 78,
  // objects 79 to 82. One more turret type would run into the strike texts.
  if (hover.turret >= 0) text.PrintText(kTooltipX, kTooltipY, hud.GetText(62 + hover.turret), 24.0f);
  if (hover.strike >= 0) text.PrintText(kTooltipX, kTooltipY, hud.GetText(75 + hover.strike), 24.0f);
  if (hover.object >= 0) text.PrintText(kTooltipX, kTooltipY, hud.GetText(79 + hover.object), 24.0f);

  DrawButton(kStart, "Start");
  DrawButton(kShowMap, hud.GetText(85));
  DrawButton(kBack, hud.GetText(83));

  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  // Last, so the cursor lies above everything else.
  DrawCursor();
}

void OnMouseShop(bool down, unsigned int button, int, int) {
  // Acts on the press and ignores the release; otherwise one click would buy twice.
  if (!down) return;
  if (button == 1) OnLeftClick();
  if (button == 3) OnRightClick();
}
