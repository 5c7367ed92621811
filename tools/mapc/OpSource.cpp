// An operation written for both languages: its missions' briefings, offers, radio messages and waves
// by name; rendered into one ".op" file per language.
#include "OpSource.h"

#include <cmath>

#include "MapSource.h"

// Reads an operation from text and renders it as the game's file for one language. Parse goes
// through the lines in order, adding each mission's lines to the mission opened last, and stores
// enemies, offers, portraits and skies by their position in the name tables. Render writes those
// positions as numbers and looks up wave regions in the given map, which must be parsed by then.
// The order of the tables is therefore part of the file format: moving a name changes what is
// written.
const char* const kEnemyNames[24] = {"civilian", "solim",     "solir",      "solis",   "solib",  "solik",
                                     "jeep",     "tank",      "htank",      "spider",  "truck",  "truckn",
                                     "orgel",    "shielder",  "drone",      "plane",   "planek", "ljet",
                                     "hjet",     "speedboat", "battleship", "carrier", "heli",   "stank"};
// The position is the number in DISABLE_TUR, so flak is 4. The length 13 is repeated where Parse
// reads the offers and where Render writes them; a new name means changing all of these.
const char* const kTurretNames[13] = {"mg",          "minigun", "pulse",    "rocket",    "flak",    "flame",  "automg",
                                      "autominigun", "shotgun", "smartgun", "artillery", "cluster", "railgun"};
const char* const kStrikeNames[4] = {"acid", "napalm", "firewall", "shield"};
const char* const kObjectNames[4] = {"mine", "bigmine", "fakehq", "repairkit"};

// Gives the number that SPAWN lines carry: "tank" is 7. An unknown name gives -1, which Parse
// reports as a malformed spawn line.
int FindEnemy(const std::string& name) {
  for (int i = 0; i < 24; ++i)
    if (name == kEnemyNames[i]) return i;
  return -1;
}

// The numbers are positions in kEnemyNames: speedboat, battleship and carrier.
bool EnemyNeedsWater(int type) { return type == 19 || type == 20 || type == 21; }
// The drone, the planes and jets, and the heli. A type in neither test is treated as a ground
// troop by CheckOpSource, so a new boat or aircraft must be added here.
bool EnemyFlies(int type) { return type == 14 || type == 15 || type == 16 || type == 17 || type == 18 || type == 22; }

namespace {

// The position is the portrait number written in the MSG line.
const char* const kPortraits[4] = {"officer", "radio", "pilot", "engineer"};
const char* const kSkies[5] = {"clear", "rain", "snow", "fog", "night"};

// Reads an offer list: "all", "none" or names of the table; everything not named is not offered.
bool ReadOffers(const std::vector<std::string>& w, const char* const* names, int count, bool* offered,
                std::string* bad) {
  // Both words count only when they stand alone; in a longer list they are looked up as names and
  // refused.
  if (w.size() == 2 && (w[1] == "all" || w[1] == "none")) {
    for (int i = 0; i < count; ++i) offered[i] = w[1] == "all";
    return true;
  }
  // Cleared first, so a second list for the same mission replaces the earlier one instead of
  // adding to it.
  for (int i = 0; i < count; ++i) offered[i] = false;
  for (size_t k = 1; k < w.size(); ++k) {
    const int i = FindSourceName(names, count, w[k]);
    if (i < 0) {
      *bad = w[k];
      return false;
    }
    offered[i] = true;
  }
  // A line without names fails with bad left empty, which is how Parse tells a missing list from
  // an unknown name.
  return w.size() > 1;
}

}  // namespace

// Lines about the whole operation (missions, map, languages) are handled first and end in
// continue; whatever comes after the test for an open mission changes the last mission. What needs
// the whole text, such as the number of missions, is checked after the loop.
bool COpSource::Parse(const std::string& text, const std::string& sourcePath, std::string* error) {
  path = sourcePath;
  CSourceFile file;
  file.path = sourcePath;
  if (!file.Parse(text, nullptr, error)) return false;
  missions.clear();
  int declared = -1;
  for (const CSourceLine& line : file.lines) {
    const std::vector<std::string>& w = line.words;
    auto fail = [&](const std::string& message) {
      *error = file.Error(line, message);
      return false;
    };
    const bool textLine = w[0] == "title" || w[0] == "desc1" || w[0] == "desc2" || w[0] == "msg";
    if (!textLine && !line.texts.empty()) return fail("'" + w[0] + "' takes no texts");
    if (textLine) {
      // One text for each language, and below as many texts as languages: with en and de, a third
      // text in another language passes this loop but fails the count.
      for (const std::string& language : languages) {
        int n = 0;
        for (const CSourceText& t : line.texts) n += t.language == language;
        if (n != 1) return fail("'" + w[0] + "' needs one " + language + " text");
      }
      if (line.texts.size() != languages.size()) return fail("a text of a language the operation is not written in");
    }
    if (w[0] == "missions") {
      int32_t n;
      if (w.size() != 2 || !ReadSourceInt(w[1], &n) || n < 1 || n > 9) return fail("missions N (1 to 9)");
      declared = n;
      continue;
    }
    if (w[0] == "map") {
      if (w.size() != 2) return fail("map NAME");
      mapName = w[1];
      continue;
    }
    if (w[0] == "languages") {
      // Texts are checked against this list as they are read, so changing it later would leave
      // earlier missions checked against another one.
      if (!missions.empty()) return fail("the languages come before the first mission");
      languages.assign(w.begin() + 1, w.end());
      for (const std::string& l : languages)
        if (l != "en" && l != "de") return fail("the languages are en and de");
      if (languages.empty()) return fail("languages en [de]");
      continue;
    }
    if (w[0] == "mission") {
      int32_t k;
      // The numbers must run 0, 1, 2 without gaps, because Render writes a mission's place in the
      // list as its number.
      if (w.size() != 2 || !ReadSourceInt(w[1], &k) || k != int32_t(missions.size()))
        return fail("mission " + std::to_string(missions.size()) + " comes next");
      missions.emplace_back();
      missions.back().line = line.number;
      continue;
    }
    if (missions.empty()) return fail("'" + w[0] + "' belongs to a mission");
    // Taken anew for each line, since emplace_back may move the missions and leave an older
    // reference dangling.
    COpMission& m = missions.back();
    if (w[0] == "title" || w[0] == "desc1" || w[0] == "desc2") {
      if (w.size() != 1) return fail("the " + w[0] + " texts go on the lines below");
      CSourceTexts& t = w[0] == "title" ? m.title : w[0] == "desc1" ? m.desc1 : m.desc2;
      t.texts = line.texts;
      // The line number also marks the text as present: the check at the end and Render take 0 for
      // a text that was not written.
      t.line = line.number;
    } else if (w[0] == "cash" || w[0] == "bonus") {
      int32_t n;
      // Zero is allowed and differs from leaving the line out: "cash 0" still renders a CASHA
      // line, because hasCash decides and not the amount.
      if (w.size() != 2 || !ReadSourceInt(w[1], &n) || n < 0) return fail(w[0] + " N");
      (w[0] == "cash" ? m.hasCash : m.hasBonus) = true;
      (w[0] == "cash" ? m.cash : m.bonus) = n;
    } else if (w[0] == "sky") {
      if (w.size() != 2 || (m.sky = FindSourceName(kSkies, 5, w[1])) < 0) return fail("sky clear|rain|snow|fog|night");
    } else if (w[0] == "music") {
      const int n = w.size() == 2 ? FindSourceName(kMusicNames, 6, w[1]) : -1;
      if (n < 0) return fail("music story|game1|game2|game3|game4|title");
      // Music lines add up, whereas a second sky line replaces the first.
      m.music.push_back(n);
    } else if (w[0] == "turrets" || w[0] == "strikes" || w[0] == "objects") {
      std::string bad;
      const bool ok = w[0] == "turrets"   ? ReadOffers(w, kTurretNames, 13, m.turrets, &bad)
                      : w[0] == "strikes" ? ReadOffers(w, kStrikeNames, 4, m.strikes, &bad)
                                          : ReadOffers(w, kObjectNames, 4, m.objects, &bad);
      if (!ok) return fail(bad.empty() ? w[0] + " all|none|NAME..." : "unknown name '" + bad + "'");
    } else if (w[0] == "msg") {
      COpMessage msg;
      if (w.size() != 6 || (msg.portrait = FindSourceName(kPortraits, 4, w[1])) < 0 ||
          !ReadSourceNumber(w[2], &msg.x) || !ReadSourceNumber(w[3], &msg.y) || !ReadSourceNumber(w[4], &msg.start) ||
          !ReadSourceNumber(w[5], &msg.duration))
        return fail("msg officer|radio|pilot|engineer X Y START DURATION");
      if (msg.start < 0 || msg.duration <= 0) return fail("a message needs a start of 0 or more and a duration");
      msg.text.texts = line.texts;
      msg.text.line = line.number;
      m.messages.push_back(msg);
    } else if (w[0] == "spawn") {
      COpWave wave;
      float count;
      if (w.size() != 6 || (wave.enemy = FindEnemy(w[1])) < 0 || !ReadSourceNumber(w[3], &wave.start) ||
          !ReadSourceNumber(w[4], &wave.interval) || !ReadSourceNumber(w[5], &count))
        return fail("spawn ENEMY REGION START INTERVAL COUNT");
      // The count is read as a float so that a fraction can be refused: 2.5 differs from its floor
      // 2. An interval of 0 is accepted.
      if (wave.start < 0 || wave.interval < 0 || count < 1 || count != std::floor(count))
        return fail("a wave starts at 0 or later and holds whole enemies");
      // Kept as a name because the map is not at hand here; CheckOpSource and Render look it up.
      wave.region = w[2];
      wave.count = uint32_t(count);
      wave.line = line.number;
      m.waves.push_back(wave);
    } else {
      return fail("unknown keyword '" + w[0] + "'");
    }
  }
  // Still -1 when no missions line was read. As N is at least 1, passing this test also guarantees
  // that missions[0] below exists.
  if (declared < 0 || size_t(declared) != missions.size()) {
    *error = sourcePath + ": 'missions' must name the number of mission blocks";
    return false;
  }
  if (mapName.empty()) {
    *error = sourcePath + ": no map";
    return false;
  }
  // Only the first mission must have all of these; a later one may leave them out, and Render then
  // writes no line for them.
  if (!missions[0].hasCash || missions[0].title.line == 0 || missions[0].desc1.line == 0 ||
      missions[0].desc2.line == 0) {
    *error = sourcePath + ": mission 0 needs its cash, title, desc1 and desc2";
    return false;
  }
  name = SourceStem(sourcePath);
  return true;
}

// The file is built in a local string and handed over at the end, so bytes is untouched on
// failure.
bool COpSource::Render(const CMapSource& map, const std::string& language, std::string* bytes,
                       std::string* error) const {
  std::string out = "NUM_MISSIONS " + std::to_string(missions.size()) + "\n";
  for (size_t k = 0; k < missions.size(); ++k) {
    const COpMission& m = missions[k];
    out += "START_MISSION " + std::to_string(k) + "\n";
    // The map is named once, under mission 0, and serves the whole operation.
    if (k == 0) out += "TILES " + map.name + ".map\n";
    struct {
      const char* keyword;
      const CSourceTexts* texts;
      size_t max;
    } briefing[3] = {{"TITLE", &m.title, 126}, {"DESC1", &m.desc1, 126}, {"DESC2", &m.desc2, 254}};
    for (const auto& b : briefing) {
      if (b.texts->line == 0) continue;
      std::string text;
      if (!SourceTextBytes(path, *b.texts, language, false, b.max, &text, error)) return false;
      out += std::string(b.keyword) + " " + text + "\n";
    }
    if (m.hasCash) out += "CASHA " + std::to_string(m.cash) + "\n";
    if (m.hasBonus) out += "CASHB " + std::to_string(m.bonus) + "\n";
    out += "SKY " + std::to_string(m.sky) + "\n";
    for (int n : m.music) out += "MUSIC " + std::to_string(n) + "\n";
    // The file lists what is not on offer, the reverse of the source: a mission offering mg alone
    // gets DISABLE_TUR 1 to 12.
    for (int i = 0; i < 13; ++i)
      if (!m.turrets[i]) out += "DISABLE_TUR " + std::to_string(i) + "\n";
    for (int i = 0; i < 4; ++i)
      if (!m.strikes[i]) out += "DISABLE_STRIKE " + std::to_string(i) + "\n";
    for (int i = 0; i < 4; ++i)
      if (!m.objects[i]) out += "DISABLE_OBJECT " + std::to_string(i) + "\n";
    for (const COpMessage& msg : m.messages) {
      std::string text;
      if (!SourceTextBytes(path, msg.text, language, true, 254, &text, error)) return false;
      // The first line starts after the blank behind the duration: every further line starts with one too.
      for (size_t at = text.find('\256'); at != std::string::npos; at = text.find('\256', at + 2))
        text.insert(at + 1, " ");
      // The blanks were added after the first length check, so the limit is tested again: 253
      // bytes with two '\256' marks become 255 and fail.
      if (text.size() > 254) {
        *error = path + ":" + std::to_string(msg.text.line) + ": " + language + " text is longer than 254 bytes";
        return false;
      }
      out += "MSG " + std::to_string(msg.portrait) + " " + FormatSourceNumber(msg.x) + " " + FormatSourceNumber(msg.y) +
             " " + FormatSourceNumber(msg.start) + " " + FormatSourceNumber(msg.duration) + " " + text + "\n";
    }
    for (const COpWave& wave : m.waves) {
      // The slot number belongs to this map, so passing another map than the one named by mapName
      // would send waves to other regions or fail here.
      const int region = map.RegionIndex(wave.region);
      if (region < 0) {
        *error = path + ":" + std::to_string(wave.line) + ": map " + map.name + " has no region '" + wave.region + "'";
        return false;
      }
      // A tank wave from the region in slot 2 starts with "SPAWN 7 2", followed by start, interval
      // and count.
      out += "SPAWN " + std::to_string(wave.enemy) + " " + std::to_string(region) + " " +
             FormatSourceNumber(wave.start) + " " + FormatSourceNumber(wave.interval) + " " +
             std::to_string(wave.count) + "\n";
    }
  }
  *bytes = out;
  return true;
}
