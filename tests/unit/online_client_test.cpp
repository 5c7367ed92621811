// The online client without a database: the rank rule, the date text, refused table indices,
// servers that are missing or never answer, and a rogue server asking for a local file.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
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

// A server speaking just enough of the MySQL protocol to take the prepared INSERT, then answering
// the SELECT with a request for a file of the client's ("LOAD DATA LOCAL INFILE"). It keeps every
// byte the client sent.
class RogueServer {
 public:
  explicit RogueServer(const std::string& wantedFile) : wanted_(wantedFile) {
    listener_ = LoopbackSocket(true, &port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RogueServer() { Finish(); }
  // Waits for the session to end; everything the client sent.
  const std::string& Finish() {
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
    return received;
  }
  int port = 0;
  std::string received;

 private:
  void Send(int fd, uint8_t seq, const std::string& payload) {
    std::string packet;
    AppendLE(packet, uint32_t(payload.size()), 3);
    packet.push_back(char(seq));
    packet += payload;
    (void)!write(fd, packet.data(), packet.size());
  }
  // One packet's payload and sequence number; false at the end or after two quiet seconds.
  bool Read(int fd, std::string* payload, uint8_t* seq) {
    unsigned char head[4];
    if (!ReadBytes(fd, head, 4)) return false;
    const size_t size = head[0] | head[1] << 8 | head[2] << 16;
    *seq = head[3];
    payload->assign(size, '\0');
    return size == 0 || ReadBytes(fd, reinterpret_cast<unsigned char*>(&(*payload)[0]), size);
  }
  bool ReadBytes(int fd, unsigned char* out, size_t n) {
    while (n > 0) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) return false;
      const ssize_t got = read(fd, out, n);
      if (got <= 0) return false;
      received.append(reinterpret_cast<char*>(out), size_t(got));
      out += got;
      n -= size_t(got);
    }
    return true;
  }
  static std::string Lenenc(const std::string& s) { return std::string(1, char(s.size())) + s; }
  static std::string Ok(int affected) { return std::string("\0", 1) + char(affected) + std::string("\0\2\0\0\0", 5); }

  void Serve() {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) return;
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) return;
    // Greeting: protocol 10, version, thread id, scramble, capabilities (protocol 4.1, secure and
    // plugin authentication, local files, with database), mysql_native_password.
    std::string greeting = std::string("\x0a") + "5.7.0-rogue" + '\0';
    AppendLE(greeting, 7, 4);
    greeting += std::string("abcdefgh") + '\0';
    const uint32_t caps = 0x1 | 0x4 | 0x8 | 0x80 | 0x200 | 0x2000 | 0x8000 | 0x20000 | 0x80000;
    AppendLE(greeting, caps & 0xFFFF, 2);
    greeting += char(33);
    AppendLE(greeting, 2, 2);
    AppendLE(greeting, caps >> 16, 2);
    greeting += char(21);
    greeting += std::string(10, '\0');
    greeting += std::string("ijklmnopqrst") + '\0';
    greeting += std::string("mysql_native_password") + '\0';
    Send(fd, 0, greeting);
    std::string in;
    uint8_t seq = 0;
    if (!Read(fd, &in, &seq)) {
      close(fd);
      return;
    }
    Send(fd, uint8_t(seq + 1), Ok(0));
    while (Read(fd, &in, &seq)) {
      const char command = in.empty() ? 0 : in[0];
      if (command == 0x16) {  // prepare: three parameters, no columns
        std::string prepared("\0", 1);
        AppendLE(prepared, 1, 4);
        AppendLE(prepared, 0, 2);
        AppendLE(prepared, 3, 2);
        prepared += std::string("\0\0\0", 3);
        uint8_t s = 1;
        Send(fd, s++, prepared);
        for (int i = 0; i < 3; ++i) {
          std::string column = Lenenc("def") + Lenenc("") + Lenenc("") + Lenenc("") + Lenenc("?") + Lenenc("");
          column += char(0x0c);
          AppendLE(column, 63, 2);
          AppendLE(column, 0, 4);
          column += char(0xfd);
          column += std::string(5, '\0');
          Send(fd, s++, column);
        }
        Send(fd, s++, std::string("\xfe\0\0\2\0", 5));
      } else if (command == 0x17) {  // execute: one row stored
        Send(fd, 1, Ok(1));
      } else if (command == 0x03) {  // the query: send me that file
        Send(fd, 1, std::string("\xfb") + wanted_);
        // Whatever comes back (the file, or nothing), then an error ends the statement.
        while (Read(fd, &in, &seq) && !in.empty()) {
        }
        Send(fd, uint8_t(seq + 1), std::string("\xff\x10\x04#HY000refused"));
      } else if (command == 0x01) {  // quit
        break;
      }
    }
    close(fd);
  }

  std::string wanted_;
  int listener_ = -1;
  std::thread thread_;
};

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

// Even where the option files allow local files (local-infile=1), none is sent.
TEST(OnlineClient, ServerAskingForALocalFileGetsNothing) {
  GameWorld world("online-rogue");
  const std::string secret = "private bytes of the player 8d1f";
  WriteFileBytes(world.dir.Path("secret.txt"), secret);
  RogueServer server(world.dir.Path("secret.txt"));
  ASSERT_GT(server.port, 0);
  UseOptions(world.dir, "host=127.0.0.1\nport=" + std::to_string(server.port) +
                            "\nuser=u\npassword=p\ndatabase=d\nlocal-infile=1\n");
  EXPECT_EQ(SubmitOnlineScore(1, 10, "bob        "), -1);
  const std::string received = server.Finish();
  EXPECT_NE(received.find("INSERT INTO hs_bk3_1"), std::string::npos);  // the server got that far
  EXPECT_EQ(received.find(secret), std::string::npos) << "the client sent the file";
  EXPECT_NE(world.GameLog().find(" !Wrote score to database!\n !ERROR: Can't query mySQL database (SELECT)!\n"),
            std::string::npos);
}
