// The quit dialog over the frozen battlefield: "Really quit?", Yes and No.
#include "screens/QuitDialog.h"

#include <GL/gl.h>

#include "DaxInput.h"
#include "DaxText.h"
#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameSound.h"
#include "app/GameAssets.h"
#include "hud/Hud.h"
#include "screens/GameScreen.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {

// Asks over a still, darkened battlefield whether to leave the mission, and acts on the answer.
// The two rectangle tests serve both highlight and click, and a click outside them leaves the
// dialog open. Yes marks the mission as ended by the player and hands over to
// campaign.MissionOver; No puts the game state and its callbacks back.
bool OverYes() { return IsInside(mouseScreen.x, mouseScreen.y, 400.0f, 470.0f, 340.0f, 370.0f); }
// The stretch from x 470 to 560 between the two buttons belongs to neither.
bool OverNo() { return IsInside(mouseScreen.x, mouseScreen.y, 560.0f, 600.0f, 340.0f, 370.0f); }

void ButtonColour(bool hovered) {
  if (hovered)
    glColor4f(1.0f, 0.8f, 0.0f, 1.0f);
  else
    glColor4f(0.4f, 0.2f, 0.0f, 1.0f);
}

}  // namespace

void ScreenQuitDialog(float) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  // The battlefield standing still, without shake, enemies, shots or effects.
  glTranslatef(scrollOffset.x, scrollOffset.y, 0.0f);
  // The frame time is not passed on; zero goes in, so the water gets no time to move.
  DrawWaterAnimated(0.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawTerrain();
  turretManager.Draw();
  // Takes the scroll translation back, so that the veil and the dialog land in screen coordinates:
  // an offset of -300 is followed by +300.
  glTranslatef(-scrollOffset.x, -scrollOffset.y, 0.0f);

  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // With an alpha of 0.8 a fifth of the battlefield's brightness still shows through.
  glColor4f(0.1f, 0.0f, 0.0f, 0.8f);
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);
  glColor4f(0.6f, 0.1f, 0.0f, 0.4f);
  // The panel is 360 x 140 pixels, centred on x = 512 like the question's text.
  engine.gfx.DrawQuad(332.0f, 692.0f, 264.0f, 404.0f);
  glColor4f(0.8f, 0.2f, 0.1f, 1.0f);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  engine.gfx.DrawQuad(332.0f, 692.0f, 264.0f, 404.0f);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_TEXTURE_2D);

  CDaxText& text = engine.video->text;
  glColor4f(1.0f, 0.4f, 0.1f, 1.0f);
  text.PrintString(512.0f, 270.0f, hud.GetText(0), 40.0f, 1);
  ButtonColour(OverYes());
  text.PrintString(400.0f, 340.0f, hud.GetText(1), 30.0f, 0);
  ButtonColour(OverNo());
  text.PrintString(560.0f, 340.0f, hud.GetText(2), 30.0f, 0);

  DrawCursor();
}

void OnMouseQuitDialog(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  if (OverYes()) {
    PlaySample(sndButton);
    // The end marks are set and the callbacks dropped before MissionOver runs, so it finds the
    // final state and any callback it registers is not wiped afterwards.
    campaign.mission.endFade = -1.0f;
    campaign.mission.ended = 1;
    campaign.endReason = MissionEndReason::PlayerQuit;
    engine.input->UnRegisterAll();
    campaign.MissionOver();
  } else if (OverNo()) {
    PlaySample(sndButton);
    // The return happens without a fade, so the dialog's handler must be removed here and both
    // game handlers registered again; otherwise clicks would still go to the dialog.
    screenState = ScreenState::Game;
    engine.input->UnRegisterAll();
    engine.input->RegisterFunctionMouse(OnMouseGame);
    engine.input->RegisterFunctionKey(OnKeyGame);
  }
}
