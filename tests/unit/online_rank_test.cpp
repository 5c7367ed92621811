// The online client without a database: the rank rule, the date text, refused table indices and
// servers that are missing or never answer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "online/HighscoreClient.h"

namespace {

int32_t RankOf(const std::vector<int32_t>& rows, int32_t ours) {
  CRankCount rank(ours);
  for (int32_t s : rows)
    if (!rank.AddRow(s)) break;
  return rank.Result();
}

// HOME with a .my.cnf holding these lines in [bulwark3] (none: no option file at all).
void UseOptions(const ScratchDir& dir, const std::string& lines) {
  const std::string home = dir.Path("home");
  mkdir(home.c_str(), 0700);
  if (!lines.empty()) std::ofstream(home + "/.my.cnf") << "[bulwark3]\n" << lines;
  setenv("HOME", home.c_str(), 1);
}

// A socket on a free loopback port (listening, or only bound); its port in *port.
int LoopbackSocket(bool listening, int* port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (listening && listen(s, 4) != 0)) return -1;
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  *port = ntohs(a.sin_port);
  return s;
}

}  // namespace

TEST(OnlineRank, RowsReadHighestFirst) {
  struct Case {
    std::vector<int32_t> rows;  // as the sorted SELECT gives them, ours included
    int32_t ours;
    int32_t expected;
  };
  const Case cases[] = {
      {{500}, 500, 1},                                   // first row of an empty table
      {{900, 800, 700, 600, 500, 100}, 100, 6},          // six rows, ours the lowest
      {{900, 800, 700, 600, 500, 400, 100}, 100, -3},    // the same with a seventh row
      {{900, 800, 700, 600, 500, 400, 300}, 500, 5},     // seven rows, ranked fifth
      {{100, 90, 80, 70, 60, 50, 40}, 100, 1},           // first of seven
      {{900, 500, 500}, 500, 3},                         // a tie takes the lower row
      {{900, 800, 700, 600, 500, 500, 500}, 500, -3},    // a tie reaching row six, then a seventh
      {{900, 800, 700, 600, 500, 500}, 500, 6},          // the same tie with six rows
      {{900, 800}, 500, 101},                            // no row with our score
      {{900, 800, 700, 600, 500, 400, 300}, 100, -3},    // seven rows, ours not among them
  };
  for (const Case& c : cases) {
    std::string rows;
    for (int32_t s : c.rows) rows += std::to_string(s) + " ";
    EXPECT_EQ(RankOf(c.rows, c.ours), c.expected) << "rows " << rows << "ours " << c.ours;
  }
}

TEST(OnlineRank, DateIsTheLocalDayWithCLocaleMonthNames) {
  std::tm day{};
  day.tm_year = 2008 - 1900;
  day.tm_mon = 2;
  day.tm_mday = 7;
  day.tm_hour = 23;
  day.tm_min = 59;
  day.tm_isdst = -1;
  char out[256];
  FormatOnlineDate(std::mktime(&day), out);
  EXPECT_STREQ(out, "07 of Mar, 2008");
  day = std::tm{};
  day.tm_year = 2011 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 31;
  day.tm_isdst = -1;
  FormatOnlineDate(std::mktime(&day), out);
  EXPECT_STREQ(out, "31 of Dec, 2011");
}

TEST(OnlineClient, TableIndexOutsideTheSixIsRefusedWithoutConnecting) {
  GameWorld world("online-index");
  UseOptions(world.dir, "host=127.0.0.1\nport=1\n");
  for (int32_t index : {-1, 6, 100, INT32_MIN}) EXPECT_EQ(SubmitOnlineScore(index, 10, "bob        "), -1) << index;
  EXPECT_EQ(world.GameLog().find("mySQL"), std::string::npos);
}

TEST(OnlineClient, NoServerOrNoOptionsGivesNoConnection) {
  GameWorld world("online-noserver");
  int port = 0;
  const int s = LoopbackSocket(false, &port);  // bound, so nothing else takes the port; not listening
  ASSERT_GE(s, 0);
  UseOptions(world.dir, "host=127.0.0.1\nport=" + std::to_string(port) + "\nuser=u\npassword=pw123secret\n");
  EXPECT_EQ(SubmitOnlineScore(0, 10, "bob        "), -2);
  UseOptions(world.dir, "");  // the library's default socket, with no server behind it here
  EXPECT_EQ(SubmitOnlineScore(0, 10, "bob        "), -2);
  close(s);

  const std::string log = world.GameLog();
  EXPECT_EQ(log, " !ERROR: Can't connect to mySQL database!\n !ERROR: Can't connect to mySQL database!\n");
  EXPECT_FALSE(FileExists("LastOnlineScores.txt"));
}

TEST(OnlineClient, ServerThatNeverAnswersTimesOut) {
  GameWorld world("online-silent");
  // Listening but never accepting: the connection is made, the greeting never comes.
  int port = 0;
  const int s = LoopbackSocket(true, &port);
  ASSERT_GE(s, 0);
  UseOptions(world.dir, "host=127.0.0.1\nport=" + std::to_string(port) + "\n");
  EXPECT_EQ(SubmitOnlineScore(3, 10, "bob        "), -2);
  close(s);
  EXPECT_EQ(world.GameLog(), " !ERROR: Can't connect to mySQL database!\n");
}
