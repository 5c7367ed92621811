// The text table: ids by language, byte for byte in Windows-1252, the empty text outside the table.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "BuildConfig.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"

namespace {

// The texts below are written as UTF-8 with the pilcrow for the line break, the way a reader types
// them; this turns them into the bytes the font prints. Any other non-ASCII letter fails the test.
std::string Cp1252(const std::string& utf8) {
  static const struct {
    const char* utf8;
    char byte;
  } kLetters[] = {{"\xC3\xA4", '\xE4'}, {"\xC3\xB6", '\xF6'}, {"\xC3\xBC", '\xFC'}, {"\xC3\x9F", '\xDF'},
                  {"\xC3\x84", '\xC4'}, {"\xC3\x96", '\xD6'}, {"\xC3\x9C", '\xDC'}, {"\xC2\xB6", '\xAE'}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    bool known = false;
    for (const auto& l : kLetters) {
      if (utf8.compare(i, 2, l.utf8) == 0) {
        out += l.byte;
        i += 2;
        known = true;
        break;
      }
    }
    if (!known) {
      ADD_FAILURE() << "letter without a Windows-1252 form in the expected text: " << utf8;
      return out;
    }
  }
  return out;
}

std::string Text(int id, uint8_t english) {
  gameConfig.english = english;
  return hud.GetText(id);
}

}  // namespace

// A sample of the table as it reads: short labels, umlauts of every kind, several lines, empty lines
// (two breaks in a row), typos and blanks at the edges, kept byte for byte.
TEST(HudText, IdsGiveTheirTextsInBothLanguages) {
  const struct {
    int id;
    const char* english;
    const char* german;
  } cases[] = {
      {0, "Really quit?", "Beenden?"},
      {24, "Quit", "Ende"},
      {27, "See how to play this game", "Kurze Spieleinführung"},
      {30, "Campagne", "Kampagne"},
      {32, "Challenges", "Challenges"},
      {38, "Go back to the main menu", "Zurück zum Hauptmenü"},
      {41, "Mission 3: 'Scavenger'¶It seems as if you are¶surrounded...",
       "Mission 3: 'Scavenger'¶Es scheint als wärest¶du umzingelt..."},
      {48, "Rescue: 'Crossroads'¶They're comming from everywhere!¶Can you aim good enough¶to kill enemies only?",
       "Rescue: 'Crossroads'¶Sie kommen von allen Seiten!¶Kannst du genau genug schießen,¶"
       "um nur Gegner zu erwischen?"},
      {57, "Send online", "Übertragen"},
      {61, "Sell turrets¶¶Sell your turrets¶simply by clicking¶on them. You'll be¶payed back¶the full price!",
       "Geschütz verkaufen¶¶Einfach auf ein¶Geschütz klicken, um es¶zu verkaufen.¶Du bekommst den¶"
       "vollen Kaufpreis¶zurück!"},
      {70, "Automatic:¶Shotgun¶¶Also controlled by AI,¶this turret fires¶multiple bullets at once.",
       "Automatisch:¶Shotgun¶¶Dieses Geschütz feuert¶mehrere Kugeln¶auf einmal ab.¶Äußerst effektiv!"},
      {79,
       "Small mine¶¶Explodes when an¶enemy comes close¶enough.¶Can be placed on¶on free ground¶OR on water near¶"
       "the coast only.¶¶RIGHT CLICK TO¶SELL ALL MINES!",
       "Kleine Mine¶¶Explodiert, sobald ein¶Gegner nah genug¶kommt.¶Kann auf dem Land¶oder nahe der Küste¶"
       "platziert werden.¶¶RECHTSKLICK UM¶ALLE ZU VERKAUFEN!"},
      {83, "Back", "Zurück"},
      {86, "Score:", "Punkte:"},
      {93, "Click 'Back' to return to the operation map...", "Drücken sie 'Zurück', um zur Karte zurückzukehren..."},
      {101, "Audio volume:", "Lautstärke:"},
      {107, "CG and multitexturing can only be¶en/disabled in the game's launcher!",
       "CG und Multitexturing können nur im¶Starter des Spiels an-/ausgeschaltet werden!"},
      {111, "Sorry, you didn't rank :-(", "Sorry, du hattest zu wenig Punkte!"},
      {115, "(go to Community / Highscores )", "(unter Community / Highscores )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Text(c.id, 1), Cp1252(c.english));
    EXPECT_EQ(Text(c.id, 0), Cp1252(c.german));
  }
  // The byte the font breaks lines at, not the pilcrow's own code.
  EXPECT_EQ(Text(61, 1).substr(12, 2), "\xAE\xAE");
}

// The web address is the build's setting, inserted where the sentence names it.
TEST(HudText, HighscoreSentenceNamesTheSiteSetting) {
  EXPECT_STRNE(BK3_HIGHSCORE_SITE, "");
  EXPECT_EQ(Text(114, 1), std::string("To see the whole list visit ") + BK3_HIGHSCORE_SITE + "!");
  EXPECT_EQ(Text(114, 0), std::string("Auf ") + BK3_HIGHSCORE_SITE + " gibts die ganze Liste!");
}

TEST(HudText, IdsOutsideTheTableGiveTheEmptyText) {
  for (int id : {-1, INT_MIN, 3, 20, 108, 116, 126, 127, 1000, INT_MAX}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Text(id, 1), "");
    EXPECT_EQ(Text(id, 0), "");
  }
}

// Over the whole table: exactly the listed ids have texts, and every byte is plain ASCII or one of the
// font's umlauts and the break byte (no UTF-8 sequences, no pilcrow 0xB6).
TEST(HudText, EveryTextIsWindows1252) {
  auto listed = [](int id) { return (id >= 0 && id <= 2) || (id >= 21 && id <= 107) || (id >= 109 && id <= 115); };
  int filled = 0;
  for (int id = 0; id < 127; ++id) {
    for (uint8_t english : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "id " << id << (english ? " English" : " German"));
      const std::string text = Text(id, english);
      EXPECT_EQ(!text.empty(), listed(id));
      for (unsigned char b : text)
        EXPECT_TRUE((b >= 0x20 && b < 0x7F) || std::strchr("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xAE", char(b)))
            << "byte " << int(b);
      filled += !text.empty();
    }
  }
  EXPECT_EQ(filled, 2 * 97);
}

// The language is read at each call; the texts stay where they are for the whole run.
TEST(HudText, LanguageIsChosenAtEachCall) {
  gameConfig.english = 1;
  const char* english = hud.GetText(86);
  gameConfig.english = 0;
  EXPECT_STREQ(hud.GetText(86), "Punkte:");
  gameConfig.english = 7;  // any value but 0 is English
  EXPECT_EQ(hud.GetText(86), english);
  EXPECT_STREQ(english, "Score:");
}
