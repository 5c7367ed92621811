// The mission screen: the battlefield each frame, in-game input, scrolling and the minimap.
#include "screens/GameScreen.h"

#include <GL/gl.h>

#include <cmath>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/QuitDialog.h"
#include "screens/ScreenStates.h"
#include "world/BulletManager.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/EnemyManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {

// Runs one frame of a mission and turns mouse and keys into shots, strikes and scrolling.
// scrollOffset ties it together: a map point is drawn at its position plus the offset, which stays
// within 0 to -1024 in x and 0 to -1280 in y, so a 1024 x 768 view never leaves the 2048 x 2048
// map. A frame scrolls first, then updates the world, draws it, and finally undoes the scroll to
// draw the HUD and minimap in screen coordinates.
const float kMinimapScale = 0.063477f;   // minimap pixels per map unit
const float kMinimapToMap = 15.753846f;  // map units per minimap pixel (2048 / 130)

// The minimap starts 10 pixels from the corner: map x 0 lands at 10 and map x 2048 at 140.
float MinimapX(float x) { return 10.0f + kMinimapScale * x; }
float MinimapY(float y) { return 10.0f + kMinimapScale * y; }

bool OnMinimap(float x, float y) { return IsInside(x, y, 10.0f, 140.0f, 10.0f, 140.0f); }

// The first turret of a type in list order that is ready (timer below 0), or null.
CTurret* ReadyTurret(int32_t type) {
  // A timer of exactly 0 is not ready yet. The pointer leads into the turret list, so use it
  // before the list changes.
  for (CTurret& t : turretManager.turrets)
    if (t.type == type && t.reloadTimer < 0.0f) return &t;
  return nullptr;
}

// Restarting the timer is what makes ReadyTurret pass over this turret, so that the next click can
// find another one.
void StartFiring(CTurret& t) {
  t.firing = 1;
  t.reloadTimer = t.reload;
}

// The artillery shells come down from a point above the view onto the cursor.
void FireArtillery(const CTurret& t) {
  // Subtracting the scroll turns a screen point into a map point: with a scroll of (-200, -300)
  // the shells start at map (584, -200), 500 above the top of the view.
  const CVector2 start(384.0f - scrollOffset.x, -500.0f - scrollOffset.y);
  if (t.type == 10) {
    // The random values are drawn in separate statements, which fixes their order; C++ leaves the
    // order of evaluating call arguments open.
    const float extra = RandomFloat(2.0f);
    const CVector2 spread = RandomVector(0.01f);
    bulletManager.AddShot(start, mouseMap, CVector2(16, 16), 1.0f, 3, spread, extra, 60.0f, 1);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    const float extra = RandomFloat(42.0f);
    const CVector2 spread = RandomVector(0.1f);
    bulletManager.AddShot(start, mouseMap, CVector2(10, 10), 1.0f, 3, spread, extra, 50.0f, 1);
  }
  // The fourth shell has no spread and no extra, unlike the three before it.
  bulletManager.AddShot(start, mouseMap, CVector2(10, 10), 1.0f, 3, CVector2(0, 0), 0.0f, 50.0f, 1);
}

void DrawEndTint() {
  glDisable(GL_TEXTURE_2D);
  // The identity matrix makes the quad cover the screen whatever the scroll, and the pop brings
  // the scroll back for the caller, which still has to undo it. The tint is clear at an endFade of
  // 100 and solid at 0.
  glPushMatrix();
  glLoadIdentity();
  glColor4f(0.6f, 0.0f, 0.0f, 1.0f - 0.01f * campaign.mission.endFade);
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);
  glPopMatrix();
  glEnable(GL_TEXTURE_2D);
}

void DrawStrikeIcons() {
  for (int i = 0; i < 4; ++i) {
    engine.texMan->Bind(unsigned(texShopIcnAir[i]));
    engine.gfx.DrawQuad(160.0f + 50.0f * float(i), 190.0f + 50.0f * float(i), 10.0f, 40.0f);
  }
}

// The aiming cross: 64 x 64 pixels centred on the mouse, its image's t = 1 edge at the bottom.
void DrawCrosshair() {
  const float x = mouseScreen.x, y = mouseScreen.y;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  engine.texMan->Bind(unsigned(texCrossHair001));
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(x - 32.0f, y + 32.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(x + 32.0f, y + 32.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(x + 32.0f, y - 32.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x - 32.0f, y - 32.0f);
  glEnd();
}

void MinimapPoint(float x, float y) { glVertex2f(MinimapX(x), MinimapY(y)); }

// The part of the map now on screen, as a minimap rectangle.
void MinimapViewQuad() {
  // At scroll 0 the rectangle runs from 10 to 75 in x and from 10 to about 58.75 in y; at full
  // scroll its far corner reaches 140, 140.
  const float sx = scrollOffset.x, sy = scrollOffset.y;
  engine.gfx.DrawQuad(CVector2(10.0f - kMinimapScale * sx, 10.0f - kMinimapScale * sy),
                      CVector2(10.0f - kMinimapScale * (sx - 1024.0f), 10.0f - kMinimapScale * (sy - 768.0f)));
}

void DrawIntactHQPoints() {
  glBegin(GL_POINTS);
  for (const CMapObject& o : objectManager.hqList)
    if (!o.destroyed) MinimapPoint(o.pos.x, o.pos.y);
  glEnd();
}

}  // namespace

void ScreenGame(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  // Scrolling comes before the translation so that this frame is already drawn at the new offset.
  ScrollByMouse(ms);
  ScrollByKeys(ms);
  glTranslatef(effectManager.shakeOffset.x + scrollOffset.x, effectManager.shakeOffset.y + scrollOffset.y, 0.0f);

  // May end the mission: the rest of the frame then runs on the cleared world.
  campaign.Update(ms);
  spawnList.Update(ms);

  if (gameConfig.animatedWater)
    DrawWaterAnimated(ms);
  else
    DrawWaterStatic();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawTerrain();

  hud.Update(ms);
  enemyManager.Update(ms);
  turretManager.Update(ms);
  bulletManager.Update(ms);
  effectManager.Update(ms);
  strikeManager.Update(ms);

  // Drawn from back to front: mines lie under the enemies, and strikes and weather go over the
  // shots.
  bulletManager.DrawMines();
  enemyManager.Draw();
  turretManager.Draw();
  effectManager.Draw();
  bulletManager.Draw();
  EnableAlphaBlend();
  strikeManager.Draw();
  effectManager.DrawWeather();

  if (campaign.mission.ended) DrawEndTint();

  // Only the scroll is undone: the shake stays on the icons, the HUD, the minimap and the cursor.
  glTranslatef(-scrollOffset.x, -scrollOffset.y, 0.0f);
  DrawStrikeIcons();
  hud.Draw();
  DrawMinimap();

  // The pointer shows what a left click does: over the minimap it moves the view, elsewhere it
  // fires.
  if (OnMinimap(mouseScreen.x, mouseScreen.y))
    DrawCursor();
  else
    DrawCrosshair();
}

void OnMouseGame(bool pressed, unsigned int button, int x, int y) {
  if (!pressed) return;
  if (button == 1) {
    if (OnMinimap(mouseScreen.x, mouseScreen.y)) {
      // Centre the clicked map point in the view.
      float sx = std::trunc(512.0f - float(x - 10) * kMinimapToMap);
      float sy = std::trunc(384.0f - float(y - 10) * kMinimapToMap);
      // The clamp keeps the view on the map near its edges: a click at x = 10 gives 512, cut to 0,
      // and one at x = 140 gives about -1536, cut to -1024.
      sx = sx > 0.0f ? 0.0f : (sx < -1024.0f ? -1024.0f : sx);
      sy = sy > 0.0f ? 0.0f : (sy < -1280.0f ? -1280.0f : sy);
      scrollOffset = CVector2(sx, sy);
      return;
    }
    // One turret fires per click, and type 11 goes before type 10.
    CTurret* t = ReadyTurret(11);
    if (!t) t = ReadyTurret(10);
    if (!t) return;
    StartFiring(*t);
    PlaySample(sndCannon);
    FireArtillery(*t);
    return;
  }
  // Every button other than the left one comes here, and without a minimap test.
  CTurret* rail = ReadyTurret(12);
  if (!rail) return;
  StartFiring(*rail);
  PlaySample(sndEnergy);
  bulletManager.AddBeam(rail->pos.x, rail->pos.y, mouseMap.x, mouseMap.y, 4.0f, 220.0f, 1);
}

void OnKeyGame(bool pressed, unsigned int key) {
  if (!pressed) return;
  if (key == 27) {
    PlaySample(sndButton);
    screenState = ScreenState::QuitDialog;
    // The old handlers go first, since clearing them afterwards would drop the dialog's as well.
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(OnMouseQuitDialog);
    return;
  }
  // Keys 1 to 4 become strikes 0 to 3, which keeps the index into strikeStock in range.
  if (key < '1' || key > '4') return;
  const int strike = int(key - '1');
  int32_t& stock = campaign.tileMap.strikeStock[strike];
  if (stock <= 0) return;
  stock -= 1;
  // Strike 1 ignores the cursor and starts 150 left of the view's top left corner; the others
  // start at the cursor.
  if (strike == 1)
    strikeManager.AddStrike(1, -scrollOffset.x - 150.0f, -scrollOffset.y);
  else
    strikeManager.AddStrike(strike, mouseMap.x, mouseMap.y);
}

void ScrollByMouse(float ms) {
  // The minimap lies inside the scrolling border, so without this test pointing at it would move
  // the view.
  if (engine.math.ColTest_PointQuad(mouseScreen, CVector2(10, 10), CVector2(140, 140))) return;
  // Speed grows with the depth into the 100 pixel border: with a setting of 1 and a 20 ms frame, s
  // is 0.2, and a mouse at x = 40 scrolls 60 * 0.2 = 12 pixels.
  const float s = float(gameConfig.mouseScrollSpeed) * 0.01f * ms;
  const float mx = mouseScreen.x, my = mouseScreen.y;
  CVector2& o = scrollOffset;
  if (mx < 100.0f && o.x < 0.0f) {
    o.x += (100.0f - mx) * s;
    if (o.x >= 0.0f) o.x = 0.0f;
    // The offset is kept in whole pixels; trunc rounds toward zero, so -10.6 becomes -10.
    o.x = std::trunc(o.x);
  }
  if (mx > 924.0f && o.x > -1024.0f) {
    o.x -= (mx - 924.0f) * s;
    if (o.x < -1024.0f) o.x = -1024.0f;
    o.x = std::trunc(o.x);
  }
  if (my < 100.0f && o.y < 0.0f) {
    o.y += (100.0f - my) * s;
    if (o.y >= 0.0f) o.y = 0.0f;
    o.y = std::trunc(o.y);
  }
  if (my > 668.0f && o.y > -1280.0f) {
    o.y -= (my - 668.0f) * s;
    if (o.y < -1280.0f) o.y = -1280.0f;
    o.y = std::trunc(o.y);
  }
}

void ScrollByKeys(float ms) {
  const float step = float(gameConfig.keyScrollSpeed) * ms;
  CVector2& o = scrollOffset;
  bool movedX = false, movedY = false;
  if (engine.input->GetKeyState('a') && o.x < 0.0f) {
    o.x += step;
    if (o.x > 0.0f) o.x = 0.0f;
    movedX = true;
  }
  if (engine.input->GetKeyState('d') && o.x > -1024.0f) {
    o.x -= step;
    if (o.x < -1024.0f) o.x = -1024.0f;
    movedX = true;
  }
  if (engine.input->GetKeyState('w') && o.y < 0.0f) {
    o.y += step;
    if (o.y > 0.0f) o.y = 0.0f;
    movedY = true;
  }
  if (engine.input->GetKeyState('s') && o.y > -1280.0f) {
    o.y -= step;
    if (o.y < -1280.0f) o.y = -1280.0f;
    movedY = true;
  }
  // Rounding waits until both directions are applied, so opposite keys held together cancel out
  // away from the map's edges.
  if (movedX) o.x = std::trunc(o.x);
  if (movedY) o.y = std::trunc(o.y);
}

void DrawMinimap() {
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glLineWidth(2.0f);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  // Both quads are given bottom edge first: the images are stored for this upside-down drawing.
  engine.texMan->Bind(unsigned(texMinimapFrame));
  engine.gfx.DrawQuad(-8.0f, 160.0f, 160.0f, -10.0f);
  engine.texMan->Bind(unsigned(texMinimap));
  engine.gfx.DrawQuad(10.0f, 140.0f, 140.0f, 10.0f);

  glDisable(GL_TEXTURE_2D);
  glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
  // Line mode turns the same filled quad into an outline; it must be back to fill before the
  // tinted quad below.
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  MinimapViewQuad();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

  // The same points are drawn twice, black at size 5 and then white at size 3, which leaves a dark
  // rim around each.
  glPointSize(5.0f);
  glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
  DrawIntactHQPoints();
  glPointSize(3.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawIntactHQPoints();
  glColor4f(0.0f, 0.9f, 0.0f, 1.0f);
  glBegin(GL_POINTS);
  for (const CTurret& t : turretManager.turrets) MinimapPoint(t.pos.x, t.pos.y);
  glEnd();
  glBegin(GL_POINTS);
  for (const CEnemy& e : enemyManager.enemies) {
    // Enemies outside the map are skipped, as their points would fall outside the minimap.
    if (!(e.pos.x > 0.0f && e.pos.x < 2048.0f && e.pos.y > 0.0f && e.pos.y < 2048.0f)) continue;
    if (e.type == 0)
      glColor4f(0.0f, 0.2f, 1.0f, 1.0f);
    else
      glColor4f(1.0f, 0.2f, 0.0f, 1.0f);
    MinimapPoint(e.pos.x, e.pos.y);
  }
  glEnd();

  glColor4f(0.0f, 1.0f, 0.0f, 0.3f);
  // The translucent fill goes last, so it also tints the points inside the view.
  MinimapViewQuad();
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}
