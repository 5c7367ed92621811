// Campaign packs for the end-to-end runs of the menus, the selections and the campaign screens,
// written at test time with the project's own writers (pack writer, the editor's map code, the
// data generator's image encoders) into a run folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FrameDriver;

// Names of the main campaign's entries, in order: story, operation of two missions, story,
// operation of one mission, operation of one mission.
extern const char* const kMenusEntryFiles[5];
// Screen points of the five entries.
extern const int kMenusEntryPoints[5][2];

// Both main campaign packs "data/MyCampagnes/CampMain_eng.dpX" and "..._deu.dpX" (captions and
// story texts by language), with the veteran and challenge operations, all on one map.
bool WriteMenusMainCampaign(FrameDriver& d);
// A main campaign (English and German) of 30 story entries over three images.
bool WriteMenusStoryCampaign(FrameDriver& d);
// A self-made pack without key, "data/MyCampagnes/<file>": one story and one operation.
bool WriteMenusSelfmadePack(FrameDriver& d, const std::string& file);

// The solid colour in the middle of the first story image, and where the intro story draws it.
struct MenusRgb {
  int r, g, b;
};
extern const MenusRgb kMenusStoryMark;
extern const int kMenusStoryMarkPoint[2];

// The pointer moved there and passes of 16 ms until the game has read it there (at most 50).
bool MenusPoint(FrameDriver& d, int x, int y);
// MenusPoint, then a click and one pass.
void MenusClick(FrameDriver& d, int x, int y);
// ESC held down for one pass (the screens poll it), then released.
void MenusHoldEscape(FrameDriver& d);
// Passes of 50 ms until the screen state is no longer a fade (at most 100).
bool MenusSettle(FrameDriver& d);
// The settings file with the language and the menu particles (all else as the defaults).
std::string MenusConfigBytes(bool english, bool particles = true);

// In the shop: with turret, the automatic machine gun bought and placed on concrete; then Start.
// True once the mission runs.
bool MenusStartMission(FrameDriver& d, bool turret);
// Passes of 50 ms until the mission is over and the result screen that follows is reached.
bool MenusWinMission(FrameDriver& d, int32_t resultState);
// ESC and "Yes" in the quit dialog: the mission given up, then its result screen.
bool MenusQuitMission(FrameDriver& d, int32_t resultState);
