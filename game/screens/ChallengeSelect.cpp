// The challenge selection: two Rescue, two Survival and two Cash maps with their best scores.
#include "screens/ChallengeSelect.h"

#include <GL/gl.h>

#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "screens/LoadFailure.h"
#include "screens/MenuShaders.h"
#include "screens/ModeMenu.h"
#include "screens/ScreenStates.h"
#include "screens/SelectionFrame.h"
#include "screens/Shop.h"
#include "world/Campaign.h"

// Draws six challenge maps as a grid of previews and starts the one clicked. PreviewRect serves
// both drawing and hit testing, so the clickable area matches the picture. A click resets the
// game, sets the mode, loads the map and fades to the shop. The chosen index stays in
// challengeIndex, which later selects the online score table.
int32_t challengeIndex = 0;

namespace {

struct CChallengeMap {
  const char* file;
  uint32_t gameType;
};

// The position here also indexes the previews, the highscores, the hint texts from 47 on and the
// server tables, so reordering means changing them all.
const CChallengeMap kMaps[6] = {
    {"Rescue1.op", GameType::Rescue},     {"Rescue2.op", GameType::Rescue}, {"Survival1.op", GameType::Survival},
    {"Survival2.op", GameType::Survival}, {"Cash1.op", GameType::Cash},     {"Cash2.op", GameType::Cash},
};

// Column by kind (Rescue, Survival, Cash), row by map.
CScreenRect PreviewRect(int i) {
  // Map 3 has k = 1 and m = 1, which gives x 454 to 582 and y 405 to 533.
  const float k = float(i / 2), m = float(i % 2);
  return {209.0f + 245.0f * k, 337.0f + 245.0f * k, 179.0f + 226.0f * m, 307.0f + 226.0f * m};
}

}  // namespace

void ScreenChallengeSelect(float) {
  BeginSelectionFrame(ScreenState::ChallengeSelect);
  EnableCg();
  DrawMenuBackground(texBGChallenges, texBGChallengesBump);
  DisableCg();

  for (int i = 0; i < 6; ++i) {
    const CScreenRect p = PreviewRect(i);
    const float k = float(i / 2), m = float(i % 2);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    engine.video->text.PrintString(275.0f + 245.0f * k, 327.0f + 226.0f * m, uint32_t(challengeHighscores[i]), 28.0f,
                                   1);
    const bool hovered = MouseIn(p);
    if (hovered) engine.video->text.PrintText(40.0f, 630.0f, hud.GetText(47 + i), 24.0f);
    DrawPreview(texChaPrev[i], p, hovered);
  }
  EndSelectionFrame();
}

void OnMouseChallengeSelect(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  SelectionBackClicked(ScreenState::ChallengeSelect);
  for (int i = 0; i < 6; ++i) {
    if (!MouseIn(PreviewRect(i))) continue;
    engine.gameLog << "\n\n" << "Starting a challenge..." << "\n";
    // The reset comes before the mode and the map are set, so it cannot undo them.
    ResetGame();
    campaign.gameType = kMaps[i].gameType;
    if (!campaign.mission.LoadOperation(0, kMaps[i].file, kMainCampaignEng)) {
      EndGameAfterMissionFailure(kMaps[i].file);
      return;
    }
    // Set only once the map has loaded. The previews do not overlap, so no second map can match in
    // the same click.
    challengeIndex = i;
    FadeToScreen(ScreenState::ChallengeSelect, ScreenState::Shop, OnMouseShop, nullptr);
    PlayMusic(MusicGame04);
  }
}
