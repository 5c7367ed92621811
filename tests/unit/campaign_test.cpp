// The campaign object: its index file, the savegame, the cash counter, the end of a mission and the checkpoint.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "app/GameAssets.h"
#include "app/GameInit.h"
#include "atomicfile.h"
#include "core/GameRecords.h"
#include "hud/Hud.h"
#include "mission_fixtures.h"
#include "screens/ChallengeSelect.h"
#include "screens/ScreenStates.h"
#include "screens/VeteranSelect.h"
#include "world/Campaign.h"
#include "world/EnemyManager.h"
#include "world/SpawnList.h"

namespace {

// Drives the global campaign object and compares its fields, the files it writes and the text it
// logs with expected values. The index tests feed text straight to the parser; the load and save
// tests write a pack, load it, and look at the savegame beside it, whose name is the pack's plus
// ".sav". The update and mission-end tests set the game type, the score or cash and the mission
// state by hand, then check which screen and which record file come out. State is shared through
// globals such as campaign, spawnList, veteranDone and challengeHighscores, so a test has to set
// the ones it depends on before the call. File names are relative and resolve against the current
// directory.
const char kPack[] = "Camp.dp3";
const char kSave[] = "Camp.dp3.sav";

// Passes pointer and length instead of relying on a terminator, and starts from an empty vector,
// so the result holds just what this text yields.
std::vector<CCampaignEntry> ReadIndex(const std::string& text) {
  std::vector<CCampaignEntry> entries;
  ReadCampaignIndex(text.data(), unsigned(text.size()), entries);
  return entries;
}

// Missions at positions 0, 2 and 3, stories at 1 and 4. The mix lets progress be counted over both
// kinds, and the total of five is the cap that the savegame cases with a larger progress run into.
std::string FiveEntries() {
  return "ADD_MISSION a.op 10 10 A\nADD_STORY b.sty 20 20 B\nADD_MISSION c.op 30 30 C\n"
         "ADD_MISSION d.op 40 40 D\nADD_STORY e.sty 50 50 E\n";
}

}  // namespace

// Table of index texts and the entries each must give. The caption is everything after the second
// number up to the line feed, so it keeps its leading space or tab and, with CRLF, its carriage
// return. A number that cannot be read ends the whole parse: the entry begun stays with 0 for that
// coordinate and an empty caption, and later lines are not read, as the "inf" case shows with its
// second mission.
TEST(CampaignIndex, EntriesAsTheFileGivesThem) {
  struct Expected {
    std::string file;
    float x, y;
    std::string text;
    uint8_t isStory;
  };
  struct Case {
    const char* name;
    std::string input;
    std::vector<Expected> entries;
  };
  // Both are longer than the fields that receive them. The leading space counts towards the
  // caption's 127 characters, so 126 of the 200 letters remain; the file name keeps 255 of its
  // 300.
  const std::string longCaption(200, 'c');
  const std::string longFile(300, 'f');
  const Case cases[] = {
      {"good", "ADD_MISSION op1.op 100 200 First op\nADD_STORY intro.sty 300.5 -4e1 The story\n",
       {{"op1.op", 100, 200, " First op", 0}, {"intro.sty", 300.5f, -40, " The story", 1}}},
      {"CRLF caption keeps its CR", "ADD_MISSION a.op 1 2 Caption\r\nADD_STORY s 3 4\r\n",
       {{"a.op", 1, 2, " Caption\r", 0}, {"s", 3, 4, "\r", 1}}},
      {"no caption, end of file", "ADD_MISSION a.op 1 2", {{"a.op", 1, 2, "", 0}}},
      {"lower case yields nothing", "add_mission a.op 1 2 x\nAdd_Story b 1 2 y\n", {}},
      {"other words one at a time", "# ADD_MISSIONS x ADD_MISSION_ y\nADD_MISSION a.op 5 6 Z\n",
       {{"a.op", 5, 6, " Z", 0}}},
      {"a keyword in a caption is text", "ADD_MISSION a 1 2 see ADD_STORY b 3 4\n", {{"a", 1, 2, " see ADD_STORY b 3 4", 0}}},
      {"tabs and blank lines", "\n\n\tADD_STORY\tb.sty\t7\t8\tT\n", {{"b.sty", 7, 8, "\tT", 1}}},
      {"caption cut to 127", "ADD_MISSION a 1 2 " + longCaption + "\n",
       {{"a", 1, 2, (" " + longCaption).substr(0, 127), 0}}},
      {"file cut to 255", "ADD_MISSION " + longFile + " 1 2 x\n", {{longFile.substr(0, 255), 1, 2, " x", 0}}},
      {"inf stops, entry kept without caption", "ADD_MISSION a 1 inf Cap\nADD_MISSION b 1 2 c\n",
       {{"a", 1, 0, "", 0}}},
      {"hex and nan are unreadable", "ADD_STORY s 0x10 5 Cap\n", {{"s", 0, 0, "", 1}}},
      {"a missing number stops", "ADD_MISSION a 1", {{"a", 1, 0, "", 0}}},
      {"keyword last in the file", "ADD_MISSION", {{"", 0, 0, "", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CCampaignEntry> got = ReadIndex(c.input);
    // Has to be an ASSERT: the loop below indexes both lists with the same i, and a shorter
    // expected list would be read past its end.
    ASSERT_EQ(got.size(), c.entries.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].file, c.entries[i].file);
      EXPECT_EQ(got[i].x, c.entries[i].x);
      EXPECT_EQ(got[i].y, c.entries[i].y);
      EXPECT_EQ(got[i].text, c.entries[i].text);
      EXPECT_EQ(got[i].isStory, c.entries[i].isStory);
      EXPECT_EQ(got[i].done, 0);
      EXPECT_EQ(got[i].subMission, 0u);
    }
  }
}

TEST(CampaignIndex, ReadsOnlyItsBytes) {
  const std::string text = "ADD_MISSION a.op 1 2 Caption that goes on";
  std::vector<CCampaignEntry> entries;
  // 28 is the length of "ADD_MISSION a.op 1 2 Caption": 11 for the keyword, 1 + 4 for the file, 2
  // + 2 for the numbers and 8 for the caption with its space. The bytes after it exist in the
  // string, so a reader that ignores the length would return a longer caption.
  ReadCampaignIndex(text.data(), 28, entries);  // ends inside the caption, no terminator there
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_STREQ(entries[0].text, " Caption");
}

TEST(CampaignLoad, NewCampaignCreatesAZeroSavegame) {
  GameWorld world("campaign-new");
  WriteGamePack(kPack, {{"CampagneInfo.cfg", FiveEntries()}});
  // Values no fresh campaign would have, so the checks below can tell a field that loading resets
  // (hqsLost) from one it leaves alone (cash).
  campaign.cash = 777;
  campaign.hqsLost = 3;
  ASSERT_TRUE(campaign.LoadCampaign(kPack));
  EXPECT_EQ(ReadFileBytes(kSave), std::string(1, '\0'));
  EXPECT_EQ(campaign.progress, 0u);
  EXPECT_EQ(campaign.entryCount, 5u);
  ASSERT_EQ(campaign.entries.size(), 5u);
  for (const CCampaignEntry& e : campaign.entries) EXPECT_EQ(e.done, 0);
  EXPECT_STREQ(campaign.packPath, kPack);
  EXPECT_EQ(campaign.cash, 777);  // the operation file sets the cash
  EXPECT_EQ(campaign.hqsLost, 0u);
  const std::string log = world.GameLog();
  EXPECT_NE(log.find("Loading a campagne (Camp.dp3)...\n"), std::string::npos);
  EXPECT_NE(log.find("The file cannot be found! Creating new one...\n"), std::string::npos);
  EXPECT_NE(log.find("Content of save-file: 0\n"), std::string::npos);
  EXPECT_NE(log.find("      -> Loading Main-Mission: a.op.\n      -> Loading Story-Mission: b.sty.\n"),
            std::string::npos);
  EXPECT_NE(log.find("    -> Updating world-map to save state...done!\n\n"), std::string::npos);
}

// Progress is the first byte of the savegame, and that many entries from the front are marked
// done, at most as many as there are. An empty file counts as 0, and a second byte is ignored:
// "\x02\x09" gives 2.
TEST(CampaignLoad, SavegameMarksEntriesDone) {
  struct Case {
    std::string save;
    uint32_t progress;
    int done;
  };
  // A byte of 128 or more is read unsigned: progress 200, not a wrapped negative number.
  const Case cases[] = {{"", 0, 0}, {"\x03", 3, 3}, {"\x05", 5, 5}, {std::string(1, char(200)), 200, 5},
                        {"\x02\x09", 2, 2}};
  for (const Case& c : cases) {
    GameWorld world("campaign-progress");
    WriteGamePack(kPack, {{"CampagneInfo.cfg", FiveEntries()}});
    WriteFileBytes(kSave, c.save);
    ASSERT_TRUE(campaign.LoadCampaign(kPack));
    EXPECT_EQ(campaign.progress, c.progress);
    int done = 0;
    for (const CCampaignEntry& e : campaign.entries) done += e.done;
    EXPECT_EQ(done, c.done);
    // The sum alone would accept the right number of marks in the wrong places; they must be the
    // first ones in index order.
    for (int i = 0; i < c.done; ++i) EXPECT_EQ(campaign.entries[size_t(i)].done, 1);
    EXPECT_EQ(ReadFileBytes(kSave), c.save);  // an existing savegame is only read
  }
}

// A savegame that is missing gets created, but one that exists and cannot be opened must be left
// as it is, or a passing read error would wipe the player's progress. The campaign still loads,
// with progress 0.
TEST(CampaignLoad, ASavegameThatCannotBeOpenedIsNotReplaced) {
  GameWorld world("campaign-unreadable-save");
  WriteGamePack(kPack, {{"CampagneInfo.cfg", FiveEntries()}});
  ASSERT_EQ(symlink(kSave, kSave), 0);  // a link to itself: there, but no file can be opened through it
  ASSERT_TRUE(campaign.LoadCampaign(kPack));
  EXPECT_EQ(campaign.progress, 0u);
  struct stat st;
  // lstat looks at the link itself; stat would follow it round the loop and fail. Still finding a
  // link proves no new file was put in its place.
  ASSERT_EQ(lstat(kSave, &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_NE(world.GameLog().find("  -> Loading savegame:  The file cannot be read!\n"), std::string::npos);
}

TEST(CampaignLoad, UnreadablePackOrIndexFailsWithoutASavegame) {
  struct Case {
    const char* name;
    bool writePack;
    PackFiles files;
    std::string raw;  // replaces the pack when not empty
  };
  const Case cases[] = {
      {"no pack", false, {}, ""},
      {"no index in the pack", true, {{"Other.cfg", "ADD_MISSION a 1 2 x\n"}}, ""},
      {"pack cut short", false, {}, std::string("\x05\0\0\0\0\0\0\0", 8) + "shortdirectory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld world("campaign-fail");
    // A campaign loaded before must not linger half-replaced.
    WriteGamePack("Old.dp3", {{"CampagneInfo.cfg", FiveEntries()}});
    // Leaves five entries in the global object, so the empty list expected after the failed load
    // shows that they were removed and not that there never were any.
    ASSERT_TRUE(campaign.LoadCampaign("Old.dp3"));
    if (c.writePack) WriteGamePack(kPack, c.files);
    if (!c.raw.empty()) WriteFileBytes(kPack, c.raw);
    EXPECT_FALSE(campaign.LoadCampaign(kPack));
    EXPECT_FALSE(FileExists(kSave));
    EXPECT_TRUE(campaign.entries.empty());
    EXPECT_EQ(campaign.entryCount, 0u);
    EXPECT_NE(world.GameLog().find("Cannot find CampagneInfo.cfg!\n"), std::string::npos);
  }
}

TEST(CampaignLoad, SecondLoadReplacesTheEntries) {
  GameWorld world("campaign-reload");
  WriteGamePack(kPack, {{"CampagneInfo.cfg", FiveEntries()}});
  WriteGamePack("Two.dp3", {{"CampagneInfo.cfg", "ADD_STORY only.sty 1 1 Only\n"}});
  ASSERT_TRUE(campaign.LoadCampaign(kPack));
  // Valid for five entries but beyond the end of the one-entry list loaded next, so a selection
  // carried over would point outside it.
  campaign.currentEntry = 3;
  ASSERT_TRUE(campaign.LoadCampaign("Two.dp3"));
  ASSERT_EQ(campaign.entries.size(), 1u);
  EXPECT_STREQ(campaign.entries[0].file, "only.sty");
  EXPECT_EQ(campaign.currentEntry, 0u);
}

// Progress is stored in a single byte, so larger values wrap: 300 - 256 = 44, and 44 is what a
// reload gives. The log prints the same byte as signed, which turns 200 into 200 - 256 = -56,
// while loading reads it unsigned and gets 200 back.
TEST(CampaignSave, SavegameRoundTripsItsByte) {
  GameWorld world("campaign-save");
  WriteGamePack(kPack, {{"CampagneInfo.cfg", FiveEntries()}});
  ASSERT_TRUE(campaign.LoadCampaign(kPack));
  struct Case {
    uint32_t progress;
    unsigned char byte;
    const char* logged;
  };
  const Case cases[] = {{4, 4, "Done! Value is now 4!\n\n"}, {300, 44, "Done! Value is now 44!\n\n"},
                        {200, 200, "Done! Value is now -56!\n\n"}};
  for (const Case& c : cases) {
    campaign.progress = c.progress;
    campaign.SaveProgress();
    EXPECT_EQ(ReadFileBytes(kSave), std::string(1, char(c.byte)));
    EXPECT_NE(world.GameLog().find(std::string("\nCreating new SaveGame...") + c.logged), std::string::npos);
    ASSERT_TRUE(campaign.LoadCampaign(kPack));
    EXPECT_EQ(campaign.progress, c.byte);
  }
}

TEST(CampaignSave, NoneWritesNothingAndAFailedWriteKeepsTheOldFile) {
  GameWorld world("campaign-save-fail");
  campaign.progress = 3;
  campaign.SaveProgress();  // packPath is "none"
  EXPECT_FALSE(FileExists("none.sav"));

  std::strcpy(campaign.packPath, kPack);
  WriteFileBytes(kSave, "\x02");
  // The switch stays on until it is turned off, so it encloses just the one save. Left on, it
  // would make later atomic writes fail too.
  AtomicFileFailRenameForTests(true);
  campaign.SaveProgress();
  AtomicFileFailRenameForTests(false);
  EXPECT_EQ(ReadFileBytes(kSave), "\x02");
  EXPECT_NE(world.GameLog().find("ERROR: The file cannot be created!\n"), std::string::npos);

  mkdir("Locked.dp3.sav", 0755);  // a folder in the savegame's place is not replaced
  std::strcpy(campaign.packPath, "Locked.dp3");
  campaign.SaveProgress();
  const std::string log = world.GameLog();
  // Compares the end of the log because the failed rename above has already logged the same
  // message, and a search would find that one. The message is 35 characters long, line feed
  // included.
  EXPECT_EQ(log.substr(log.size() - 35), "ERROR: The file cannot be created!\n");
}

// A gap of up to 201 is walked one unit per step, in either direction, and a larger one is closed
// at once: 0 to 201 takes 201 calls, 0 to 202 takes one.
TEST(CampaignCash, CounterStepsAndSnaps) {
  struct Case {
    int32_t shown, cash;
    int steps;  // calls of 11 ms until the counter shows the cash
  };
  const Case cases[] = {{0, 150, 150}, {0, 201, 201}, {0, 202, 1}, {0, 500, 1}, {150, 0, 150}, {702, 500, 1},
                        {-10, 10, 20}};
  for (const Case& c : cases) {
    campaign = CCampaign();
    campaign.shownCash = c.shown;
    campaign.cash = c.cash;
    int steps = 0;
    // The limit of 1000 turns a counter that never arrives into a failed comparison instead of an
    // endless loop.
    while (campaign.shownCash != campaign.cash && steps < 1000) {
      campaign.UpdateCashCounter(11.0f);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.shown << " -> " << c.cash;
  }
  campaign = CCampaign();
  campaign.cash = 5;
  // Time adds up over calls: 10.0 is not enough, and the 0.5 of the next call makes 10.5, which
  // pays for one unit.
  campaign.UpdateCashCounter(10.0f);  // not above 10 ms: no step, the time is kept
  EXPECT_EQ(campaign.shownCash, 0);
  campaign.UpdateCashCounter(0.5f);
  EXPECT_EQ(campaign.shownCash, 1);
  campaign.UpdateCashCounter(25.0f);  // one unit per call; the rest of the time is dropped
  EXPECT_EQ(campaign.shownCash, 2);
  EXPECT_EQ(campaign.cashTick, 0.0f);
}

TEST(CampaignUpdate, EndFadeRunsOnlyOnceTheFieldIsEmpty) {
  GameWorld world("campaign-update");
  campaign.gameType = GameType::Campaign;
  campaign.mission.progress = 99.0f;
  campaign.cash = 1000;
  campaign.shownCash = 0;
  // With the progress at 99 the enemy is the only thing holding back the end fade, so clearing the
  // list below is what starts it.
  enemyManager.enemies.push_back(CEnemy{});
  for (int i = 0; i < 10; ++i) campaign.Update(16.0f);
  EXPECT_EQ(campaign.mission.endFade, 100.0f);  // one enemy left: the mission goes on
  EXPECT_EQ(campaign.shownCash, 10);            // one unit per step, no snapping in the mission
  enemyManager.enemies.clear();
  campaign.Update(16.0f);
  // The fade falls by 0.04 per millisecond, so a 16 ms frame takes 0.64.
  EXPECT_FLOAT_EQ(campaign.mission.endFade, 100.0f - 0.64f);
  // 100 / 0.64 = 156.25: the fade is at or below 0 after 157 frames, the next one ends the mission.
  for (int i = 1; i < 157; ++i) campaign.Update(16.0f);
  EXPECT_GT(campaign.mission.endFade, -1.0f);
  EXPECT_EQ(screenState, ScreenState::Game);
  campaign.Update(16.0f);
  EXPECT_EQ(screenState, ScreenState::MissionResults);
}

// Survival earns 0.005 points per millisecond: 200 ms give 1, the next 2000 ms another 10. Setting
// ended starts the fade although the progress is only 10; 2000 ms take 80 from it and 500 ms the
// last 20. Reaching 0 does not yet change the screen, the following update does.
TEST(CampaignUpdate, LostMissionAndSurvivalScore) {
  GameWorld world("campaign-update-lost");
  campaign.gameType = GameType::Survival;
  campaign.mission.progress = 10.0f;
  campaign.Update(200.0f);
  EXPECT_FLOAT_EQ(campaign.score, 1.0f);
  EXPECT_EQ(campaign.mission.endFade, 100.0f);
  campaign.mission.ended = 1;
  campaign.Update(2000.0f);  // the score keeps growing during the end fade
  EXPECT_FLOAT_EQ(campaign.score, 11.0f);
  EXPECT_FLOAT_EQ(campaign.mission.endFade, 20.0f);
  campaign.Update(500.0f);
  EXPECT_FLOAT_EQ(campaign.mission.endFade, 0.0f);
  EXPECT_EQ(screenState, ScreenState::Game);
  campaign.Update(1.0f);
  EXPECT_EQ(screenState, ScreenState::ChallengeResults);
}

// Both types add the mission's bonus to the cash whether or not the mission was lost: 1500 + 250 =
// 1750. The log is written with the cash from before the payment. The spawn list and its clock are
// emptied as well, so nothing is left over for the next mission.
TEST(CampaignOver, CampaignPaysTheBonusAlsoWhenLost) {
  for (uint32_t type : {GameType::Campaign, GameType::Selfmade}) {
    GameWorld world("campaign-over-bonus");
    campaign.gameType = type;
    campaign.cash = 1500;
    campaign.shownCash = 1400;
    campaign.mission.cashB = 250;
    campaign.mission.ended = 1;
    spawnList.entries.push_back(CSpawnEntry{});
    spawnList.elapsed = 50.0f;
    campaign.MissionOver();
    EXPECT_EQ(campaign.cash, 1750);
    EXPECT_EQ(screenState, ScreenState::MissionResults);
    EXPECT_TRUE(spawnList.entries.empty());
    EXPECT_EQ(spawnList.elapsed, 0.0f);
    EXPECT_TRUE(world.sounds.Events().empty());  // the music keeps playing
    const std::string log = world.GameLog();
    EXPECT_NE(log.find("Mission over! Game type is " + std::to_string(type) + ".\nCash: 1500\nCashCounter: 1400\n"
                       "Bonus: 250\n"),
              std::string::npos);
  }
}

TEST(CampaignOver, VeteranFlagOnlyWhenWon) {
  for (int lost = 0; lost < 2; ++lost) {
    GameWorld world("campaign-over-veteran");
    mkdir("data", 0755);
    campaign.gameType = GameType::Veteran;
    veteranIndex = 6;
    // A flag set beforehand, to show that finishing mission 6 leaves the others alone and that the
    // file carries the whole array, also after a loss.
    veteranDone[1] = 1;
    campaign.mission.ended = uint8_t(lost);
    campaign.MissionOver();
    EXPECT_EQ(veteranDone[6], lost ? 0 : 1);
    EXPECT_EQ(screenState, ScreenState::VeteranSelect);
    ASSERT_FALSE(world.sounds.Played().empty());
    EXPECT_EQ(world.sounds.Played().back(), musicTracks[MusicTitleSong]);
    // The flags file holds exactly the eight flags, and reads back as they were.
    EXPECT_EQ(ReadFileBytes("data/VeteranDone.bk3"), std::string(lost ? "\0\1\0\0\0\0\0\0" : "\0\1\0\0\0\0\1\0", 8));
    // Cleared first, so the values checked afterwards can only have come from the file.
    std::memset(veteranDone, 0, sizeof veteranDone);
    LoadRecords();
    EXPECT_EQ(veteranDone[1], 1);
    EXPECT_EQ(veteranDone[6], lost ? 0 : 1);
  }
}

TEST(CampaignOver, ChallengeBestScores) {
  struct Case {
    uint32_t type;
    uint8_t lost;
    float score;
    int32_t best, expected;
  };
  const Case cases[] = {
      {GameType::Rescue, 0, 12.0f, 5, 12},       {GameType::Rescue, 1, 12.0f, 5, 5},
      {GameType::Cash, 1, 9000.0f, 0, 0},        {GameType::Survival, 1, 1234.9f, 1000, 1234},
      {GameType::Survival, 0, 1234.0f, 1234, 1234}, {GameType::Cash, 0, 800.0f, -1, -1},  // -1 is a huge unsigned best
  };
  for (const Case& c : cases) {
    GameWorld world("campaign-over-challenge");
    mkdir("data", 0755);
    campaign.gameType = c.type;
    challengeIndex = 3;
    challengeHighscores[3] = c.best;
    campaign.score = c.score;
    campaign.mission.ended = c.lost;
    campaign.MissionOver();
    EXPECT_EQ(challengeHighscores[3], c.expected) << c.type << " " << c.score;
    EXPECT_EQ(campaign.score, c.lost && c.type != GameType::Survival ? 0.0f : c.score);
    EXPECT_EQ(screenState, ScreenState::ChallengeResults);
    // A raised best is written at once; an unchanged one leaves the file alone.
    EXPECT_EQ(FileExists("data/ChallengeHS.bk3"), c.expected != c.best);
  }
}

TEST(CampaignOver, RaisedBestScoreFileRoundTripsAndSurvivesAFailedWrite) {
  GameWorld world("campaign-over-record-file");
  mkdir("data", 0755);
  // Chosen to expose mistakes in the file format: 0x01020304 has four different bytes and shows
  // their order, -5 needs its sign kept, and the 70000 that replaces the last one does not fit in
  // 16 bits.
  const int32_t bests[6] = {1, 2, 3, 0x01020304, -5, 6};
  std::memcpy(challengeHighscores, bests, sizeof bests);
  campaign.gameType = GameType::Survival;
  challengeIndex = 5;
  campaign.score = 70000.5f;
  campaign.MissionOver();
  std::string expected;
  for (int32_t v : {1, 2, 3, 0x01020304, -5, 70000}) AppendLE(expected, uint32_t(v), 4);
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3"), expected);
  std::memset(challengeHighscores, 0, sizeof challengeHighscores);
  LoadRecords();
  EXPECT_EQ(challengeHighscores[3], 0x01020304);
  EXPECT_EQ(challengeHighscores[4], -5);
  EXPECT_EQ(challengeHighscores[5], 70000);

  campaign.gameType = GameType::Rescue;
  challengeIndex = 0;
  campaign.score = 50.0f;
  AtomicFileFailRenameForTests(true);  // the write dies before the new file is in place
  campaign.MissionOver();
  AtomicFileFailRenameForTests(false);
  // The new best holds in memory although saving failed, and the file still has its earlier
  // contents in full.
  EXPECT_EQ(challengeHighscores[0], 50);
  EXPECT_EQ(ReadFileBytes("data/ChallengeHS.bk3"), expected);
}

// Saves a checkpoint, changes the values as a played mission would, and expects the restore to
// bring back the saved ones, including texture coordinates that live outside the campaign object
// behind the global tileTexCoords.
TEST(CampaignCheckpoint, RetryRestoresCashStrikesHqsAndTiles) {
  GameWorld world("campaign-checkpoint");
  // Four coordinates for each of 1024 tiles. Entry 68 used below is 17 * 4, the first corner of
  // tile 17, whose type is changed along with it.
  std::vector<CVector2> texCoords(4096);
  CVector2* kept = tileTexCoords;
  tileTexCoords = texCoords.data();
  campaign.cash = 900;
  campaign.shownCash = 900;
  campaign.hqsLost = 1;
  for (int i = 0; i < 4; ++i) campaign.tileMap.strikeStock[i] = i + 1;
  campaign.tileMap.type[17] = 112;
  texCoords[68] = CVector2(0.25f, 0.5f);
  campaign.SaveCheckpoint();

  campaign.cash = 1400;  // the bonus of the mission played
  campaign.hqsLost = 2;
  campaign.tileMap.strikeStock[2] = 0;
  campaign.tileMap.type[17] = 1;
  texCoords[68] = CVector2(0.75f, 0.75f);
  campaign.RestoreCheckpoint();
  EXPECT_EQ(campaign.cash, 900);
  EXPECT_EQ(campaign.shownCash, 900);
  EXPECT_EQ(campaign.hqsLost, 1u);
  EXPECT_EQ(campaign.tileMap.strikeStock[2], 3);
  EXPECT_EQ(campaign.tileMap.type[17], 112u);
  EXPECT_EQ(texCoords[68].x, 0.25f);
  EXPECT_EQ(texCoords[68].y, 0.5f);
  // The global must stop pointing into the local vector before that is destroyed. The checks above
  // are EXPECTs, which carry on after a failure; an ASSERT there would return early and leave the
  // pointer dangling.
  tileTexCoords = kept;
}
