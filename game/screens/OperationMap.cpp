// The operation map: the campaign entries as numbered points that open an operation or a story.
#include "screens/OperationMap.h"

#include <GL/gl.h>

#include "DaxGFXHelper.h"
#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"
#include "screens/LoadFailure.h"
#include "screens/MainMenu.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenStates.h"
#include "screens/Shop.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"

// Shows the campaign entries as clickable points and turns a click into a started operation or
// story. Drawing and clicking share the same open test and hit box, so a point can be clicked
// exactly where it lights up. The progress lives in the global campaign: OpenEntry notes which
// entry is being played, and CompleteCurrentEntry later uses that index to mark it done and open
// the next one.
uint8_t operationMapBackHovered = 0;

namespace {

// The hit box is 112 x 40 pixels and the text starts at its top left corner, (788, 690); move both
// together.
const CTextButton kBack = {788.0f, 900.0f, 690.0f, 730.0f, 788.0f, 690.0f, 38.0f};

// progress is the index of the last open entry, not a count: 0 opens entry 0 alone, 2 opens
// entries 0, 1 and 2. The open entries thus come first in the list, which lets the loops below
// stop at the first closed one.
bool EntryOpen(size_t i) { return i <= size_t(campaign.progress); }

// The hit box stays 8 pixels to each side even while the hovered point is drawn larger, so the
// growth cannot change the hover result.
bool EntryHovered(const CCampaignEntry& e) {
  return IsInside(mouseScreen.x, mouseScreen.y, e.x - 8.0f, e.x + 8.0f, e.y - 8.0f, e.y + 8.0f);
}

void SetEntryColour(const CCampaignEntry& e) {
  if (e.isStory) {
    if (e.done) glColor4f(0.6f, 0.6f, 0.6f, 1.0f);
    else glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  } else {
    if (e.done) glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
    else glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
  }
}

// The index must lie inside campaign.entries; the callers' loop bound sees to that, and nothing is
// tested here.
void OpenEntry(uint32_t i) {
  CCampaignEntry& e = campaign.entries[i];
  CDaxLog& log = engine.gameLog;
  if (!e.isStory) {
    log << "\n\nStarting operation: '" << e.file << "'\n\n";
    // Loading comes before currentEntry is set, so an operation that fails to load leaves the
    // noted entry as it was.
    if (!campaign.mission.LoadOperation(0, e.file, campaign.packPath)) {
      EndGameAfterMissionFailure(e.file);
      return;
    }
    campaign.currentEntry = i;
    FadeToScreen(ScreenState::OperationMap, ScreenState::Shop, OnMouseShop, nullptr);
    return;
  }
  log << "\n\nStarting story: '" << e.file << "'\n\n";
  campaign.story.Load(e.file, campaign.packPath);  // a story that cannot be read plays as an empty one
  campaign.currentEntry = i;
  // A story starts without a fade. FadeToScreen would have dropped the map's callbacks, so this
  // path has to do it itself, or clicks on the story would still reach the map.
  screenState = ScreenState::Story;
  engine.input->UnRegisterAll();
}

}  // namespace

// Replaying an old entry never lowers the progress: with progress 3, finishing entry 1 gives next
// = 2 and progress stays 3. With five entries, finishing entry 4 gives 5, which is held at 4.
void CompleteCurrentEntry() {
  if (campaign.currentEntry < campaign.entries.size()) campaign.entries[campaign.currentEntry].done = 1;
  const uint64_t next = uint64_t(campaign.currentEntry) + 1;
  if (next > campaign.progress) campaign.progress = uint32_t(next);
  // Without entries there is no last index to hold the progress at, so the limit is skipped.
  if (campaign.entryCount > 0 && campaign.progress > campaign.entryCount - 1) campaign.progress = campaign.entryCount - 1;
  engine.gameLog << "\nAdvancing in campaign to operation " << campaign.progress << "\n";
}

bool UpdateOperationMapBackHover() {
  if (!ButtonHovered(kBack)) {
    operationMapBackHovered = 0;
    return false;
  }
  // The flag limits sound and particles to the first hovered frame; it is cleared once the mouse
  // leaves, which arms them again.
  if (!operationMapBackHovered) {
    PlaySample(sndButtonOver);
    operationMapBackHovered = 1;
    if (gameConfig.menuParticles)
      for (int i = 0; i < 10; ++i) effectManager.AddParticle(2, mouseScreen);
  }
  return true;
}

void ScreenOperationMap(float ms) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EnableCg();
  DrawMenuBackground(texWorldBG, texWorldBGBump);
  DisableCg();

  CDaxText& text = engine.video->text;
  for (size_t i = 0; i < campaign.entries.size(); ++i) {
    const CCampaignEntry& e = campaign.entries[i];
    const CVector2 at(e.x, e.y);
    engine.texMan->Bind(unsigned(texMapPoint));
    // Closed entries get a faint red point without number or hover growth.
    if (!EntryOpen(i)) {
      glColor4f(1.0f, 0.0f, 0.0f, 0.3f);
      engine.gfx.DrawQuad(at, 8.0f);
      continue;
    }
    SetEntryColour(e);
    engine.gfx.DrawQuad(at, EntryHovered(e) ? 12.0f : 8.0f);
    // Numbers shown to the player start at 1, so entry 0 reads "1".
    text.PrintString(e.x - 4.0f, e.y + 10.0f, unsigned(i + 1), 14.0f, 0);
  }

  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  for (size_t i = 0; i < campaign.entries.size() && EntryOpen(i); ++i)
    if (EntryHovered(campaign.entries[i])) text.PrintString(220.0f, 725.0f, campaign.entries[i].text, 38.0f, 0);

  glEnable(GL_BLEND);
  glColor4f(1.0f, 0.3f, 0.0f, 1.0f);
  text.PrintString(250.0f, 10.0f, hud.GetText(84), 42.0f, 0);

  SetButtonColour(UpdateOperationMapBackHover());
  text.PrintString(kBack.textX, kBack.textY, hud.GetText(83), kBack.size, 0);

  // While a fade draws this screen ms is 0, so the particles are given no elapsed time.
  effectManager.Update(ms);
  effectManager.Draw();
  DrawCursor();
}

void OnMouseOperationMap(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  if (ButtonHovered(kBack)) {
    PlaySample(sndButton);
    FadeToScreen(ScreenState::OperationMap, ScreenState::MainMenu, OnMouseMainMenu, nullptr);
  }
  // The same click still reaches the entries; of overlapping points only the first acts.
  for (size_t i = 0; i < campaign.entries.size() && EntryOpen(i); ++i) {
    if (!EntryHovered(campaign.entries[i])) continue;
    PlaySample(sndButton);
    OpenEntry(uint32_t(i));
    return;
  }
}

// The fade into this map may already have registered this handler. Without the Fade test, ESC
// would redirect that running fade to the main menu.
void OnKeyOperationMap(bool pressed, unsigned int key) {
  if (!pressed || key != 27 || screenState == ScreenState::Fade) return;
  PlaySample(sndButton);
  FadeToScreen(ScreenState::OperationMap, ScreenState::MainMenu, OnMouseMainMenu, nullptr);
}
