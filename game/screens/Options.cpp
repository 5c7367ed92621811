// The options screen: scroll speeds, volume, language, menu particles, animated water.
#include "screens/Options.h"

#include <GL/gl.h>

#include "DaxInput.h"
#include "DaxTexMan.h"
#include "DaxText.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "core/GameConfig.h"
#include "fsound.h"
#include "hud/Hud.h"
#include "screens/GenericScreen.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenStates.h"
#include "world/EffectManager.h"

// Shows the settings and writes changes straight into gameConfig, which is saved after each left
// press. ValueRow and CheckRow describe the rows as pointers into gameConfig plus a position, so
// drawing and clicking work from the same tables and rectangles. ScreenOptions polls ESC and
// draws; OnMouseOptions makes the changes, and the next frame shows them.
uint8_t optionsBackHovered = 0;

namespace {

void Yellow() { glColor4f(1.0f, 1.0f, 0.1f, 1.0f); }

// The three values with their arrows, in the order of the click table.
struct CValueRow {
  // Points into gameConfig, so a step takes effect at once. The click code also compares this
  // address with that of the volume to know when the sound library must be told.
  uint32_t* value;
  float y;  // text row; the arrows' rectangles run 30 pixels down from it
  int labelText;
};

// i must be 0 to 2. The row is returned as a copy because the table is local; its value pointer
// stays good since it refers to the global gameConfig.
CValueRow ValueRow(int i) {
  const CValueRow rows[3] = {{&gameConfig.mouseScrollSpeed, 140.0f, 99},
                             {&gameConfig.keyScrollSpeed, 170.0f, 100},
                             {&gameConfig.volume, 280.0f, 101}};
  return rows[i];
}

// For the first row, y = 140 gives 140 to 170, and the second row starts at 170. The hit test is
// strict, so the shared edge belongs to neither and one click cannot hit both.
CScreenRect LowerArrow(const CValueRow& row) { return {640.0f, 680.0f, row.y, row.y + 30.0f}; }
CScreenRect RaiseArrow(const CValueRow& row) { return {760.0f, 800.0f, row.y, row.y + 30.0f}; }

const CScreenRect kEnglishFlag = {428.0f, 492.0f, 380.0f, 444.0f};
const CScreenRect kGermanFlag = {532.0f, 596.0f, 380.0f, 444.0f};
const CScreenRect kBack = {800.0f, 900.0f, 700.0f, 740.0f};

// The check-box rows, top to bottom; the shader and multitexturing rows only show their switch.
struct CCheckRow {
  uint8_t* setting;
  float y;  // text row; the box is centred 15 pixels lower, the click rectangle spans 30 pixels
  int text;
  // False means a click is answered with the refusal sound and the setting stays as it is.
  bool changeable;
};

// i must be 0 to 3; as with ValueRow, the copy carries a pointer into gameConfig.
CCheckRow CheckRow(int i) {
  const CCheckRow rows[4] = {{&gameConfig.useCg, 485.0f, 103, false},
                             {&gameConfig.menuParticles, 535.0f, 104, true},
                             {&gameConfig.multitexturing, 585.0f, 105, false},
                             {&gameConfig.animatedWater, 635.0f, 106, true}};
  return rows[i];
}

// The whole row is clickable, label included. Rows are 50 pixels apart and 30 high, so 20 pixels
// between them hit nothing.
CScreenRect CheckRect(const CCheckRow& row) { return {80.0f, 900.0f, row.y, row.y + 30.0f}; }

void DrawBoxes() {
  const CScreenRect boxes[3] = {{20.0f, 1004.0f, 130.0f, 210.0f}, {20.0f, 1004.0f, 270.0f, 320.0f},
                          {20.0f, 1004.0f, 465.0f, 680.0f}};
  // Texturing is off for the frames, so the quads come out in plain colour instead of showing
  // whichever texture is bound.
  glDisable(GL_TEXTURE_2D);
  glLineWidth(3.0f);
  for (const CScreenRect& b : boxes) {
    glColor4f(0.8f, 0.2f, 0.1f, 0.4f);
    engine.gfx.DrawQuad(b.x1, b.x2, b.y1, b.y2);
    glColor4f(0.8f, 0.5f, 0.1f, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    engine.gfx.DrawQuad(b.x1, b.x2, b.y1, b.y2);
    // Each box is drawn twice, filled and then as an outline. The fill mode has to be restored, or
    // everything drawn later would be outlines too.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
  glEnable(GL_TEXTURE_2D);
}

// The alpha only shows while blending is on; ScreenOptions enables it before drawing.
void DrawFlag(int slot, const CScreenRect& r, float alpha) {
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  engine.texMan->Bind(unsigned(slot));
  engine.gfx.DrawQuad(r.x1, r.x2, r.y1, r.y2);
}

// Besides tracking the hover, this leaves the button colour set as the current one, so the Back
// text must be printed directly after the call.
void UpdateBackButton() {
  if (!MouseIn(kBack)) {
    optionsBackHovered = 0;
    SetButtonColour(false);
    return;
  }
  SetButtonColour(true);
  if (optionsBackHovered == 0) {
    PlaySample(sndButtonOver);
    optionsBackHovered = 1;
    if (gameConfig.menuParticles)
      for (int i = 0; i < 10; ++i) effectManager.AddParticle(2, mouseScreen);
  }
}

// The sound library keeps its own master volume, so this has to follow each change of
// gameConfig.volume before the change can be heard.
void ApplyVolume() { FSOUND_SetSFXMasterVolume(SfxMasterVolume(gameConfig.volume)); }

}  // namespace

void ScreenOptions(float ms) {
  CDaxText& text = engine.video->text;
  // ESC is polled, and the fade goes on drawing this screen. The state test keeps a held key from
  // triggering the exit again in those frames.
  if (engine.input->GetKeyState(27) && screenState != ScreenState::Fade) LeaveToMainMenu(ScreenState::Options);
  BeginGenericScreen();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawBoxes();

  Yellow();
  text.PrintString(512.0f, 20.0f, hud.GetText(102), 50.0f, 1);
  text.PrintString(30.0f, 90.0f, "Input", 42.0f, 0);
  text.PrintString(30.0f, 230.0f, "Audio", 42.0f, 0);
  text.PrintString(30.0f, 420.0f, "Video", 42.0f, 0);

  for (int i = 0; i < 3; ++i) {
    const CValueRow row = ValueRow(i);
    Yellow();
    text.PrintString(580.0f, row.y, hud.GetText(row.labelText), 30.0f, 2);
    text.PrintString(700.0f, row.y, unsigned(*row.value), 30.0f, 0);
    // The highlight uses the rectangle the click tests, so an arrow is yellow exactly where it
    // reacts.
    SetButtonColour(MouseIn(LowerArrow(row)));
    text.PrintString(640.0f, row.y, "<<", 30.0f, 0);
    SetButtonColour(MouseIn(RaiseArrow(row)));
    text.PrintString(760.0f, row.y, ">>", 30.0f, 0);
  }

  UpdateBackButton();
  text.PrintString(800.0f, 700.0f, hud.GetText(83), 38.0f, 0);

  Yellow();
  for (int i = 0; i < 4; ++i) {
    const CCheckRow row = CheckRow(i);
    text.PrintString(150.0f, row.y, hud.GetText(row.text), 30.0f, 0);
    hud.DrawImageRotated(100.0f, row.y + 15.0f, 0.0f, unsigned(*row.setting ? hud.checkOn : hud.checkOff), 32.0f);
  }
  text.PrintText(30.0f, 705.0f, hud.GetText(107), 24.0f);

  // The active language's flag is opaque, the other one faded to 0.3.
  DrawFlag(texFlagEng, kEnglishFlag, gameConfig.english ? 1.0f : 0.3f);
  DrawFlag(texFlagDeu, kGermanFlag, gameConfig.english ? 0.3f : 1.0f);

  effectManager.Update(ms);
  effectManager.Draw();
  DrawCursor();
}

// No branch returns early, so the save at the end is always reached after a left press. The
// control rectangles do not overlap, so one press changes at most one setting.
void OnMouseOptions(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  for (int i = 0; i < 3; ++i) {
    const CValueRow row = ValueRow(i);
    if (!MouseIn(LowerArrow(row))) continue;
    PlaySample(sndButton);
    // The value is unsigned: lowering 0 would wrap to 4294967295. The click sound plays even at
    // the limit.
    if (*row.value != 0) {
      --*row.value;
      if (row.value == &gameConfig.volume) ApplyVolume();
    }
  }
  for (int i = 0; i < 3; ++i) {
    const CValueRow row = ValueRow(i);
    if (!MouseIn(RaiseArrow(row))) continue;
    PlaySample(sndButton);
    // 10 is the upper end: 9 becomes 10, and 10 stays.
    if (*row.value < 10) {
      ++*row.value;
      if (row.value == &gameConfig.volume) ApplyVolume();
    }
  }
  if (MouseIn(kEnglishFlag)) {
    PlaySample(sndButton);
    gameConfig.english = 1;
  }
  if (MouseIn(kGermanFlag)) {
    PlaySample(sndButton);
    gameConfig.english = 0;
  }
  for (int i = 0; i < 4; ++i) {
    const CCheckRow row = CheckRow(i);
    if (!MouseIn(CheckRect(row))) continue;
    if (!row.changeable) {
      PlaySample(sndNoCash);
      continue;
    }
    PlaySample(sndButton);
    *row.setting = *row.setting ? 0 : 1;
  }
  if (MouseIn(kBack)) {
    LeaveToMainMenu(ScreenState::Options);
  }
  SaveConfig();  // every left press, a control hit or not; a failed write keeps the change in memory
}
