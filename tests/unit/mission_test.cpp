// The mission: operation files block by block, their refusals, and the damage that HQs and Fake HQs take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "GameWorld.h"
#include "app/GameAssets.h"
#include "hud/Hud.h"
#include "mission_fixtures.h"
#include "world/Campaign.h"
#include "world/EffectManager.h"
#include "world/ObjectManager.h"
#include "world/SpawnList.h"
#include "world/StrikeManager.h"

namespace {

// Feeds small operation texts to LoadOperation and compares what they leave in the mission, the
// campaign, the HUD messages, the weather, the sounds and the spawn list. A replaceable map loader
// stands between the text and the tile map, so most loads need no map file. The later tests fill
// the HQ list by hand and call DamageBuildingAt to follow health, HQ counts and the end of the
// mission. Nearly all of this state is global, so it has to be reset between table rows. These two
// variables are the map loader's record and its switch.
std::vector<std::string> g_mapsLoaded;
bool g_mapLoads = true;

// Stands in for the tile map's reader: notes the file and puts two HQs and a Fake HQ on the map.
bool RecordingMapLoader(const char* file, const char*) {
  // Noted before the refusal below, so a test can see that the map was asked for even when the
  // load fails.
  g_mapsLoaded.push_back(file);
  if (!g_mapLoads) return false;
  // Two real HQs and one Fake HQ: a count of intact HQs that took in the Fake HQ would give 3
  // instead of 2.
  objectManager.hqList = {Building(0, 300, 300, 100), Building(0, 900, 900, 100), Building(15, 600, 600, 50)};
  return true;
}

class MissionOperation : public ::testing::Test {
 protected:
  // The real loader is saved in the initializer list, before the body replaces it; saving it later
  // would store the replacement.
  MissionOperation() : world("mission-operation"), realLoader(operationMapLoader) {
    g_mapsLoaded.clear();
    g_mapLoads = true;
    operationMapLoader = RecordingMapLoader;
  }
  // The loader is a global, so without this step later tests in the same program would still get
  // the recording one.
  ~MissionOperation() override { operationMapLoader = realLoader; }

  // Writes the file to disk and loads the mission from it.
  bool Load(const std::string& text, uint32_t index) {
    // A null pack makes LoadOperation read from disk, which is why the text is written there
    // first.
    WriteFileBytes("test.op", text);
    return campaign.mission.LoadOperation(index, "test.op", nullptr);
  }

  GameWorld world;
  OperationMapLoader realLoader;
  // Refers to the global mission, so a reset of the globals also changes what m shows.
  CMission& m = campaign.mission;
};

// Mission 0 has two counted waves of 10, so each enemy is worth 100 / 20 = 5 percent; mission 1
// has one wave of 4, worth 25 each. The lone \r\n and the byte \256 check that texts pass through
// unchanged.
const char kTwoMissions[] =
    "NUM_MISSIONS 2\n"
    "START_MISSION 0\n"
    "TILES map0.map\n"
    "TITLE First one\n"
    "DESC1 Hold the line\n"
    "DESC2 Two waves\r\n"
    "CASHA 1000\n"
    "CASHB 200\n"
    "SKY 1\n"
    "MUSIC 2\n"
    "DISABLE_TUR 3\n"
    "DISABLE_STRIKE 1\n"
    "DISABLE_OBJECT 2\n"
    "MSG 1 100 200 50 300 Hello \256 there\n"
    "SPAWN 5 3 100 20 10\n"
    "SPAWN 2 -1 0 5 10\n"
    "START_MISSION 1\n"
    "TILES other.map\n"
    "TITLE Second\n"
    "SPAWN 7 4 0 1 4\n";

}  // namespace

// Texts begin right behind the keyword, so the separating blank stays in front, and they end
// before the newline, so the carriage return of DESC2 stays too.
TEST_F(MissionOperation, FirstMissionAppliesItsBlock) {
  ASSERT_TRUE(Load(kTwoMissions, 0));
  EXPECT_EQ(g_mapsLoaded, std::vector<std::string>{"map0.map"});
  EXPECT_STREQ(m.opName, "test.op");
  EXPECT_EQ(m.numMissions, 2u);
  EXPECT_STREQ(m.title, " First one");
  EXPECT_STREQ(m.desc1, " Hold the line");
  EXPECT_STREQ(m.desc2, " Two waves\r");
  EXPECT_EQ(campaign.cash, 1000);
  EXPECT_EQ(campaign.shownCash, 1000);
  EXPECT_EQ(m.cashB, 200);
  EXPECT_EQ(effectManager.weather, 1);
  // The DISABLE numbers are zero-based indexes: DISABLE_TUR 3 clears element 3 and leaves the
  // other twelve at 1.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(m.turretAvailable[i], i == 3 ? 0 : 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.strikeAvailable[i], i == 1 ? 0 : 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.objectAvailable[i], i == 2 ? 0 : 1);
  EXPECT_EQ(world.sounds.Played(), std::vector<int>{musicTracks[MusicGame02]});
  EXPECT_EQ(world.sounds.Events().size(), 7u);  // six stops, then the track

  ASSERT_EQ(hud.messages.size(), 1u);
  const CRadioMessage& msg = hud.messages[0];
  EXPECT_EQ(msg.portrait, 1);
  EXPECT_EQ(msg.x, 100.0f);
  EXPECT_EQ(msg.y, 200.0f);
  EXPECT_EQ(msg.start, 50.0f);
  EXPECT_EQ(msg.duration, 300.0f);
  EXPECT_EQ(msg.clock, 0.0f);
  EXPECT_FALSE(msg.soundPlayed);
  EXPECT_STREQ(msg.text, " Hello \256 there");

  ASSERT_EQ(spawnList.entries.size(), 2u);
  const CSpawnEntry& w = spawnList.entries[0];
  EXPECT_EQ(w.enemyType, 5u);
  EXPECT_EQ(w.region, 3);
  EXPECT_EQ(w.start, 100.0f);
  EXPECT_EQ(w.interval, 20.0f);
  EXPECT_EQ(w.count, 10u);
  EXPECT_EQ(w.counted, 1);
  // Timer, spawned and state are not in the SPAWN line; a new wave has to start with all three at
  // zero.
  EXPECT_EQ(w.timer, 0.0f);
  EXPECT_EQ(w.spawned, 0u);
  EXPECT_EQ(w.state, 0u);
  EXPECT_EQ(w.x, 0.0f);
  EXPECT_EQ(w.y, 0.0f);
  EXPECT_EQ(spawnList.entries[1].region, -1);
  EXPECT_FLOAT_EQ(spawnList.percentPerEnemy, 5.0f);
  EXPECT_EQ(m.intactHQs, 2u);  // the Fake HQ does not count

  const std::string log = world.GameLog();
  EXPECT_NE(log.find("Loading operation file (*.op): (test.op)...\n(loading mission 0 from this file)\n"
                     "  -> Checking contents...\n"),
            std::string::npos);
  EXPECT_NE(log.find("done!\n\n"), std::string::npos);
}

TEST_F(MissionOperation, LaterMissionKeepsWhatItDoesNotSet) {
  ASSERT_TRUE(Load(kTwoMissions, 0));
  campaign.cash = 1234;  // earned in mission 0
  // Gives entry 1 a sub-mission of 1, so that a reset to 0 can be seen. Loading mission 1 has to
  // keep it, and the retry of mission 0 at the end has to clear it.
  campaign.entries.resize(2);
  campaign.entries[1].subMission = 1;
  // Waves, messages, map names and sounds of the first load are dropped here, so whatever is found
  // below comes from the second load.
  spawnList.Reset();
  hud.messages.clear();
  g_mapsLoaded.clear();
  world.sounds.Clear();
  // The name argument of a later mission is only logged: the file read is opName.
  ASSERT_TRUE(m.LoadOperation(1, "ignored.op", nullptr));
  EXPECT_TRUE(g_mapsLoaded.empty());  // TILES of block 1 is ignored
  EXPECT_STREQ(m.title, " Second");
  EXPECT_STREQ(m.desc1, " Hold the line");
  EXPECT_EQ(campaign.cash, 1234);
  EXPECT_EQ(effectManager.weather, 0);  // no SKY: clear weather
  EXPECT_TRUE(world.sounds.Events().empty());
  EXPECT_TRUE(hud.messages.empty());
  ASSERT_EQ(spawnList.entries.size(), 1u);
  EXPECT_EQ(spawnList.entries[0].enemyType, 7u);
  EXPECT_FLOAT_EQ(spawnList.percentPerEnemy, 25.0f);
  EXPECT_EQ(campaign.entries[1].subMission, 1u);  // only mission 0 resets the mission counters
  EXPECT_NE(world.GameLog().find("(ignored.op)...\n(loading mission 1 from this file)\n"), std::string::npos);

  // Source and destination of the name are the same buffer here, so storing the name must not
  // destroy it before it is read.
  ASSERT_TRUE(m.LoadOperation(0, m.opName, nullptr));  // a retry of mission 0 passes opName itself
  EXPECT_STREQ(m.opName, "test.op");
  EXPECT_EQ(campaign.entries[1].subMission, 0u);
}

TEST_F(MissionOperation, KeywordsAndValuesTable) {
  struct Case {
    const char* name;
    std::string text;
    uint32_t index;
    // Runs after the load and reads the globals as well as the mission it is given.
    std::function<void(CMission&)> check;
  };
  const std::string longTitle(200, 't');
  const std::string longDesc(400, 'd');
  const Case cases[] = {
      {"keywords before the first block do nothing but NUM_MISSIONS",
       "TITLE Early\nCASHA 50\nSPAWN 1 1 1 1 1\nNUM_MISSIONS 3\nSTART_MISSION 0\n", 0,
       [](CMission& m) {
         EXPECT_STREQ(m.title, "");
         EXPECT_EQ(campaign.cash, 0);
         EXPECT_TRUE(spawnList.entries.empty());
         EXPECT_EQ(m.numMissions, 3u);
         EXPECT_TRUE(std::isinf(spawnList.percentPerEnemy));  // no counted enemy: progress never moves
       }},
      {"the last NUM_MISSIONS wins wherever it stands",
       "NUM_MISSIONS 4\nSTART_MISSION 0\nTITLE A\nTITLE B\nCASHA 5\nCASHA 7\nSTART_MISSION 3\nNUM_MISSIONS 2\n", 0,
       [](CMission& m) {
         // The second NUM_MISSIONS stands in the block of mission 3, which is skipped for mission
         // 0, and still replaces the 4.
         EXPECT_EQ(m.numMissions, 2u);
         EXPECT_STREQ(m.title, " B");
         EXPECT_EQ(campaign.cash, 7);
       }},
      {"values outside the tables are ignored",
       "START_MISSION 0\nDISABLE_TUR 13\nDISABLE_TUR -1\nDISABLE_STRIKE 4\nDISABLE_OBJECT 9\nMUSIC 6\nMUSIC -1\n"
       "DISABLE_TUR 12\n",
       0,
       [](CMission& m) {
         for (int i = 0; i < 12; ++i) EXPECT_EQ(m.turretAvailable[i], 1);
         // DISABLE_TUR 12 is the last valid index and comes after the bad values, so it also shows
         // that those do not stop the reading.
         EXPECT_EQ(m.turretAvailable[12], 0);
         for (int i = 0; i < 4; ++i) EXPECT_EQ(m.strikeAvailable[i] + m.objectAvailable[i], 2);
       }},
      {"texts are cut to their fields",
       "START_MISSION 0\nTITLE " + longTitle + "\nDESC1 " + longTitle + "\nDESC2 " + longDesc + "\nCASHB -30\n", 0,
       [longTitle, longDesc](CMission& m) {
         // The 127 characters kept include the leading blank, so 126 of the 200 letters remain;
         // DESC2 keeps the blank and 254 letters.
         EXPECT_EQ(std::string(m.title), (" " + longTitle).substr(0, 127));
         EXPECT_EQ(std::string(m.desc1), (" " + longTitle).substr(0, 127));
         EXPECT_EQ(std::string(m.desc2), (" " + longDesc).substr(0, 255));
         EXPECT_EQ(m.cashB, -30);
       }},
      {"arguments of other blocks are read as words",
       "START_MISSION 1\nTITLE skipped START_MISSION 0\nCASHA 5\nSTART_MISSION 2\nSPAWN 1 START_MISSION 0 1 1\n", 0,
       [](CMission& m) {
         // Block 1 is skipped word by word, not line by line. The START_MISSION 0 inside its TITLE
         // therefore opens the wanted block, and CASHA 5 applies.
         EXPECT_STREQ(m.title, "");
         EXPECT_EQ(campaign.cash, 5);
         ASSERT_EQ(spawnList.entries.size(), 0u);  // "1 1" after the last START_MISSION 0 are plain words
       }},
      {"SPAWN region and count truncate toward zero",
       "START_MISSION 0\nSPAWN 23 2.7 0 1.5 3.9\nSPAWN 0 -1.5 0.5 0 0.5\n", 0,
       [](CMission&) {
         ASSERT_EQ(spawnList.entries.size(), 2u);
         // Region 2.7 becomes 2 and -1.5 becomes -1, where rounding down would give -2, a refused
         // region. Counts 3.9 and 0.5 become 3 and 0, so three enemies share the 100 percent. The
         // interval keeps its fraction.
         EXPECT_EQ(spawnList.entries[0].region, 2);
         EXPECT_EQ(spawnList.entries[0].count, 3u);
         EXPECT_EQ(spawnList.entries[0].interval, 1.5f);
         EXPECT_EQ(spawnList.entries[1].region, -1);
         EXPECT_EQ(spawnList.entries[1].count, 0u);
         EXPECT_FLOAT_EQ(spawnList.percentPerEnemy, 100.0f / 3.0f);
       }},
      {"out-of-range SPAWN and MSG lines are left out, the rest is read",
       "START_MISSION 0\nSPAWN 24 1 0 1 1\nSPAWN 1 128 0 1 1\nSPAWN 1 -2 0 1 1\nSPAWN 1 1 0 1 -1\nSPAWN 1 1 -1 1 1\n"
       "SPAWN 1 1 0 1 5e9\nMSG 4 0 0 0 10 four\nMSG -1 0 0 0 10 minus\nMSG 3.9 0 0 0 10 three\n"
       "MSG -0.5 0 0 0 10 zero\nSPAWN 9 127 0 1 2\nTITLE After\n",
       0,
       [](CMission& m) {
         // Six lines fail, one each for type 24, region 128, region -2, count -1, start -1 and a
         // count too big for 32 bits. Region 127 is the highest one accepted, and its two enemies
         // are worth 50 percent each.
         ASSERT_EQ(spawnList.entries.size(), 1u);
         EXPECT_EQ(spawnList.entries[0].enemyType, 9u);
         EXPECT_EQ(spawnList.entries[0].region, 127);
         EXPECT_FLOAT_EQ(spawnList.percentPerEnemy, 50.0f);
         ASSERT_EQ(hud.messages.size(), 2u);
         // The portrait is truncated before its range is checked: 3.9 becomes 3 and -0.5 becomes
         // 0, both valid, while 4 and -1 are refused.
         EXPECT_EQ(hud.messages[0].portrait, 3);
         EXPECT_EQ(hud.messages[1].portrait, 0);
         EXPECT_STREQ(m.title, " After");
       }},
      {"an unreadable number takes 0, applies its keyword and ends the reading",
       "START_MISSION 0\nCASHA 700\nCASHA 12x\nTITLE Never\n", 0,
       [](CMission& m) {
         // Neither the earlier 700 nor the leading 12 of "12x" survives.
         EXPECT_EQ(campaign.cash, 0);
         EXPECT_STREQ(m.title, "");
       }},
      {"an unreadable SPAWN number still appends a valid record",
       "START_MISSION 0\nSPAWN 3 1 inf 7 7\nSPAWN 4 1 1 1 1\n", 0,
       [](CMission&) {
         ASSERT_EQ(spawnList.entries.size(), 1u);
         // Type and region were read before "inf" and are kept; the start and the count take 0.
         // Reading has ended, so the second SPAWN adds nothing.
         EXPECT_EQ(spawnList.entries[0].enemyType, 3u);
         EXPECT_EQ(spawnList.entries[0].region, 1);
         EXPECT_EQ(spawnList.entries[0].start, 0.0f);
         EXPECT_EQ(spawnList.entries[0].count, 0u);
       }},
      {"a signed type is unreadable",
       "START_MISSION 0\nSPAWN -1 5 1 1 1\nSPAWN 2 5 1 1 1\n", 0,
       [](CMission&) {
         ASSERT_EQ(spawnList.entries.size(), 1u);
         // The sign fails on the first number, so the 5 behind it is not used as the region and
         // stays 0.
         EXPECT_EQ(spawnList.entries[0].enemyType, 0u);
         EXPECT_EQ(spawnList.entries[0].region, 0);
       }},
      {"an unreadable MSG number appends the message without text",
       "START_MISSION 0\nMSG 2 10 nan 5 5 Text\nTITLE Never\n", 0,
       [](CMission& m) {
         ASSERT_EQ(hud.messages.size(), 1u);
         // Portrait and x come before the "nan" and are kept. From y on the fields take their
         // defaults, and the text is not read.
         EXPECT_EQ(hud.messages[0].portrait, 2);
         EXPECT_EQ(hud.messages[0].x, 10.0f);
         EXPECT_EQ(hud.messages[0].y, 0.0f);
         EXPECT_STREQ(hud.messages[0].text, "");
         EXPECT_STREQ(m.title, "");
       }},
      {"an unreadable NUM_MISSIONS gives none",
       "NUM_MISSIONS 3\nNUM_MISSIONS -3\nSTART_MISSION 0\nTITLE Never\n", 0,
       [](CMission& m) {
         // The failed -3 overwrites the valid 3 with 0, and START_MISSION is no longer reached.
         EXPECT_EQ(m.numMissions, 0u);
         EXPECT_FALSE(m.HasNextMission(0));
         EXPECT_STREQ(m.title, "");
       }},
      {"keyword last in the file", "START_MISSION 0\nTITLE", 0,
       [](CMission& m) { EXPECT_STREQ(m.title, ""); }},
      {"lower case keywords and an empty file do nothing", "start_mission 0\ntitle x\n", 0,
       [](CMission& m) {
         EXPECT_STREQ(m.title, "");
         EXPECT_EQ(m.numMissions, 0u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset a row would see the cash, texts, waves and messages of the rows before
    // it.
    ResetWorldGlobals();
    ASSERT_TRUE(Load(c.text, c.index));
    c.check(m);
  }
}

// Title and cash are set first, so that a refused load which had already applied part of its block
// would show. The refusals come in the order of loading: no file, no usable pack, then no readable
// map.
TEST_F(MissionOperation, RefusalsChangeNothing) {
  std::strcpy(m.title, "Before");
  campaign.cash = 55;
  // No file on disk.
  EXPECT_FALSE(m.LoadOperation(0, "missing.op", nullptr));
  EXPECT_NE(world.GameLog().find("ERROR: Cannot load file from disk!\n"), std::string::npos);
  // No pack, and a pack without the file.
  EXPECT_FALSE(m.LoadOperation(0, "test.op", "NoSuch.dp3"));
  // The pack itself can be read but holds the text under another name, so the lookup inside the
  // pack is what fails.
  WriteGamePack("Ops.dp3", {{"other.op", kTwoMissions}});
  EXPECT_FALSE(m.LoadOperation(0, "test.op", "Ops.dp3"));
  EXPECT_NE(world.GameLog().find("ERROR: Cannot load file from pack!\n"), std::string::npos);
  // A map that cannot be read: nothing of the block is applied.
  g_mapLoads = false;
  EXPECT_FALSE(Load(kTwoMissions, 0));
  EXPECT_EQ(g_mapsLoaded, std::vector<std::string>{"map0.map"});
  EXPECT_STREQ(m.title, "Before");
  EXPECT_EQ(campaign.cash, 55);
  EXPECT_TRUE(spawnList.entries.empty());
  EXPECT_TRUE(hud.messages.empty());
  EXPECT_TRUE(world.sounds.Events().empty());
  // The tile map's own reader with no such map on disk.
  operationMapLoader = realLoader;
  EXPECT_FALSE(Load(kTwoMissions, 0));
  EXPECT_NE(world.GameLog().find("Error: Cannot find tilemap 'map0.map'!\n"), std::string::npos);
  EXPECT_STREQ(m.title, "Before");
}

TEST_F(MissionOperation, ReadsFromThePackAndCutsTheName) {
  const std::string longName(80, 'o');
  WriteGamePack("Ops.dp3", {{"ops.op", kTwoMissions}});
  ASSERT_TRUE(m.LoadOperation(0, "ops.op", "Ops.dp3"));
  EXPECT_EQ(m.numMissions, 2u);
  // No such file exists, so the load is refused, yet opName already holds the new name, cut to 63
  // characters. The name is the one field that a refusal does change.
  EXPECT_FALSE(m.LoadOperation(0, longName.c_str(), nullptr));
  EXPECT_EQ(std::string(m.opName), longName.substr(0, 63));
}

// Both numbers are unsigned, so careless arithmetic wraps at the ends. With no missions,
// numMissions - 1 would be 4294967295 and offer a next one after mission 0; with sub-mission
// 4294967295, adding 1 gives 0.
TEST(MissionNext, NoMissionsNeverOffersANextOne) {
  CMission m{};
  struct Case {
    uint32_t numMissions, subMission;
    bool next;
  };
  const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {0, 4294967295u, false},
                        {4294967295u, 4294967294u, false}, {4294967295u, 4294967293u, true}};
  for (const Case& c : cases) {
    m.numMissions = c.numMissions;
    EXPECT_EQ(m.HasNextMission(c.subMission), c.next) << c.numMissions << " " << c.subMission;
  }
}

// Every field is first given a value that differs from its reset value, so a field that Reset
// skips shows up.
TEST(MissionReset, ResetsCountersAndOffersKeepsTexts) {
  CMission m{};
  std::strcpy(m.title, "T");
  std::strcpy(m.opName, "op");
  m.cashB = 5;
  m.progress = 50;
  m.kills = m.civiliansKilled = m.numMissions = m.intactHQs = 3;
  m.ended = 1;
  m.endFade = -1;
  m.Reset();
  EXPECT_EQ(m.progress, 0.0f);
  EXPECT_EQ(m.kills + m.civiliansKilled + m.numMissions + m.intactHQs + m.ended, 0u);
  EXPECT_EQ(m.endFade, 100.0f);
  for (uint8_t f : m.turretAvailable) EXPECT_EQ(f, 1);
  for (uint8_t f : m.strikeAvailable) EXPECT_EQ(f, 1);
  for (uint8_t f : m.objectAvailable) EXPECT_EQ(f, 1);
  EXPECT_STREQ(m.title, "T");
  EXPECT_STREQ(m.opName, "op");
  EXPECT_EQ(m.cashB, 5);
}

TEST(MissionDamage, BandsOfHqsAndFakeHqs) {
  struct Case {
    const char* name;
    uint32_t type;
    float health, damage;
    float after;
    bool destroyed;
  };
  // A hit needs health above 0.0001, and health at or below 0.0001 afterwards means destroyed: 30
  // - 30 = 0 is destroyed, and 100 - 150 stays at -50 without clamping. 0.0002f is exactly twice
  // 0.0001f in binary floating point, so that row lands on the limit without rounding.
  const Case cases[] = {
      {"HQ upper band", 0, 60, 30, 30, false},
      {"HQ lower band to 0 is destroyed", 0, 30, 30, 0, true},
      {"HQ one big hit from the upper band is destroyed", 0, 100, 150, -50, true},
      {"HQ at 0.0001 takes no more hits", 0, 0.0001f, 10, 0.0001f, false},
      {"HQ ruin", 2, 0, 10, 0, false},
      {"HQ ending exactly at 0.0001 is destroyed", 1, 0.0002f, 0.0001f, 0.0001f, true},
      {"Fake HQ upper band", 15, 50, 20, 30, false},
      {"Fake HQ 30 hit for 45 is destroyed", 14, 30, 45, -15, true},
      {"Fake HQ lower band", 15, 20, 5, 15, false},
      {"another type takes nothing", 5, 100, 50, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld world("mission-damage");
    objectManager.hqList = {Building(c.type, 500, 500, c.health)};
    // Set by hand to 5 although the list holds one building: a lost HQ then shows as 4, and the
    // mission cannot end for lack of HQs.
    campaign.mission.intactHQs = 5;
    campaign.mission.DamageBuildingAt(CVector2(500, 500), c.damage);
    EXPECT_FLOAT_EQ(objectManager.hqList[0].health, c.after);
    EXPECT_EQ(objectManager.hqList[0].destroyed, c.destroyed ? 1 : 0);
    // Types 14 and 15 can be destroyed too, but must leave both HQ counters alone.
    const bool hqLost = c.destroyed && c.type <= 2;
    EXPECT_EQ(campaign.mission.intactHQs, hqLost ? 4u : 5u);
    EXPECT_EQ(campaign.hqsLost, hqLost ? 1u : 0u);
    EXPECT_EQ(campaign.mission.ended, 0);
  }
}

TEST(MissionDamage, LosingHqsEndsTheMission) {
  GameWorld world("mission-damage-loss");
  objectManager.hqList = {Building(0, 300, 300, 60), Building(0, 900, 900, 60), Building(15, 600, 600, 50)};
  campaign.mission.CountIntactHQs();
  ASSERT_EQ(campaign.mission.intactHQs, 2u);

  // Survival: one of two HQs lost goes on; the last one ends it.
  campaign.gameType = GameType::Survival;
  campaign.mission.DamageBuildingAt(CVector2(300, 300), 30);
  EXPECT_FLOAT_EQ(objectManager.hqList[0].health, 30);
  // The point lies 64 units from the HQ's centre on both axes, so the square reaches 64 each way
  // with its edges included. Health goes from 30 to 0.
  campaign.mission.DamageBuildingAt(CVector2(364, 236), 30);  // the square's corner still hits
  EXPECT_EQ(objectManager.hqList[0].destroyed, 1);
  EXPECT_EQ(campaign.mission.ended, 0);
  EXPECT_EQ(campaign.hqsLost, 1u);
  campaign.mission.DamageBuildingAt(CVector2(600, 600), 100);  // Fake HQs never end the mission
  EXPECT_EQ(objectManager.hqList[2].destroyed, 1);
  EXPECT_EQ(campaign.mission.ended, 0);
  campaign.mission.DamageBuildingAt(CVector2(900, 900), 100);
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.endReason, MissionEndReason::LastHqLost);

  // Outside Survival the second HQ lost in the operation ends it, also across missions.
  objectManager.hqList = {Building(0, 300, 300, 40), Building(0, 900, 900, 40)};
  // The list was replaced, and the intact count does not follow it without a new count.
  campaign.mission.CountIntactHQs();
  campaign.mission.ended = 0;
  // 99 is neither of the reasons expected below, so the check proves that the hit wrote one.
  campaign.endReason = 99;
  campaign.gameType = GameType::Campaign;
  // Stands for an HQ lost in an earlier mission. The next loss makes two and ends the mission
  // although one HQ is still intact.
  campaign.hqsLost = 1;
  campaign.mission.DamageBuildingAt(CVector2(900, 900), 40);
  EXPECT_EQ(campaign.mission.ended, 1);
  EXPECT_EQ(campaign.endReason, MissionEndReason::SecondHqLost);
  EXPECT_EQ(campaign.mission.intactHQs, 1u);
  // The mission has already ended, but hits are still worked out and can replace the end reason.
  campaign.mission.DamageBuildingAt(CVector2(300, 300), 40);
  EXPECT_EQ(campaign.endReason, MissionEndReason::LastHqLost);  // wins over the second-HQ reason
  EXPECT_EQ(campaign.mission.intactHQs, 0u);
}

TEST(MissionDamage, FirstSquareTakesTheHitAndShieldSparesOnlyHqs) {
  GameWorld world("mission-damage-order");
  // Buildings are tried in list order, and each square reaches 64 units: the ruin's ends at 564,
  // the HQ's at 584 and the Fake HQ's at 624. The ruin comes first, so a hit at 530 stops there
  // and spares the HQ behind it.
  CMapObject ruin = Building(0, 500, 500, 0);
  ruin.destroyed = 1;
  objectManager.hqList = {ruin, Building(0, 520, 520, 100), Building(15, 560, 560, 50)};
  campaign.mission.intactHQs = 1;
  campaign.mission.DamageBuildingAt(CVector2(530, 530), 40);  // inside the ruin's square too
  EXPECT_EQ(objectManager.hqList[1].health, 100.0f);
  campaign.mission.DamageBuildingAt(CVector2(580, 580), 40);  // past the ruin's square, inside the HQ's
  EXPECT_EQ(objectManager.hqList[1].health, 60.0f);
  campaign.mission.DamageBuildingAt(CVector2(2000, 2000), 40);  // no square: nothing

  strikeManager.shieldActive = 1;
  // The point is inside the Fake HQ's square as well, but a hit stopped by the shield is not
  // passed on: the Fake HQ still has its full 50 before the next hit takes 40.
  campaign.mission.DamageBuildingAt(CVector2(580, 580), 40);
  EXPECT_EQ(objectManager.hqList[1].health, 60.0f);
  campaign.mission.DamageBuildingAt(CVector2(620, 620), 40);  // the Fake HQ still takes it
  EXPECT_EQ(objectManager.hqList[2].health, 10.0f);

  // A ruin from the map file with health left is hit again but not lost a second time.
  strikeManager.shieldActive = 0;
  CMapObject standing = Building(0, 1000, 1000, 100);
  standing.destroyed = 1;
  objectManager.hqList = {standing, Building(0, 1500, 1500, 100)};
  // Counts 1, because a building marked destroyed is left out whatever its health. The hit on it
  // must not lower that count again, or the intact HQ would be taken for lost.
  campaign.mission.CountIntactHQs();
  campaign.hqsLost = 0;
  campaign.mission.DamageBuildingAt(CVector2(1000, 1000), 200);
  EXPECT_EQ(campaign.mission.intactHQs, 1u);
  EXPECT_EQ(campaign.hqsLost, 0u);
  EXPECT_EQ(campaign.mission.ended, 0);
}
