// The main menu: start game, settings, how to play, credits, quit.
#include "screens/MainMenu.h"

#include <GL/gl.h>

#include "DaxTimer.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/MenuColumn.h"
#include "screens/ModeMenu.h"
#include "screens/Options.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

// Draws the main menu and turns clicks into screen changes. The frame function keeps this hover
// state for the highlight and tooltip, while the click handler asks MenuItemAt again and so does
// not depend on the last frame. Choosing a screen starts a fade that carries the target's mouse
// callback; quitting only raises a flag.
int32_t hoveredMainItem = -1;

void ScreenMainMenu(float ms) {
  DrawMenuTitleBackground();
  UpdateMenuHover(hoveredMainItem);
  const char* const texts[5] = {hud.GetText(21), hud.GetText(22), hud.GetText(23), "Credits", hud.GetText(24)};
  const char* const tooltips[5] = {hud.GetText(25), hud.GetText(26), hud.GetText(27), hud.GetText(28),
                                   hud.GetText(29)};
  DrawMenuColumn(texts, tooltips, hoveredMainItem);

  // Comes after UpdateMenuHover, so particles added by a new hover are already updated and drawn
  // in the same frame.
  effectManager.Update(ms);
  effectManager.Draw();

  glEnable(GL_BLEND);
  glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
  engine.video->text.PrintString(930.0f, 5.0f, "FPS:", 16.0f, 0);
  engine.video->text.PrintString(970.0f, 5.0f, engine.timer->GetLastFps(), 16.0f, 0);
  DrawCursor();
}

// Reacts to the press and ignores the release, so one click counts once.
void OnMouseMainMenu(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  switch (MenuItemAt()) {
    case 0:
      PlaySample(sndButton);
      FadeToScreen(ScreenState::MainMenu, ScreenState::ModeMenu, OnMouseModeMenu, nullptr);
      break;
    case 1:
      PlaySample(sndButton);
      FadeToScreen(ScreenState::MainMenu, ScreenState::Options, OnMouseOptions, nullptr);
      break;
    case 2:
      PlaySample(sndButton);
      // No callbacks are passed because the help screen polls the mouse button and ESC itself.
      FadeToScreen(ScreenState::MainMenu, ScreenState::HowToPlay, nullptr, nullptr);
      break;
    case 3:
      PlaySample(sndButton);
      FadeToScreen(ScreenState::MainMenu, ScreenState::Credits, nullptr, nullptr);
      break;
    case 4:
      // Progress is saved before quitting, for these two game types only.
      if (campaign.gameType == GameType::Campaign || campaign.gameType == GameType::Selfmade) campaign.SaveProgress();
      quitRequested = true;
      break;
    default:
      break;
  }
}
