// An operation written for both languages: its missions' briefings, offers, radio messages and waves
// by name; rendered into one ".op" file per language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SourceFile.h"

class CMapSource;

// The enemy types by their names (index = type), and which of them need water or fly.
extern const char* const kEnemyNames[24];
int FindEnemy(const std::string& name);
bool EnemyNeedsWater(int type);
bool EnemyFlies(int type);
// The turret, strike and object names of the shop (index = type).
extern const char* const kTurretNames[13];
extern const char* const kStrikeNames[4];
extern const char* const kObjectNames[4];

struct COpWave {
  int enemy;           // enemy type 0..23
  std::string region;  // region name of the operation's map
  float start, interval;
  uint32_t count;
  int line;
};

struct COpMessage {
  int portrait;  // 0 officer, 1 radio operator, 2 pilot, 3 engineer
  float x, y, start, duration;
  CSourceTexts text;
};

struct COpMission {
  CSourceTexts title, desc1, desc2;  // line 0 when the mission keeps the previous one's
  bool hasCash = false;
  int32_t cash = 0;
  bool hasBonus = false;
  int32_t bonus = 0;
  int sky = 0;
  std::vector<int> music;
  bool turrets[13] = {true, true, true, true, true, true, true, true, true, true, true, true, true};
  bool strikes[4] = {true, true, true, true};
  bool objects[4] = {true, true, true, true};
  std::vector<COpMessage> messages;
  std::vector<COpWave> waves;
  int line = 0;
};

class COpSource {
 public:
  // Reads an operation source; the texts are checked for every language it names.
  bool Parse(const std::string& text, const std::string& path, std::string* error);
  // The ".op" file of one language, Windows-1252, with the region names of map turned into indices.
  bool Render(const CMapSource& map, const std::string& language, std::string* bytes, std::string* error) const;

  std::string name;                                // file name without its ending: the ".op" is name + ".op"
  std::string mapName;                             // the map source the operation plays on
  std::vector<std::string> languages{"en", "de"};  // the languages it is written in
  std::vector<COpMission> missions;
  std::string path;
};
