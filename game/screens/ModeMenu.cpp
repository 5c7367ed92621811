// The mode menu: main campaign, veteran missions, challenges, self-made campaigns, back.
#include "screens/ModeMenu.h"

#include <GL/gl.h>

#include "BuildConfig.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/ChallengeResults.h"
#include "screens/ChallengeSelect.h"
#include "screens/LoadFailure.h"
#include "screens/MainMenu.h"
#include "screens/MenuColumn.h"
#include "screens/OperationMap.h"
#include "screens/ScreenStates.h"
#include "screens/SelfmadeSelect.h"
#include "screens/VeteranSelect.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

// Draws the mode menu and prepares the game for the chosen mode. Hover and layout come from the
// column shared with the main menu, while clicks look the item up afresh. Each mode resets the
// running game before its fade starts. The main campaign loads its pack right here and goes
// straight to the operation map; the other modes lead to a selection screen first.
int32_t hoveredModeItem = -1;

// The language setting picks one of these two packs when the main campaign is started.
const char kMainCampaignEng[] = "data/MyCampagnes/CampMain_eng.dpX";
const char kMainCampaignDeu[] = "data/MyCampagnes/CampMain_deu.dpX";

void ScreenModeMenu(float ms) {
  DrawMenuTitleBackground();
  UpdateMenuHover(hoveredModeItem);
  const char* const texts[5] = {hud.GetText(30), hud.GetText(31), hud.GetText(32), hud.GetText(33), hud.GetText(83)};
  const char* const tooltips[5] = {hud.GetText(34), hud.GetText(35), hud.GetText(36), hud.GetText(37),
                                   hud.GetText(38)};
  DrawMenuColumn(texts, tooltips, hoveredModeItem);

  effectManager.Update(ms);
  effectManager.Draw();
  // Sets colour, blending and texturing anew, so the cursor does not inherit what the text and
  // particles used.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  DrawCursor();
}

void OnMouseModeMenu(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  switch (MenuItemAt()) {
    case 0:
      PlaySample(sndButton);
      ResetGame();
      campaign.gameType = GameType::Campaign;
      // Set before LoadCampaign so that the key is in place when the pack is read.
      engine.crypter.SetPassword(BK3_PACK_PHRASE);
      if (!campaign.LoadCampaign(gameConfig.english ? kMainCampaignEng : kMainCampaignDeu)) {
        EndGameAfterCampaignFailure();  // no fade: the game ends after this frame
        return;
      }
      FadeToScreen(ScreenState::ModeMenu, ScreenState::OperationMap, OnMouseOperationMap, OnKeyOperationMap);
      break;
    case 1:
      PlaySample(sndButton);
      campaign.gameType = GameType::Veteran;
      ResetGame();
      ResetPlayerName();
      // Nothing is loaded yet; the key is prepared for the selection screen that follows.
      engine.crypter.SetPassword(BK3_PACK_PHRASE);
      FadeToScreen(ScreenState::ModeMenu, ScreenState::VeteranSelect, OnMouseVeteranSelect, nullptr);
      break;
    case 2:
      PlaySample(sndButton);
      ResetGame();
      ResetPlayerName();
      engine.crypter.SetPassword(BK3_PACK_PHRASE);
      FadeToScreen(ScreenState::ModeMenu, ScreenState::ChallengeSelect, OnMouseChallengeSelect, nullptr);
      break;
    case 3:
      PlaySample(sndButton);
      ResetPlayerName();
      ResetGame();
      // The search is started before the fade, so it is under way or done when the selection
      // screen appears. This mode sets no pack password here.
      StartSelfmadeSearch();
      FadeToScreen(ScreenState::ModeMenu, ScreenState::SelfmadeSelect, OnMouseSelfmadeSelect, nullptr);
      break;
    case 4:
      PlaySample(sndButton);
      // Going back resets nothing; a game in memory stays as it was.
      FadeToScreen(ScreenState::ModeMenu, ScreenState::MainMenu, OnMouseMainMenu, nullptr);
      break;
    default:
      break;
  }
}
