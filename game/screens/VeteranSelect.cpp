// The veteran selection: eight stand-alone missions of the English main campaign pack.
#include "screens/VeteranSelect.h"

#include <GL/gl.h>

#include <cstdio>

#include "DaxGFXHelper.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "screens/LoadFailure.h"
#include "screens/MenuShaders.h"
#include "screens/ModeMenu.h"
#include "screens/ScreenStates.h"
#include "screens/SelectionFrame.h"
#include "screens/Shop.h"
#include "world/Campaign.h"

// Shows eight mission previews in a grid and starts the one that is clicked. Drawing and clicking
// share PreviewRect, so a picture's index is also the number in its mission file name. A click
// stores that index in veteranIndex, loads the mission and fades to the shop; a failed load ends
// the game instead.
int32_t veteranIndex = 0;

namespace {

// Four columns, two rows.
CScreenRect PreviewRect(int i) {
  // Preview 5 is column 1, row 1: x 359 to 487, y 409 to 537.
  const float c = float(i % 4), r = float(i / 4);
  return {181.0f + 178.0f * c, 309.0f + 178.0f * c, 231.0f + 178.0f * r, 359.0f + 178.0f * r};
}

}  // namespace

void ScreenVeteranSelect(float) {
  BeginSelectionFrame(ScreenState::VeteranSelect);
  EnableCg();
  DrawMenuBackground(texBGVeteran, texBGVeteranBump);
  DisableCg();

  for (int i = 0; i < 8; ++i) {
    const CScreenRect p = PreviewRect(i);
    const bool hovered = MouseIn(p);
    if (hovered) {
      glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
      // Descriptions are texts 39 to 46, in preview order.
      engine.video->text.PrintText(181.0f, 600.0f, hud.GetText(39 + i), 32.0f);
    }
    DrawPreview(texVetPrev[i], p, hovered);
    // Drawn after the preview so the mark lies over it.
    if (veteranDone[i] == 1) {
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      engine.texMan->Bind(unsigned(texMisDone));
      engine.gfx.DrawQuad(p.x1, p.x2, p.y1, p.y2);
    }
  }
  EndSelectionFrame();
}

void OnMouseVeteranSelect(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  SelectionBackClicked(ScreenState::VeteranSelect);
  for (int i = 0; i < 8; ++i) {
    if (!MouseIn(PreviewRect(i))) continue;
    veteranIndex = i;
    char file[16];
    // The index has one digit, so the name takes 13 characters plus the terminator and fits into
    // 16.
    std::snprintf(file, sizeof file, "Veteran00%d.op", i);
    if (!campaign.mission.LoadOperation(0, file, kMainCampaignEng)) {
      EndGameAfterMissionFailure(file);
      return;
    }
    // Comes after a successful load because the shop reads its offers from campaign.mission.
    FadeToScreen(ScreenState::VeteranSelect, ScreenState::Shop, OnMouseShop, nullptr);
  }
}
