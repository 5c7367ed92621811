// The self-made selection.
#include "screens/SelfmadeSelect.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "hud/Hud.h"
#include "screens/MenuShaders.h"
#include "screens/LoadFailure.h"
#include "screens/OperationMap.h"
#include "screens/ScreenStates.h"
#include "screens/SelectionFrame.h"
#include "win32.h"
#include "world/Campaign.h"

// Steps through the pack files of one folder and starts the chosen one as a campaign. The search
// reads the names once, and each step hands out the next. selfmadePackPath holds the current
// choice for both display and loading; its "NONE FOUND!" text doubles as the mark that nothing can
// be played.
char selfmadePackPath[260] = "NONE FOUND!";
CPackSearch selfmadeSearch = {false, {}, 0};

namespace {

const char kFolder[] = "data/MyCampagnes/";
const char kPattern[] = "data/MyCampagnes/*.dp3";
const char kNoneFound[] = "NONE FOUND!";
// The campaign's packPath holds 255 characters: the folder's 17 leave 238 for the name.
const size_t kLongestName = sizeof(CCampaign::packPath) - 1 - (sizeof kFolder - 1);

const CTextButton kNextPack = {370.0f, 460.0f, 420.0f, 460.0f, 370.0f, 420.0f, 38.0f};
const CTextButton kPlay = {530.0f, 620.0f, 420.0f, 460.0f, 530.0f, 420.0f, 38.0f};

void ClosePackSearch(CPackSearch& s) {
  s.open = false;
  s.names.clear();
  s.next = 0;
}

void OpenPackSearch(CPackSearch& s) {
  ClosePackSearch(s);
  std::vector<std::string> found;
  Win32_FindFiles(kPattern, &found);
  for (const std::string& name : found)
    if (name.size() <= kLongestName) s.names.push_back(name);
  // The search counts as open even when no name was kept; NextPackName then returns null at once.
  s.open = true;
}

// The next name of the search, or null once it is exhausted.
const char* NextPackName(CPackSearch& s) {
  if (!s.open || s.next >= s.names.size()) return nullptr;
  // The pointer belongs to the list and dies when the search is closed or reopened, so callers
  // copy the name straight away.
  return s.names[s.next++].c_str();
}

// 17 characters of folder, at most 238 of name and the ending zero make 256, so the 260 bytes
// never cut a path.
void SetPackPath(const char* name) { std::snprintf(selfmadePackPath, sizeof selfmadePackPath, "%s%s", kFolder, name); }

// The drawn colour of the two buttons of this screen: yellow or red.
void DrawSelfmadeButton(const CTextButton& b, const char* text) {
  if (ButtonHovered(b)) glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
  else glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
  engine.video->text.PrintString(b.textX, b.textY, text, b.size, 0);
}

}  // namespace

void StartSelfmadeSearch() {
  OpenPackSearch(selfmadeSearch);
  const char* first = NextPackName(selfmadeSearch);
  if (first) SetPackPath(first);
  else std::snprintf(selfmadePackPath, sizeof selfmadePackPath, "%s", kNoneFound);
}

// With packs a, b and c the steps give a, b, c and then a again. That last step reads the folder
// anew, so files added meanwhile turn up.
void NextSelfmadePack() {
  if (const char* name = NextPackName(selfmadeSearch)) {
    SetPackPath(name);
    return;
  }
  StartSelfmadeSearch();
}

void ScreenSelfmadeSelect(float) {
  BeginSelectionFrame(ScreenState::SelfmadeSelect);
  EnableCg();
  DrawMenuBackground(texGenericBG, texGenericBGBump);
  DisableCg();

  glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
  engine.video->text.PrintString(512.0f, 280.0f, hud.GetText(58), 42.0f, 1);
  glColor4f(1.0f, 0.5f, 0.0f, 1.0f);
  engine.video->text.PrintString(512.0f, 360.0f, selfmadePackPath, 34.0f, 1);
  DrawSelfmadeButton(kNextPack, ">>>>");
  DrawSelfmadeButton(kPlay, "play!");
  EndSelectionFrame();
}

void OnMouseSelfmadeSelect(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  // The result can be ignored: Back lies at y 690 to 730, the other buttons at 420 to 460, so one
  // click cannot hit both.
  SelectionBackClicked(ScreenState::SelfmadeSelect);

  if (ButtonHovered(kPlay)) {
    // Without a pack there is nothing to play: refused before anything changes.
    if (std::strcmp(selfmadePackPath, kNoneFound) == 0) {
      PlaySample(sndNoCash);
    } else {
      PlaySample(sndButton);
      // The password is cleared before LoadCampaign, so that a key set earlier does not apply to
      // this pack.
      engine.crypter.SetPassword(nullptr);  // self-made packs carry no key
      campaign.gameType = GameType::Selfmade;
      if (!campaign.LoadCampaign(selfmadePackPath)) {
        EndGameAfterCampaignFailure();
        return;
      }
      // Reached only after a successful load; the map's key handler goes along so that ESC works
      // there.
      FadeToScreen(ScreenState::SelfmadeSelect, ScreenState::OperationMap, OnMouseOperationMap, OnKeyOperationMap);
    }
  }

  if (ButtonHovered(kNextPack)) {
    PlaySample(sndButton);
    NextSelfmadePack();
  }
}
