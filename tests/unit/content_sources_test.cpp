// The content compiler: Windows-1252 texts, map sources compiled as the editor saves them and read
// back by the game, the checks over ways and water, and operation, story and index files in the form
// the game's readers take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content.h"
#include "ContentCheck.h"
#include "Cp1252.h"
#include "GameWorld.h"
#include "IndexSource.h"
#include "MapCompile.h"
#include "MapSource.h"
#include "OpSource.h"
#include "StorySource.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "world/Campaign.h"
#include "world/Mission.h"
#include "world/ObjectManager.h"

namespace {

// A grass map with the given rows replaced (row number, 32 letters) and the lines after the grid.
std::string MapText(const std::vector<std::pair<int, std::string>>& rows, const std::string& rest) {
  std::vector<std::string> grid(32, std::string(32, '.'));
  // Row numbers have to lie in 0 to 31, as the index is not checked. The row text goes in as it
  // is, so a test can pass one that is too short or has a bad letter.
  for (const auto& r : rows) grid[size_t(r.first)] = r.second;
  std::string text = "# a test map\ngrid\n";
  for (const std::string& row : grid) text += row + "\n";
  return text + "end\n" + rest;
}

// A road from the west edge to the HQ with pads beside it, a lake south of the HQ.
std::string LakeMap() {
  // The regions are numbered in the order written here: west 0, bend 1, gate 2, bay 3, pier 4.
  // Other tests expect these numbers in links and SPAWN lines, so new regions belong at the end.
  // Bay and pier lie wholly inside the lake (columns 10 to 21, rows 20 to 23), which is what lets
  // boats use them; the land way is west, bend, gate.
  return MapText({{15, "-------------=.................."},
                  {16, "............#|#................."},
                  {17, "............#|#cc..............."},
                  {18, ".............=-cc..............."},
                  {20, "..........~~~~~~~~~~~~.........."},
                  {21, "..........~~~~~~~~~~~~.........."},
                  {22, "..........~~~~~~~~~~~~.........."},
                  {23, "..........~~~~~~~~~~~~.........."}},
                 "hq 16 18\nobj barrel 10.5 14.5\nobj tree 5.5 26.5\n"
                 "region west 0.2 14.5 2 16.5\nregion bend 12.5 14.5 14.5 16.5\nregion gate 12.5 17.5 14.5 19.5\n"
                 "region bay 11 22 13 24\nregion pier 16 20 18 21.5\n"
                 "link west bend\nlink bend gate\nlink bay pier\n");
}

// The map takes its name from the path, here "Lake", since the text holds none. EXPECT is used
// because gtest's ASSERT macros return without a value and so don't compile in a function that
// returns one; after a failed parse the test therefore runs on with whatever the map then holds.
CMapSource ParsedMap(const std::string& text, const std::string& path = "maps/Lake.bkmap") {
  CMapSource map;
  std::string error;
  EXPECT_TRUE(map.Parse(text, path, &error)) << error;
  return map;
}

// Parsing needs no map: region names in the spawn lines are looked up later, when the operation is
// checked or rendered against a CMapSource.
COpSource ParsedOp(const std::string& text, const std::string& path = "campaign/Op09.bkop") {
  COpSource op;
  std::string error;
  EXPECT_TRUE(op.Parse(text, path, &error)) << error;
  return op;
}

// Mission 0 sets each kind of value once, while mission 1 leaves out the descriptions, cash, sky
// and music. The second block thus shows what the game's reader gets for lines that are not there.
const char kTwoMissionOp[] =
    "missions 2\nmap Lake\n"
    "mission 0\n"
    "title\n  en Lake: dawn\n  de See: Morgengrauen\n"
    "desc1\n  en Hold the gate.\n  de Haltet das Tor.\n"
    "desc2\n  en Boats come from the bay.\n  de Boote kommen aus der Bucht.\n"
    "cash 150\nbonus 40\nsky rain\nmusic game2\nturrets mg automg\nstrikes acid\nobjects none\n"
    "msg radio 180 590 20 600\n  en Maro: Boats!|Two of them.\n  de Maro: Boote!|Zwei Stück.\n"
    "spawn solim west 100 50 4\nspawn speedboat bay 300 200 2\n"
    "mission 1\n"
    "title\n  en Lake: noon\n  de See: Mittag\n"
    "turrets all\nstrikes all\nobjects mine\n"
    "spawn plane west 0 100 1\n";

}  // namespace

TEST(ContentText, Cp1252BytesOfTheSources) {
  struct Case {
    const char* utf8;
    const char* bytes;  // null: refused
  };
  // The first literal is split because a hex escape takes in as many hex digits as follow, so the
  // "c" of "ck" would join \xbc. The octal escapes of the expected bytes stop after three digits
  // and need no split. The euro sign U+20AC becomes the single byte \200, so the result is mapped
  // by the code page and not by cutting off high bits.
  const Case cases[] = {
      {"Zur\xc3\xbc"
       "ck",
       "Zur\374ck"},
      {"\xc3\x84 \xc3\x96 \xc3\x9c \xc3\xa4 \xc3\xb6 \xc3\xbc \xc3\x9f", "\304 \326 \334 \344 \366 \374 \337"},
      {"caf\xc3\xa9 5 \xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d \xe2\x80\x93", "caf\351 5 \200 \223q\224 \226"},
      {"\xc3", nullptr},          // cut off
      {"\xc0\xaf", nullptr},      // overlong slash
      {"\xe4\xb8\xad", nullptr},  // outside the code page
      {"tab\there", nullptr},     // control character
      {"\xc2\x85", nullptr},      // a C1 control, not the ellipsis
  };
  for (const Case& c : cases) {
    std::string out, error;
    const bool ok = Utf8ToCp1252(c.utf8, &out, &error);
    // A null bytes pointer must be tested before the comparison, as it marks input that has to be
    // refused; such input must also leave a message behind.
    if (c.bytes) {
      EXPECT_TRUE(ok) << c.utf8 << ": " << error;
      EXPECT_EQ(out, c.bytes) << c.utf8;
    } else {
      EXPECT_FALSE(ok) << c.utf8;
      EXPECT_FALSE(error.empty());
    }
  }
}

// A "|" in the source becomes the byte \256 (0xAE), which is also the code page's byte for the
// registered sign. A text holding that sign itself would turn into a line break, so it is refused.
TEST(ContentText, LineBreaksLengthsAndMissingLanguages) {
  CSourceTexts t;
  t.line = 7;
  // \xc2\xae is the registered sign in UTF-8 and would encode to the same byte as the break in the
  // English text.
  t.texts = {{"en", "One|two"}, {"de", "Eins \xc2\xae zwei"}};
  std::string bytes, error;
  ASSERT_TRUE(SourceTextBytes("f.bkop", t, "en", true, 254, &bytes, &error)) << error;
  EXPECT_EQ(bytes, "One\256two");
  EXPECT_FALSE(SourceTextBytes("f.bkop", t, "en", false, 254, &bytes, &error));  // no breaks in titles
  EXPECT_FALSE(SourceTextBytes("f.bkop", t, "de", true, 254, &bytes, &error));   // the break byte written as text
  // The 7 comes from t.line, so the error points at the place in the source file where the text
  // was written.
  EXPECT_NE(error.find("f.bkop:7:"), std::string::npos) << error;
  // "One", the break byte and "two" make 7 bytes. The limit is inclusive: 7 passes and 6 fails.
  EXPECT_TRUE(SourceTextBytes("f.bkop", t, "en", true, 7, &bytes, &error));
  EXPECT_FALSE(SourceTextBytes("f.bkop", t, "en", true, 6, &bytes, &error));
  // This removes the German entry, so the next call has no text for the language it asks for.
  t.texts.pop_back();
  EXPECT_FALSE(SourceTextBytes("f.bkop", t, "de", true, 254, &bytes, &error));
  EXPECT_NE(error.find("no de text"), std::string::npos) << error;
}

TEST(ContentMap, BrokenSourcesNameTheirLine) {
  struct Case {
    std::string text;
    const char* message;
  };
  const std::string region = "hq 16 16\nregion a 1 1 3 3\n";
  std::string shortGrid = MapText({}, "");
  // 33 characters are one row of 32 letters and its newline. Counting back from "end" removes the
  // last row whole, so the remaining rows are still well formed and just their number is wrong.
  shortGrid.erase(shortGrid.find("end\n") - 33, 33);  // one row less
  // Several cases sit right on a limit. Region b ends at 33 on a map 32 tiles wide, or has equal
  // left and right edges of 5. In the long link line the first a is the region the link starts
  // from, so five targets follow where four are allowed. In the last case a second grid is opened
  // and not closed.
  const Case cases[] = {
      {MapText({{4, std::string(31, '.')}}, ""), ":7: grid row 4 needs 32 letters"},
      {MapText({{0, "Q" + std::string(31, '.')}}, ""), "unknown letter 'Q'"},
      {shortGrid, "the grid needs 32 rows"},
      {"region a 1 1 3 3\n", "the map has no grid"},
      {MapText({}, region + "region a 4 4 5 5\n"), ":38: region 'a' is written twice"},
      {MapText({}, region + "region b 30 30 33 31\n"), "reaches off the map"},
      {MapText({}, region + "region b 5 5 5 6\n"), "right of and below"},
      {MapText({}, region + "link a nowhere\n"), "no region 'nowhere'"},
      {MapText({}, region + "link a a a a a a\n"), "more than four links"},
      {MapText({}, "obj castle 3 3\n"), "unknown object 'castle'"},
      {MapText({}, "hq 40 3\n"), "off the map"},
      {MapText({}, "tiles 3\n"), "unknown keyword 'tiles'"},
      {MapText({}, "grid\n"), "no line \"end\""},
  };
  for (const Case& c : cases) {
    // A new map for each case keeps anything read from one broken text out of the next.
    CMapSource map;
    std::string error;
    EXPECT_FALSE(map.Parse(c.text, "maps/Bad.bkmap", &error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
}

// The map the compiler writes is the editor's compile of the grid, and the game reads it whole.
TEST(ContentMap, CompiledAsTheEditorSavesAndTheGameReads) {
  const CMapSource map = ParsedMap(LakeMap());
  EXPECT_EQ(map.name, "Lake");
  const std::vector<unsigned char> bytes = map.Compile();
  // The three objects are the hq, the barrel and the tree. The five regions don't change the size,
  // so a map without objects has the same length whatever regions it names.
  ASSERT_EQ(bytes.size(), kEmptyMapFileBytes + 3 * kMapObjectBytes);
  EXPECT_EQ(map.Compile(), bytes);  // the same every time

  // The tiles are the editor's compile of the painted grid, the road's east-west piece turned once.
  std::vector<CMapTile> tiles(1024);
  // This repeats the painting by hand: first the type of the cell, then its turns. All 1024 cells
  // must be set before CompileMapOn, because a cell's final piece depends on its neighbours, as
  // with the grass next to the lake.
  for (int i = 0; i < 1024; ++i) {
    SetTileCell(&tiles[i], map.types[i]);
    RotateTileCell(&tiles[i], map.turns[i]);
  }
  CompileMapOn(tiles.data(), 32, 32);
  for (int i = 0; i < 1024; ++i) {
    // The tile records stand at the start of the file, row by row, so tile i begins at i *
    // kMapTileBytes.
    const CMapTile stored = GetMapTile(bytes.data() + i * kMapTileBytes);
    ASSERT_EQ(stored.type, tiles[i].type) << "tile " << i;
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(stored.tex[k] == tiles[i].tex[k]) << "tile " << i;
  }
  // Row 19, column 12 lies directly above the lake's first row and was painted as plain grass.
  EXPECT_NE(tiles[19 * 32 + 12].type, 160u);  // the grass by the lake took a shore piece
  // Row 15, column 3 is one of the "-" letters of the road from the west edge.
  EXPECT_EQ(TileCellTurns(tiles[15 * 32 + 3]), 1);

  GameWorld world("content-map-read");
  // The compiled bytes go through a real file, so what follows tests the game's own loader and not
  // the helper functions of the compiler.
  WriteFileBytes("Lake.map", std::string(bytes.begin(), bytes.end()));
  char file[] = "Lake.map";
  ASSERT_TRUE(campaign.tileMap.LoadMap(file, nullptr));
  ASSERT_EQ(objectManager.hqList.size(), 1u);
  // Sources count in tiles and the game in pixels, 64 to a tile: 16 * 64 = 1024 and 18 * 64 =
  // 1152.
  EXPECT_TRUE(objectManager.hqList[0].pos == CVector2(1024, 1152));
  EXPECT_EQ(objectManager.hqList[0].health, 100.0f);
  ASSERT_EQ(objectManager.props32.size(), 1u);
  EXPECT_EQ(objectManager.props32[0].type, 5u);  // the barrel
  ASSERT_EQ(objectManager.props64.size(), 1u);
  // Cell 16 * 32 + 12 holds the first "#" of row 16, a pad beside the road.
  EXPECT_EQ(campaign.tileMap.type[16 * 32 + 12], 112u);
  const CRegion& west = campaign.tileMap.regions[0];
  // The comparison can be exact because multiplying a float by 64 changes just its exponent and
  // rounds nothing.
  EXPECT_TRUE(west.topLeft == CVector2(0.2f * 64, 14.5f * 64));
  // Links hold region numbers: west leads to bend, which is region 1. A link slot that is not used
  // holds -1, which differs from the -2 of a region slot that is not used.
  EXPECT_EQ(west.links[0], 1);
  EXPECT_EQ(west.links[1], -1);
  EXPECT_EQ(campaign.tileMap.regions[2].links[0], -1);  // the gate ends the way
  // Bay is region 3 and leads to pier, region 4.
  EXPECT_EQ(campaign.tileMap.regions[3].links[0], 4);
  EXPECT_EQ(campaign.tileMap.regions[5].links[0], -2);  // slots after the last region are free
}

// Each case changes one thing about a map and wave list that pass, then looks for the problem this
// must raise. The cases that expect none guard against checks that are too strict.
TEST(ContentCheck, WaysEndAtHqsBoatsStayOnWater) {
  const std::string good = LakeMap();
  struct Case {
    const char* name;
    std::string map;
    std::string waves;
    const char* problem;  // null: none
  };
  // The two cases with region far use the same map: a speedboat may not stop there while a
  // battleship may, so the check goes by the sight of the enemy type. A second hq changes the rule
  // for the end of a way: gate is a good end with one HQ, but with two the way has to lead on.
  // That HQ at 26, 8 is reported in pixels, 26 * 64 = 1664 and 8 * 64 = 512.
  const Case cases[] = {
      {"good", good, "spawn solim west 0 10 3\nspawn speedboat bay 0 10 1\nspawn heli west 0 10 1\n", nullptr},
      {"a loop that never nears the HQ",
       good + "region loop1 25 25 27 27\nregion loop2 28 25 30 27\nlink loop1 loop2\n"
              "link loop2 loop1\n",
       "spawn solim west 0 10 3\n", "region loop1 leads to no HQ"},
      {"a dead end far from the HQ", good + "region field 25 25 27 27\n", "spawn solim west 0 10 3\n",
       "region field ends the way away from every HQ"},
      {"boats on the road", good, "spawn battleship west 0 10 1\n", "needs water, region west"},
      {"the boats' way runs ashore", good + "link pier gate\n", "spawn speedboat bay 0 10 1\n",
       "needs water, region gate"},
      {"troops through the lake", good, "spawn solim bay 0 10 1\n", "walks on land, region bay"},
      {"no HQ", MapText({}, "region a 1 1 3 3\n"), "spawn solim a 0 10 1\n", "no HQ"},
      {"no such region", good, "spawn tank north 0 10 1\n", "the map has no such region"},
      {"no waves", good, "", "no waves"},
      {"a helicopter that would hover at its spawn", good + "region pad 25 25 27 27\n", "spawn heli pad 0 10 1\n",
       "the region has no link to walk on"},
      {"a dead end whose far side is out of sight", good + "region porch 17 16 21 20\n", "spawn solim west 0 10 1\n",
       "region porch ends the way away from every HQ"},
      {"a speedboat stopping out of its sight", good + "region far 20 22 21.8 23.8\nlink bay far\n",
       "spawn speedboat bay 0 10 1\n", "stops at region far out of sight of every HQ"},
      {"a battleship sees further", good + "region far 20 22 21.8 23.8\nlink bay far\n",
       "spawn battleship bay 0 10 1\n", nullptr},
      {"a way ending at one of two HQs", good + "hq 26 8\n", "spawn solim west 0 10 1\n",
       "region gate ends the way: with several HQs it must lead on"},
      {"a second HQ no way leads to", good + "hq 26 8\n", "spawn solim west 0 10 1\n",
       "region west leads to no way to the HQ at 1664, 512"},
  };
  for (const Case& c : cases) {
    const CMapSource map = ParsedMap(c.map);
    // The briefing and cash are filled in so that the text parses. ParsedOp expects success, so
    // each problem has to come from the checks below and not from the parser.
    const COpSource op = ParsedOp(
        "missions 1\nmap Lake\nmission 0\ntitle\n en T\n de T\ndesc1\n en a\n de a\ndesc2\n en b\n de b\ncash 50\n" +
        c.waves);
    std::vector<std::string> problems;
    // Both checks add to the same list, the first for the map alone and the second for the waves
    // on that map.
    CheckMapSource(map, &problems);
    CheckOpSource(op, map, &problems);
    if (!c.problem) {
      // The message picks the first problem only if there is one, since problems[0] on an empty
      // list would be out of range.
      EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
      continue;
    }
    bool found = false;
    // One match is enough: a single change may raise other problems too, and these don't fail the
    // case.
    for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": " << (problems.empty() ? "no problem" : problems[0]);
  }
}

// Rendering is tested twice: against the exact text, and by giving that text to the game's own
// reader. The second part finds lines that look right but that the reader would refuse.
TEST(ContentOp, RendersTheFormatTheGameReads) {
  const CMapSource map = ParsedMap(LakeMap());
  const COpSource op = ParsedOp(kTwoMissionOp);
  std::string en, de, error;
  ASSERT_TRUE(op.Render(map, "en", &en, &error)) << error;
  ASSERT_TRUE(op.Render(map, "de", &de, &error)) << error;
  // The source names what is allowed and the game's format lists what is not. Two turrets out of
  // numbers 0 to 12 leave eleven DISABLE_TUR lines, one strike out of four leaves three, and
  // "objects none" disables all four. Region names become numbers, west 0 and bay 3. In a radio
  // message the break byte is followed by a space.
  EXPECT_EQ(en.substr(0, en.find("START_MISSION 1")),
            "NUM_MISSIONS 2\nSTART_MISSION 0\nTILES Lake.map\nTITLE Lake: dawn\nDESC1 Hold the gate.\n"
            "DESC2 Boats come from the bay.\nCASHA 150\nCASHB 40\nSKY 1\nMUSIC 2\n"
            "DISABLE_TUR 1\nDISABLE_TUR 2\nDISABLE_TUR 3\nDISABLE_TUR 4\nDISABLE_TUR 5\nDISABLE_TUR 7\n"
            "DISABLE_TUR 8\nDISABLE_TUR 9\nDISABLE_TUR 10\nDISABLE_TUR 11\nDISABLE_TUR 12\n"
            "DISABLE_STRIKE 1\nDISABLE_STRIKE 2\nDISABLE_STRIKE 3\n"
            "DISABLE_OBJECT 0\nDISABLE_OBJECT 1\nDISABLE_OBJECT 2\nDISABLE_OBJECT 3\n"
            "MSG 1 180 590 20 600 Maro: Boats!\256 Two of them.\nSPAWN 1 0 100 50 4\nSPAWN 19 3 300 200 2\n");
  EXPECT_NE(de.find("DESC2 Boote kommen aus der Bucht.\n"), std::string::npos);
  EXPECT_NE(de.find("Zwei St\374ck."), std::string::npos);

  // The game's reader takes every block whole: nothing refused, the parse not stopped.
  for (const std::string* text : {&en, &de}) {
    COperationBlock b0, b1;
    // The third argument picks the mission. Each block is read from the whole file, which is why
    // both report the mission count of 2.
    ASSERT_TRUE(ReadOperationBlock(text->data(), unsigned(text->size()), 0, b0));
    ASSERT_TRUE(ReadOperationBlock(text->data(), unsigned(text->size()), 1, b1));
    for (const COperationBlock* b : {&b0, &b1}) {
      EXPECT_TRUE(b->refused.empty());
      EXPECT_FALSE(b->stoppedAtBadNumber);
      EXPECT_EQ(b->numMissions, 2u);
    }
    EXPECT_TRUE(b0.hasMap);
    EXPECT_STREQ(b0.mapFile, "Lake.map");
    EXPECT_EQ(b0.cashA, 150);
    EXPECT_EQ(b0.sky, 1);
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(b0.waves.size(), 2u);
    EXPECT_EQ(b0.waves[1].enemyType, 19u);
    EXPECT_EQ(b0.waves[1].region, 3);
    // Both waves count: 4 solim and 2 speedboats make 6.
    EXPECT_EQ(b0.countedEnemies, 6u);
    ASSERT_EQ(b0.messages.size(), 1u);
    EXPECT_EQ(b0.messages[0].portrait, 1);
    // The map line is written in mission 0 only, so a later block without one reports no map.
    EXPECT_FALSE(b1.hasMap);
    EXPECT_FALSE(b1.hasCashA);  // the cash the player has carries on
    EXPECT_EQ(b1.sky, 0);
    // "turrets all" writes no DISABLE_TUR line, and so no flag from mission 0 may carry over into
    // this block.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(b1.turretDisabled[i], 0);
    // "objects mine" leaves object 0 allowed and disables the others, of which number 1 is looked
    // at here.
    EXPECT_EQ(b1.objectDisabled[0], 0);
    EXPECT_EQ(b1.objectDisabled[1], 1);
  }
}

// Each text is broken in one place, and the message must name the form the line should have or the
// piece that is absent.
TEST(ContentOp, BrokenSourcesAreRefused) {
  struct Case {
    std::string text;
    const char* message;
  };
  const std::string head = "missions 1\nmap Lake\nmission 0\n";
  const std::string briefing = "title\n en T\n de T\ndesc1\n en a\n de a\ndesc2\n en b\n de b\ncash 50\n";
  // A language may be neither absent nor given twice, hence the two cases with the same message.
  // Cash is demanded of mission 0, as no earlier mission could have left any; mission 1 of
  // kTwoMissionOp parses without it. In the case with "missions 2" just one block follows, so the
  // count does not match.
  const Case cases[] = {
      {head + briefing + "spawn dragon west 0 10 1\n", "spawn ENEMY REGION"},
      {head + "title\n en T\n", "needs one de text"},
      {head + "title\n en T\n de T\n de U\n", "needs one de text"},
      {"missions 1\nmap Lake\nmission 1\n", "mission 0 comes next"},
      {"missions 2\nmap Lake\nmission 0\n" + briefing, "number of mission blocks"},
      {head + briefing + "turrets mg laser\n", "unknown name 'laser'"},
      {head + briefing + "msg general 180 590 0 100\n en a\n de b\n", "msg officer|radio"},
      {head + briefing + "spawn solim west 0 10 2.5\n", "whole enemies"},
      {head + "title\n en T\n de T\n", "mission 0 needs its cash"},
      {"missions 1\nmission 0\n" + briefing, "no map"},
      {head + briefing + "sky hail\n", "sky clear|rain"},
  };
  for (const Case& c : cases) {
    COpSource op;
    std::string error;
    EXPECT_FALSE(op.Parse(c.text, "campaign/Bad.bkop", &error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
  }
  // A region the map lacks is found when the file is rendered for its map.
  const CMapSource map = ParsedMap(LakeMap());
  // ParsedOp itself expects success, which shows that the parser lets the unknown region through.
  const COpSource op = ParsedOp(head + briefing + "spawn solim harbour 0 10 1\n");
  std::string bytes, error;
  EXPECT_FALSE(op.Render(map, "en", &bytes, &error));
  EXPECT_NE(error.find("no region 'harbour'"), std::string::npos) << error;
}

// Both kinds of file are parsed, rendered for one language and compared with the exact lines. The
// index is then also read back by the game's reader.
TEST(ContentIndex, StoriesAndIndexInTheGameForm) {
  CStorySource story;
  std::string error;
  ASSERT_TRUE(
      story.Parse("music story\nimg 0 200 256 90 512 256 Isles.jpg\n"
                  "text 10 120.5 512 380 30 centre\n  en The isles.\n  de Die Inseln, im Fr\xc3\xbchjahr.\n",
                  "campaign/Intro.bksty", &error))
      << error;
  std::string de;
  ASSERT_TRUE(story.Render("de", &de, &error)) << error;
  EXPECT_EQ(
      de,
      "MUSIC 0\nADD_IMG 0 200 256 90 512 256 Isles.jpg\nADD_TEXT 10 120.5 512 380 30 1 Die Inseln, im Fr\374hjahr.\n");
  // The length is the latest end of all entries: the picture stays until 200, the text just until
  // 120.5.
  EXPECT_EQ(story.Length(), 200.0f);
  // The first two numbers are start and end, and 10 to 5 runs backwards. This parse reuses the
  // story object, so it has to come after the checks on its contents.
  EXPECT_FALSE(story.Parse("text 10 5 0 0 30 left\n en a\n de b\n", "s.bksty", &error));  // ends before its start

  CIndexSource index;
  ASSERT_TRUE(index.Parse("story Intro 95 610\n en Prologue\n de Prolog\noperation Op01 60.5 580\n en One\n de Eins\n",
                          "campaign/CampagneInfo.bkidx", &error))
      << error;
  std::string en;
  ASSERT_TRUE(index.Render("en", &en, &error)) << error;
  // The source gives bare names, and rendering adds .sty for stories and .op for operations.
  EXPECT_EQ(en, "ADD_STORY Intro.sty 95 610 Prologue\nADD_MISSION Op01.op 60.5 580 One\n");
  std::vector<CCampaignEntry> entries;
  ReadCampaignIndex(en.data(), unsigned(en.size()), entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].isStory, 1);
  EXPECT_STREQ(entries[1].file, "Op01.op");
  // 60.5 has an exact binary form, so plain equality works here.
  EXPECT_EQ(entries[1].x, 60.5f);
  // The reader keeps the space that separates the caption from the number before it.
  EXPECT_STREQ(entries[1].text, " One");
  EXPECT_FALSE(index.Parse("operation Op01 60 740\n en a\n de b\n", "i.bkidx", &error));  // under the caption line
}

// Texts measured with a font whose every glyph is its size wide (the advance being 1.2 sizes).
TEST(ContentText, TextsThatRunOffTheScreenOrTheirFrame) {
  CTextWidths widths;
  // With the trim of each glyph at zero the widths can be worked out by hand: "abc" at size 10 is
  // 3 * 10 * 1.2 = 36.
  for (auto& t : widths.trim) t[0] = t[1] = 0.0f;
  EXPECT_FLOAT_EQ(widths.Width("abc", 10), 36.0f);
  CContent content;
  std::string error;
  // The English texts just fit, the German ones are a glyph too long (or a radio line too many).
  const std::string head = "missions 1\nmap Lake\nmission 0\ndesc1\n en a\n de a\ndesc2\n en b\n de b\ncash 50\n";
  COpSource op;
  ASSERT_TRUE(op.Parse(head + "title\n en " + std::string(21, 'T') + "\n de " + std::string(22, 'T') + "\n" +
                           "msg radio 180 590 0 100\n en 1|2|3|4|5\n de 1|2|3|4|5|6\n"
                           "msg radio 180 590 0 100\n en " +
                           std::string(21, 'm') + "\n de " + std::string(22, 'm') + "\n",
                       "campaign/Op09.bkop", &error))
      << error;
  content.operations.push_back(op);
  ASSERT_TRUE(content.index.Parse(
      "operation Op09 100 100\n en " + std::string(17, 'c') + "\n de " + std::string(18, 'c') + "\n",
      "campaign/CampagneInfo.bkidx", &error))
      << error;
  CStorySource story;
  // At size 10 a glyph advances 12 pixels. Centred on x 20, "ab" is 24 wide and starts at 8, while
  // "abcd" is 48 wide and starts at -4. From x 1004 to the right, "a" ends at 1016 and "ab" at
  // 1028, past the right edge.
  ASSERT_TRUE(story.Parse("text 0 10 20 300 10 centre\n en ab\n de abcd\ntext 0 10 1004 300 10 left\n en a\n de ab\n",
                          "campaign/S.bksty", &error))
      << error;
  content.stories.push_back(story);
  std::vector<std::string> problems;
  CheckTextFit(content, widths, &problems);
  const char* expected[] = {"Op09.bkop:11: de text \"TTTTTTTTTTTTTTTTTTTTTT\" runs 19 pixels too far",
                            "Op09.bkop:14: de text has more than 5 lines",
                            "Op09.bkop:17: de text \"mmmmmmmmmmmmmmmmmmmmmm\" runs 14 pixels too far",
                            "CampagneInfo.bkidx:1: de text \"cccccccccccccccccc\" runs 26 pixels too far",
                            "S.bksty:1: de text runs off the screen",
                            "S.bksty:4: de text runs off the screen"};
  for (const char* e : expected) {
    bool found = false;
    for (const std::string& p : problems) found = found || p.find(e) != std::string::npos;
    EXPECT_TRUE(found) << e;
  }
  // Together with the search above, the count shows that nothing else is reported, so texts that
  // just fit stay silent.
  EXPECT_EQ(problems.size(), 6u);
  for (const std::string& p : problems) EXPECT_EQ(p.find(" en text"), std::string::npos) << p;
}
