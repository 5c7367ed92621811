// The online client against the real MariaDB test server that scripts/test starts: rows stored
// with name and date, ranks, names that look like SQL, a server gone and back, missing tables and
// rights, and nothing of the account in the log.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "online/HighscoreClient.h"
#include "online_test_db.h"

namespace {

class OnlineServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db.Open(world.dir.path)) {
      if (std::getenv("BK3_TEST_DB_HOME")) FAIL() << db.error;
      GTEST_SKIP() << db.error;
    }
  }

  std::string Today() const {
    char date[256];
    FormatOnlineDate(std::time(nullptr), date);
    return date;
  }

  // The account settings of the game's option group, as written by scripts/test-db.
  std::vector<std::string> AccountSettings() const {
    std::vector<std::string> values;
    std::ifstream in(std::string(std::getenv("BK3_TEST_DB_HOME")) + "/.my.cnf");
    std::string line;
    while (std::getline(in, line))
      for (const char* key : {"password=", "user=", "port="})
        if (line.compare(0, std::strlen(key), key) == 0) values.push_back(line.substr(std::strlen(key)));
    return values;
  }

  GameWorld world{"online-server"};
  OnlineTestDb db;
};

}  // namespace

TEST_F(OnlineServer, StoresTheRowWithNameAndDateAndReportsTheRank) {
  const std::string before = Today();
  EXPECT_EQ(SubmitOnlineScore(2, 4210, "bob        "), 1);
  const std::string after = Today();
  const auto rows = db.Rows(2);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, 4210);
  EXPECT_EQ(rows[0].name, "bob        ");  // the eleven places, blanks included
  EXPECT_TRUE(rows[0].date == before || rows[0].date == after) << rows[0].date;
  for (int t : {0, 1, 3, 4, 5}) EXPECT_TRUE(db.Rows(t).empty()) << t;

  EXPECT_EQ(ReadFileBytes("LastOnlineScores.txt"), std::string("\r\nRank\tScore\tName\t\tDate\r\n\r\n"));
  EXPECT_EQ(world.GameLog(), " !Connected to mySQL database!\n !Date: " + rows[0].date +
                                 "\n !Wrote score to database!\n !Got sorted row data!\n !Stored results!\n"
                                 "In field 0 the score is 4210.\nFound our entry in DB. Rank is 1\n"
                                 " !Done! Closing connection...!\n");
  for (const std::string& secret : AccountSettings())
    EXPECT_EQ(world.GameLog().find(secret), std::string::npos) << "the log names an account setting";
}

TEST_F(OnlineServer, RankAmongTheStoredRows) {
  struct Case {
    std::vector<int> seeded;
    int ours;
    int32_t expected;
  };
  const Case cases[] = {
      {{}, 300, 1},
      {{900, 800, 700, 600, 500}, 100, 6},           // ours the sixth and lowest
      {{900, 800, 700, 600, 500, 400}, 100, -3},     // seven rows and ours not among them
      {{900, 800, 700, 600, 500, 400}, 650, 4},      // seven rows, ranked within five
      {{900, 800, 700, 600, 500, 400}, 1000, 1},
      {{900, 500, 200}, 500, 3},                     // a tie: the lower of the two rows
      {{900, 800, 700, 600, 500, 500}, 500, -3},     // a tie running into the seventh row
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(db.Empty(4) && db.Seed(4, c.seeded)) << db.error;
    EXPECT_EQ(SubmitOnlineScore(4, c.ours, "ann        "), c.expected) << "ours " << c.ours;
    EXPECT_EQ(db.Rows(4).size(), c.seeded.size() + 1);
  }
  EXPECT_NE(world.GameLog().find("In field 0 the score is 900.\nIn field 0 the score is 800.\nIn field 0 the score is "
                                 "700.\nIn field 0 the score is 600.\nIn field 0 the score is 500.\nFound our entry in DB. "
                                 "Rank is 5\nIn field 0 the score is 500.\nFound our entry in DB. Rank is 6\nIn field 0 the score is 500.\nWe "
                                 "have more than 5 items! (wCounter > 5).\nChecking resulting rank... (Looser or "
                                 "Winner?).\n"),
            std::string::npos);
}

TEST_F(OnlineServer, NamesWithQuotesOrSqlAreStoredVerbatimAndChangeNothingElse) {
  ASSERT_TRUE(db.Seed(1, {10, 20})) << db.error;
  const std::vector<std::string> names = {"o'neil     ", "x');drop--", "a' or '1'='", "\\'; --     ",
                                          "\"q\" `b`   "};
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(SubmitOnlineScore(0, 100 + int(i), names[i].c_str()), 1) << names[i];
  const auto rows = db.Rows(0);
  ASSERT_EQ(rows.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(rows[names.size() - 1 - i].name, names[i]);
    EXPECT_EQ(rows[names.size() - 1 - i].score, 100 + int(i));
  }
  EXPECT_EQ(db.Rows(1).size(), 2u);
  for (int t : {2, 3, 4, 5}) EXPECT_TRUE(db.Rows(t).empty()) << t;
}

TEST_F(OnlineServer, ServerGoneThenBackStoresOnTheRetry) {
  db.SetGameOptions("port=1");  // nothing listens there: as if the server were down
  EXPECT_EQ(SubmitOnlineScore(5, 70, "eve        "), -2);
  EXPECT_TRUE(db.Rows(5).empty());
  EXPECT_FALSE(FileExists("LastOnlineScores.txt"));

  db.SetGameOptions("");
  EXPECT_EQ(SubmitOnlineScore(5, 70, "eve        "), 1);
  EXPECT_EQ(db.Rows(5).size(), 1u);
  const std::string failed = " !ERROR: Can't connect to mySQL database!\n !Connected to mySQL database!\n";
  EXPECT_EQ(world.GameLog().substr(0, failed.size()), failed);
}

TEST_F(OnlineServer, MissingTableOrRightsFailCleanly) {
  // No table: nothing stored, so the player may try again.
  ASSERT_TRUE(db.Exec("DROP TABLE " + db.Table(3))) << db.error;
  EXPECT_EQ(SubmitOnlineScore(3, 50, "bob        "), -2);
  EXPECT_NE(world.GameLog().find(" !ERROR: Can't query mySQL database (ADD_ENTRY)!\n"), std::string::npos);
  for (int t : {0, 1, 2, 4, 5}) EXPECT_TRUE(db.Rows(t).empty()) << t;

  // Stored but not readable: the row is in, the rank cannot be read.
  ASSERT_TRUE(db.Exec("CREATE DATABASE " + db.Other()) && db.CreateTables(db.Other()) &&
              db.Exec("GRANT INSERT ON " + db.Other() + ".* TO " + OnlineTestDb::kGameAccount))
      << db.error;
  db.SetGameOptions("database=" + db.Other());
  EXPECT_EQ(SubmitOnlineScore(0, 50, "bob        "), -1);
  EXPECT_NE(world.GameLog().find(" !Wrote score to database!\n !ERROR: Can't query mySQL database (SELECT)!\n"),
            std::string::npos);
  EXPECT_EQ(db.Rows(0, db.Other()).size(), 1u);
}
