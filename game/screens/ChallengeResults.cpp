// The challenge results: the score, the player's typed name, Send online and Back.
#include "screens/ChallengeResults.h"

#include <GL/gl.h>

#include "DaxText.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "app/GameSound.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "online/HighscoreClient.h"
#include "screens/ChallengeSelect.h"
#include "screens/GenericScreen.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenStates.h"
#include "world/Campaign.h"

// Shows a finished challenge's score and the typed name, and sends both to the score server on
// request. The key handler edits playerName, the screen prints it each frame, and a click on Send
// passes it to submitOnlineScore. The answer lands in onlineResult, which then picks the message
// drawn and decides whether Send stays on offer. Back saves the challenge highscores, leaves for
// the main menu and resets the game, in that order.
char playerName[12] = "           ";
int32_t playerNameLength = 0;
int32_t onlineResult = 0;

namespace {

const CTextButton kSendButton = {758.0f, 950.0f, 630.0f, 670.0f, 758.0f, 630.0f, 38.0f};
const CTextButton kBackButton = {758.0f, 870.0f, 690.0f, 730.0f, 758.0f, 690.0f, 38.0f};

// The score toward zero, defined for any float.
int32_t ScoreAsInteger(float score) {
  // As a float this constant rounds to 2^31, so a value that fails here and passes the next test
  // fits int32_t; casting one outside that range would be undefined.
  if (score >= 2147483647.0f) return INT32_MAX;
  if (score > -2147483648.0f) return static_cast<int32_t>(score);
  // NaN fails both comparisons above and gives 0; the rest are values at or below -2^31.
  return score != score ? 0 : INT32_MIN;
}

// Sending needs a score, a name and no answer yet but "no connection".
bool SendOffered() {
  // A result of -1 can come after the row was stored, so a second try could store it twice. Key
  // entry accepts no blanks, so a blank first character means an empty name.
  return (onlineResult == 0 || onlineResult == -2) && campaign.score > 0.0f && playerName[0] != ' ';
}

void DrawOnlineResult(CDaxText& text) {
  if (onlineResult == 0) return;
  if (onlineResult < 0) {
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    if (onlineResult == -1) text.PrintString(100.0f, 500.0f, hud.GetText(109), 40.0f, 0);
    if (onlineResult == -2) text.PrintString(100.0f, 500.0f, hud.GetText(110), 30.0f, 0);
    if (onlineResult == -3) text.PrintString(100.0f, 500.0f, hud.GetText(111), 36.0f, 0);
    return;
  }
  glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
  text.PrintString(100.0f, 500.0f, hud.GetText(112), 40.0f, 0);
  text.PrintString(100.0f, 550.0f, hud.GetText(113), 32.0f, 0);
  text.PrintString(400.0f, 550.0f, int(onlineResult), 32.0f, 0);
}

}  // namespace

void ScreenChallengeResults(float) {
  CDaxText& text = engine.video->text;
  BeginGenericScreen();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 0.2f, 0.0f, 1.0f);
  text.PrintString(512.0f, 40.0f, hud.GetText(53), 64.0f, 1);

  glColor4f(1.0f, 0.5f, 0.0f, 1.0f);
  text.PrintString(300.0f, 250.0f, hud.GetText(54), 32.0f, 0);
  text.PrintString(550.0f, 250.0f, int(ScoreAsInteger(campaign.score)), 32.0f, 0);
  text.PrintString(300.0f, 350.0f, hud.GetText(55), 32.0f, 0);
  text.PrintString(550.0f, 350.0f, playerName, 32.0f, 0);
  text.PrintString(512.0f, 400.0f, hud.GetText(56), 24.0f, 1);

  DrawOnlineResult(text);

  glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
  text.PrintString(20.0f, 660.0f, hud.GetText(114), 24.0f, 0);
  text.PrintString(20.0f, 690.0f, hud.GetText(115), 24.0f, 0);

  if (SendOffered()) DrawTextButton(kSendButton, hud.GetText(57));
  DrawTextButton(kBackButton, hud.GetText(83));

  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  DrawCursor();
}

void OnMouseChallengeResults(bool pressed, unsigned int button, int, int) {
  if (!pressed || button != 1) return;
  // SendOffered is asked again because the hover test covers the button's area even while it is
  // not drawn.
  if (ButtonHovered(kSendButton) && SendOffered()) {
    PlaySample(sndButton);
    // Blocks until the server has answered or the connection has failed.
    onlineResult = submitOnlineScore(challengeIndex, ScoreAsInteger(campaign.score), playerName);
  }
  if (ButtonHovered(kBackButton)) {
    SaveChallengeHighscores();  // nothing is written when the file cannot be replaced
    LeaveToMainMenu(ScreenState::ChallengeResults);
    ResetGame();
  }
}

void OnKeyNameEntry(bool pressed, unsigned int key) {
  if (!pressed) return;
  // The length is a global, so it is clamped before it serves as an index.
  if (playerNameLength < 0) playerNameLength = 0;
  if (playerNameLength > 11) playerNameLength = 11;
  engine.gameLog << "Action:  ";
  if (key == 8) {
    if (playerNameLength > 0) {
      --playerNameLength;
      playerName[playerNameLength] = ' ';
    }
    return;
  }
  const bool letter = key >= 97 && key <= 122;
  const bool digit = key >= 48 && key <= 57;
  // At length 11 further keys are dropped, since index 11 holds the closing zero. Typing a, b and
  // backspace leaves a, ten blanks and length 1.
  if ((letter || digit) && playerNameLength < 11) {
    playerName[playerNameLength] = static_cast<char>(key);
    ++playerNameLength;
  }
}

// The padding is part of what is sent: InsertScore counts up to the zero, so the name ab goes out
// as eleven characters.
void ResetPlayerName() {
  for (int i = 0; i < 11; ++i) playerName[i] = ' ';
  playerName[11] = '\0';
  playerNameLength = 0;
}
