// The heads-up display and the radio messages.
#include "hud/Hud.h"

#include <GL/gl.h>

#include <climits>
#include <cstring>

#include "DaxTexMan.h"
#include "DaxText.h"
#include "DaxTimer.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameSound.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"
#include "world/ObjectManager.h"

// Draws the status display over the game view and runs the timed radio messages. Init loads the
// textures whose slots the drawing calls bind, so it has to succeed before Draw. AddMessage queues
// a message, Update advances each message's clock, plays its sound and removes it at its end, and
// Draw asks RadioMessageAlpha how visible each one is at its clock. Mission figures are read from
// campaign and objectManager at every Draw, so nothing is cached here.
CHud hud;

namespace {

const char kHudPack[] = "data/Graphics.dp3";

// The drawn progress: 0..100, so an overshoot or an infinity fills the bar and no more; NaN draws empty.
float DrawnProgress(float progress) {
  if (progress > 100.0f) return 100.0f;
  if (progress >= 0.0f) return progress;
  return 0.0f;
}

// Truncation toward zero that stays defined for any float.
int TruncatedScore(float score) {
  // Converting a float outside the int range is undefined, so both ends are caught first. The
  // upper constant rounds to 2147483648 as a float, hence >=. NaN fails both comparisons and
  // reaches the third test.
  if (score >= 2147483647.0f) return INT_MAX;
  if (score <= -2147483648.0f) return INT_MIN;
  if (score != score) return 0;
  return static_cast<int>(score);
}

void DrawProgressBar() {
  glColor3f(1.0f, 1.0f, 1.0f);
  hud.DrawImage(400.0f, 10.0f, static_cast<unsigned int>(hud.statBarEmpty), 256.0f, 16.0f);
  // The fill starts 2 pixels inside the frame and grows by 2.5 pixels per percent: 40 gives 100
  // pixels, 100 gives 250.
  hud.DrawImage(402.0f, 12.0f, static_cast<unsigned int>(hud.statBarFull),
                DrawnProgress(campaign.mission.progress) * 2.5f, 12.0f);
}

void DrawScore(float y, float size) {
  CDaxText& text = engine.video->text;
  text.PrintString(380.0f, y, hud.GetText(86), size, 0);
  text.PrintString(500.0f, y, TruncatedScore(campaign.score), size, 0);
}

}  // namespace

// With start 100 and duration 300, a message is hidden up to clock 50, has alpha 0.5 at 75, is
// full from 100 to 350, is back at 0.5 at 375 and reaches 0 at 400. alpha is left unwritten when
// the result is false.
bool RadioMessageAlpha(const CRadioMessage& m, float* alpha) {
  const float c = m.clock, s = m.start, d = m.duration;
  if (c <= s - 50.0f) return false;
  if (c < s || c < s + d - 50.0f) {
    *alpha = (c - s + 50.0f) * 0.02f;  // fading in, or at least 1 while fully shown
  } else {
    *alpha = 1.0f - (c - s - d + 50.0f) * 0.02f;  // fading out
  }
  // What GL would make of it anyway.
  if (*alpha > 1.0f) *alpha = 1.0f;
  if (*alpha < 0.0f) *alpha = 0.0f;
  return true;
}

CHud::CHud()
    : statBarEmpty(-1), statBarFull(-1), hqBarLow(-1), hqBarUp(-1), radioImages{-1, -1, -1, -1}, checkOn(-1),
      checkOff(-1) {}

bool CHud::Init() {
  struct {
    const char* file;
    int32_t* slot;
  } const images[] = {
      {"StatBarE.bmp", &statBarEmpty},     {"StatBarF.bmp", &statBarFull},     {"HQHealthBarLow.bmp", &hqBarLow},
      {"HQHealthBarUp.bmp", &hqBarUp},     {"CheckOn.tga", &checkOn},          {"CheckOff.tga", &checkOff},
      {"RadioImg01.bmp", &radioImages[0]}, {"RadioImg02.bmp", &radioImages[1]}, {"RadioImg03.bmp", &radioImages[2]},
      {"RadioImg04.bmp", &radioImages[3]},
  };
  for (const auto& image : images) {
    *image.slot = engine.texMan->Add(image.file, false, kHudPack);
    // Slots loaded before the failure keep their values; the failed one and those after it hold
    // -1.
    if (*image.slot == -1) return false;
  }
  return true;
}

void CHud::Draw() {
  CDaxText& text = engine.video->text;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
  text.PrintString(930.0f, 5.0f, "FPS:", 16.0f, 0);
  text.PrintString(970.0f, 5.0f, engine.timer->GetLastFps(), 16.0f, 0);

  glColor4f(1.0f, 1.0f, 1.0f, 0.6f);
  text.PrintString(700.0f, 5.0f, "HQs:", 16.0f, 0);
  text.PrintString(740.0f, 5.0f, static_cast<unsigned int>(campaign.mission.intactHQs), 16.0f, 0);
  text.PrintString(780.0f, 5.0f, "C-Kills:", 16.0f, 0);
  text.PrintString(850.0f, 5.0f, static_cast<unsigned int>(campaign.mission.civiliansKilled), 16.0f, 0);

  // The strike stocks over the strike icons of the game screen.
  glColor3f(1.0f, 0.2f, 0.0f);
  for (int i = 0; i < 4; ++i)
    text.PrintString(165.0f + 50.0f * i, 42.0f, static_cast<int>(campaign.tileMap.strikeStock[i]), 24.0f, 0);

  // A health bar over every intact HQ and Fake HQ: red at 0, yellow at 50, green at 100.
  for (const CMapObject& hq : objectManager.hqList) {
    if (hq.destroyed) continue;
    const float px = hq.pos.x + scrollOffset.x;
    const float py = hq.pos.y + scrollOffset.y;
    const float h = hq.health;
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawImage(px - 32.0f, py, static_cast<unsigned int>(hqBarLow), 65.0f, 10.0f);
    // The two halves meet at 50, where both give full red and full green. At 25 the green is 0.5
    // and at 75 the red is 0.5.
    if (h < 50.0f)
      glColor4f(1.0f, 0.02f * h, 0.0f, 1.0f);
    else
      glColor4f(2.0f - 0.02f * h, 1.0f, 0.0f, 1.0f);
    // The width follows health over a 63-pixel span, so 50 gives 31.5 pixels.
    DrawImage(px - 31.0f, py + 1.0f, static_cast<unsigned int>(hqBarUp), h * 0.01f * 63.0f, 8.0f);
  }

  switch (campaign.gameType) {
    case GameType::Campaign:
    case GameType::Veteran:
    case GameType::Cash:
    case GameType::Selfmade:
      DrawProgressBar();
      break;
    case GameType::Rescue:
      DrawProgressBar();
      DrawScore(30.0f, 24.0f);
      break;
    case GameType::Survival:
      glColor3f(1.0f, 1.0f, 1.0f);
      DrawScore(10.0f, 26.0f);
      break;
    default:
      break;
  }

  for (const CRadioMessage& m : messages) {
    float alpha = 0.0f;
    if (!RadioMessageAlpha(m, &alpha)) continue;
    DrawMessageFrame(m.x, m.y);
    // Set after the frame because DrawMessageFrame leaves its own colour behind. The frame has a
    // fixed alpha, so only the text and the portrait fade.
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    text.PrintText(m.x, m.y, m.text, 30.0f);
    // Only four portraits exist: another index shows none.
    if (m.portrait >= 0 && m.portrait < 4)
      DrawImage(m.x - 140.0f, m.y, static_cast<unsigned int>(radioImages[m.portrait]), 128.0f, 128.0f);
  }

  // Leaves white, no blending and textures on for whatever is drawn next.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
}

void CHud::Update(float ms) {
  const float u = ms * 0.1f;
  for (size_t i = 0; i < messages.size();) {
    CRadioMessage& m = messages[i];
    m.clock += u;
    // The flag limits the sound to one play. The test comes before the removal below, so a message
    // that passes both start and end in one long step is still heard.
    if (m.start < m.clock && !m.soundPlayed) {
      PlaySample(sndMessage);
      m.soundPlayed = true;
    }
    if (m.start + m.duration < m.clock)
      messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(i));  // the next one moves up to i
    else
      ++i;
  }
}

void CHud::ClearMessages() { messages.clear(); }

// The clock starts at 0 here, so start counts from the moment of adding and not from the mission's
// beginning.
void CHud::AddMessage(float x, float y, float start, float duration, int32_t portrait, const char* text) {
  CRadioMessage m;
  m.x = x;
  m.y = y;
  m.clock = 0.0f;
  m.start = start;
  m.duration = duration;
  m.portrait = portrait;
  std::memset(m.text, 0, sizeof m.text);
  // The cleared buffer and the limit of 255 keep the last byte zero, which terminates a cut text.
  // A null text gives an empty message.
  if (text) std::strncpy(m.text, text, sizeof m.text - 1);
  m.soundPlayed = false;
  messages.push_back(m);
}

void CHud::DrawImage(float x, float y, unsigned int slot, float w, float h) {
  engine.texMan->Bind(slot);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // t = 1 on the top edge: the image stands upright.
  engine.gfx.DrawQuad(x, x + w, y, y + h);
}

void CHud::DrawImageRotated(float x, float y, float angle, unsigned int slot, float size) {
  engine.texMan->Bind(slot);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const float half = size / 2.0f;
  // Moving first and turning second makes the quad spin about its own centre.
  glTranslatef(x, y, 0.0f);
  glRotatef(angle, 0.0f, 0.0f, 1.0f);
  engine.gfx.DrawQuad(-half, half, -half, half);
  // The inverse steps run in the opposite order to bring the matrix back, since it is not pushed
  // beforehand.
  glRotatef(-angle, 0.0f, 0.0f, 1.0f);
  glTranslatef(-x, -y, 0.0f);
}

void CHud::DrawMessageFrame(float, float y) {
  glLineWidth(3.0f);
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.5f, 0.1f, 0.0f, 0.7f);
  engine.gfx.DrawQuad(20.0f, 1004.0f, y - 20.0f, y + 150.0f);
  glColor3f(0.8f, 0.2f, 0.1f);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  engine.gfx.DrawQuad(20.0f, 1004.0f, y - 20.0f, y + 150.0f);
  // Without this reset every later quad would be drawn as an outline.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1.0f, 1.0f, 1.0f);
}
