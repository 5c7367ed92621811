// What the main and the mode menu share.
#include "screens/MenuColumn.h"

#include <GL/gl.h>

#include "DaxGFXHelper.h"
#include "DaxTexMan.h"
#include "DaxVideo.h"
#include "GameVector.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "screens/MenuShaders.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenStates.h"
#include "world/EffectManager.h"

namespace {

// The text lines do not follow the rectangles' 73-pixel step exactly.
const float kTextY[5] = {363.0f, 437.0f, 508.0f, 582.0f, 656.0f};

}  // namespace

// Blending stays on when this returns, and the menu text drawn afterwards relies on the caller not
// having to set it.
void DrawMenuTitleBackground() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  EnableCg();
  DrawMenuBackground(texMenuMainBG, texMenuMainBGBump);
  DisableCg();
  engine.texMan->Bind(unsigned(texMenuMainTitle));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  engine.gfx.DrawQuad(0.0f, 1024.0f, 0.0f, 300.0f);
}

// Rows are 73 pixels apart but 32 high, so the 41-pixel gaps between them give -1. Item 2, for
// example, spans 514 to 546.
int32_t MenuItemAt() {
  for (int32_t i = 0; i < 5; ++i) {
    const float top = 368.0f + 73.0f * float(i);
    if (IsInside(mouseScreen.x, mouseScreen.y, 384.0f, 640.0f, top, top + 32.0f)) return i;
  }
  return -1;
}

void UpdateMenuHover(int32_t& hovered) {
  const int32_t item = MenuItemAt();
  if (item < 0) {
    hovered = -1;
    return;
  }
  // Resting on an item ends here, so the sound and particles come once per entry. Passing through
  // a gap sets -1, and coming back to the same item then counts as new.
  if (item == hovered) return;
  PlaySample(sndButtonOver);
  if (gameConfig.menuParticles)
    for (int i = 0; i < 10; ++i) effectManager.AddParticle(2, mouseScreen);
  hovered = item;
}

void DrawMenuColumn(const char* const texts[5], const char* const tooltips[5], int32_t hovered) {
  for (int32_t i = 0; i < 5; ++i) {
    SetButtonColour(i == hovered);
    engine.video->text.PrintString(512.0f, kTextY[i], texts[i], 38.0f, 1);
  }
  // Guards the tooltip lookup: -1 means that nothing is hovered, and the items are still drawn
  // without a tooltip.
  if (hovered < 0 || hovered > 4) return;
  glColor4f(1.0f, 0.4f, 0.0f, 1.0f);
  engine.video->text.PrintString(512.0f, 720.0f, tooltips[hovered], 32.0f, 1);
}
