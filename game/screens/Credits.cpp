// The credits: a roll of text scrolling up; leaves on ESC or the right button.
#include "screens/Credits.h"

#include <GL/gl.h>

#include "BuildConfig.h"
#include "DaxInput.h"
#include "DaxText.h"
#include "DaxVideo.h"
#include "app/GameApp.h"
#include "screens/GenericScreen.h"
#include "screens/ScreenStates.h"

// Draws an endless credits roll whose position lives in creditsY, so it carries over from frame to
// frame. Each frame ScreenCredits polls for leaving, moves creditsY up and has DrawRoll place the
// title and each block relative to it.
float creditsY = 768.0f;

namespace {

struct CCreditsBlock {
  float offset;  // of the heading below the title line
  const char* heading;
  // Entries left out of an initialiser are null and end the list; a block may also fill all seven.
  const char* lines[7];  // up to the first null
};

const char kTitle[] = "Bulwark 3";
const CCreditsBlock kBlocks[7] = {
    {100.0f, "Programming", {"The Bulwark 3 team", "Engine, game and map editor", "C++ and OpenGL on Linux"}},
    {280.0f, "Graphics", {"Drawn by our data generator", "Tiles, units and turrets", "Menus and briefing maps"}},
    {460.0f,
     "Audio",
     {"Sound effects and music", "synthesised at build time", "Title song", "Four battle themes", "Story theme",
      "Radio chatter", "Mixed with SDL_mixer"}},
    {760.0f, "Concept", {"Tower defence on 32 x 32 tiles", "A campaign of operations", "Veteran missions",
                         "Six challenges"}},
    {970.0f,
     "Quality assurance",
     {"Unit tests", "Frame-driven game runs", "Screen reviews", "Sanitizer builds", "Online score tests",
      "Every player at home"}},
    {1240.0f, "Contact", {"Community / Highscores", "Highscores under", BK3_HIGHSCORE_SITE}},
    {1420.0f,
     "Special thanks",
     {"SDL, OpenGL and Mesa", "DevIL and mpg123", "MariaDB Connector/C", "The DejaVu fonts", "And you, for playing!"}},
};

void DrawRoll() {
  CDaxText& text = engine.video->text;
  glColor3f(1.0f, 0.0f, 0.0f);
  text.PrintString(512.0f, creditsY, kTitle, 48.0f, 1);
  for (const CCreditsBlock& block : kBlocks) {
    glColor3f(1.0f, 1.0f, 0.0f);
    text.PrintString(512.0f, creditsY + block.offset, block.heading, 36.0f, 1);
    glColor3f(1.0f, 0.5f, 0.0f);
    // The index test must come first: the Audio block has seven lines and no null to stop at.
    for (int i = 0; i < 7 && block.lines[i]; ++i)
      text.PrintString(512.0f, creditsY + block.offset + 50.0f + 30.0f * i, block.lines[i], 32.0f, 1);
  }
}

}  // namespace

void ScreenCredits(float ms) {
  BeginGenericScreen();
  const bool leave = engine.input->GetButtonState(3) || engine.input->GetKeyState(27);
  // Input is polled, so a key held during the fade, which still draws this screen, would otherwise
  // start the change again each frame.
  if (leave && screenState != ScreenState::Fade) LeaveToMainMenu(ScreenState::Credits);

  creditsY -= ms * 0.025f;
  // The last line sits 1420 + 50 + 4 * 30 = 1590 below the title, so at -1700 it is at -110, above
  // the screen, before the roll restarts.
  if (creditsY < -1700.0f) creditsY = 768.0f;

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawRoll();
  DrawCursor();
}
