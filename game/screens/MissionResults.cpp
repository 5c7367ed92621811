// The mission results over the frozen battlefield: next mission, retry, back.
#include "screens/MissionResults.h"

#include <GL/gl.h>

#include <cstring>

#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/LoadFailure.h"
#include "screens/MenuShaders.h"
#include "screens/OperationMap.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/Campaign.h"
#include "world/Terrain.h"
#include "world/TurretManager.h"

namespace {

// The same constants serve the drawing and the click test, so moving a button here moves both
// together.
const CTextButton kNextMission = {552.0f, 818.0f, 600.0f, 632.0f, 552.0f, 600.0f, 38.0f};
const CTextButton kRetryMission = {216.0f, 482.0f, 600.0f, 632.0f, 216.0f, 600.0f, 38.0f};
const CTextButton kBack = {448.0f, 560.0f, 700.0f, 732.0f, 448.0f, 700.0f, 38.0f};

// The mission of the operation being played; 0 without an entry.
uint32_t SubMission() {
  // An empty list is caught as well, since 0 >= 0.
  if (campaign.currentEntry >= campaign.entries.size()) return 0;
  return campaign.entries[campaign.currentEntry].subMission;
}

// The ended flag marks a mission that was lost or that the player quit, so a mission without it
// counts as won.
bool Won() { return !campaign.mission.ended; }

// Next is offered and accepted only for a won mission that has a mission after it.
bool NextOffered() { return Won() && campaign.mission.HasNextMission(SubMission()); }

// Reloads mission index of the running operation; false after the game was ended for it.
bool ReloadOperation(uint32_t index) {
  char opName[sizeof campaign.mission.opName];
  std::memcpy(opName, campaign.mission.opName, sizeof opName);  // mission 0 rewrites opName from this
  if (campaign.mission.LoadOperation(index, opName, campaign.packPath)) return true;
  EndGameAfterSubMissionFailure();
  return false;
}

// Switches at once, without a fade. The results callbacks are removed before the shop's is
// registered, so clicks no longer reach this screen.
void GoToShop() {
  engine.gameLog << "Going to shop...\n";
  BindCgPrograms(0);
  screenState = ScreenState::Shop;
  engine.input->UnRegisterAll();
  engine.input->RegisterFunctionMouse(OnMouseShop);
}

}  // namespace

// Paints from back to front: battlefield, dark veil, title, figures, buttons, cursor. The
// battlefield is only drawn here, not advanced.
void ScreenMissionResults(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glTranslatef(scrollOffset.x, scrollOffset.y, 0.0f);
  // Zero elapsed time keeps the water still.
  DrawWaterAnimated(0.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawTerrain();
  turretManager.Draw();
  // Takes the scroll shift back, so that everything from here on is placed in screen coordinates.
  glTranslatef(-scrollOffset.x, -scrollOffset.y, 0.0f);

  // Texturing is off so the veil is a flat colour; its alpha of 0.8 lets a fifth of the
  // battlefield show through.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0.1f, 0.0f, 0.0f, 0.8f);
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 768.0f);

  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  engine.texMan->Bind(unsigned(texResults));
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  engine.gfx.DrawQuad(256.0f, 768.0f, 64.0f, 192.0f);

  CDaxText& text = engine.video->text;
  const CMission& m = campaign.mission;
  if (campaign.gameType != GameType::Selfmade) {
    text.PrintString(330.0f, 310.0f, "Mission:", 42.0f, 0);
    // The stored index starts at 0, so the first mission is shown as 1.
    text.PrintString(560.0f, 310.0f, SubMission() + 1, 42.0f, 0);
    text.PrintString(600.0f, 310.0f, hud.GetText(87), 42.0f, 0);
    text.PrintString(690.0f, 310.0f, m.numMissions, 42.0f, 0);
  }
  text.PrintString(390.0f, 350.0f, "Kills:", 42.0f, 0);
  text.PrintString(560.0f, 350.0f, m.kills, 42.0f, 0);
  text.PrintString(240.0f, 390.0f, "Cash-bonus:", 42.0f, 0);
  text.PrintString(560.0f, 390.0f, int(m.cashB), 42.0f, 0);
  text.PrintString(250.0f, 430.0f, hud.GetText(88), 42.0f, 0);
  text.PrintString(560.0f, 430.0f, int(campaign.cash), 42.0f, 0);
  text.PrintString(165.0f, 470.0f, hud.GetText(94), 42.0f, 0);

  if (!Won()) {
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    text.PrintString(560.0f, 470.0f, hud.GetText(89), 42.0f, 0);
    // -1 stands for no reason line, which is what a mission the player quit gets.
    int reasonText = -1;
    switch (campaign.endReason) {
      case MissionEndReason::SecondHqLost: reasonText = 96; break;
      case MissionEndReason::LastHqLost: reasonText = 97; break;
      case MissionEndReason::CiviliansKilled: reasonText = 98; break;
      default: break;  // PlayerQuit: nothing
    }
    if (reasonText >= 0) text.PrintString(512.0f, 280.0f, hud.GetText(reasonText), 24.0f, 1);
  } else {
    glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    text.PrintString(560.0f, 470.0f, hud.GetText(90), 42.0f, 0);
    // A won mission without a successor shows two closing texts in place of the button.
    if (NextOffered()) {
      DrawTextButton(kNextMission, hud.GetText(91));
    } else {
      text.PrintString(512.0f, 280.0f, hud.GetText(92), 24.0f, 1);
      text.PrintString(512.0f, 520.0f, hud.GetText(93), 24.0f, 1);
    }
  }
  DrawTextButton(kRetryMission, hud.GetText(95));
  DrawTextButton(kBack, hud.GetText(83));

  DrawCursor();
  // Runs after the drawing, so a change to the cash figures shows from the next frame.
  campaign.UpdateCashCounter(ms);
}

// The three buttons are tested one after another without else, which relies on their areas not
// overlapping.
void OnMouseMissionResults(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  CDaxLog& log = engine.gameLog;

  // The same condition as in the drawing, so a click where the button is not shown does nothing.
  if (ButtonHovered(kNextMission) && NextOffered()) {
    PlaySample(sndButton);
    log << "Doing the next SUB-MISSION...\n";
    ResetMission();
    const uint32_t next = SubMission() + 1;
    // Stored in the entry so that a later retry and the results screen refer to the new mission.
    // After index 1, next is 2 and the screen will say mission 3.
    if (campaign.currentEntry < campaign.entries.size()) campaign.entries[campaign.currentEntry].subMission = next;
    // On failure the end of the game has already been requested, so the shop must not be opened.
    if (!ReloadOperation(next)) return;
    GoToShop();
  }

  if (ButtonHovered(kRetryMission)) {
    PlaySample(sndButton);
    log << "User clicked 'RETRY MISSION'...\n";
    ResetMission();
    if (!ReloadOperation(SubMission())) return;
    // Only a retry goes back to the checkpoint, and only after the mission has loaded again; going
    // on to the next mission skips this.
    campaign.RestoreCheckpoint();
    GoToShop();
  }

  if (ButtonHovered(kBack)) {
    PlaySample(sndButton);
    // The entry is complete only when its last mission is won. Leaving after an earlier win, or
    // after a defeat, keeps it open. This comes before SaveProgress so that the saved state
    // includes it.
    if (Won() && !campaign.mission.HasNextMission(SubMission())) CompleteCurrentEntry();
    if (campaign.gameType == GameType::Campaign || campaign.gameType == GameType::Selfmade) campaign.SaveProgress();
    BindCgPrograms(0);
    // Follows the save, so progress is written before the running game is cleared.
    ResetGame();
    PlayMusic(MusicTitleSong);
    FadeToScreen(ScreenState::MissionResults, ScreenState::OperationMap, OnMouseOperationMap, OnKeyOperationMap);
  }
}
