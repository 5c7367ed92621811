// Log files and the number texts of logs and message boxes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>

#include "CoreFixture.h"
#include "DaxLog.h"

namespace {

// Gives the exact bytes that one chain of writes leaves in a new log file. Each call has its own
// directory and log, so the cases cannot add to each other's text.
std::string Logged(void (*write)(CDaxLog&)) {
  ScratchDir dir("log");
  CDaxLog log{};
  log.Init("test.txt");
  write(log);
  return ReadFileBytes("test.txt");
}

}  // namespace

TEST(Log, NumberTexts) {
  // Lambdas without captures convert to this plain function pointer, so each row can hold its own
  // chain of writes.
  struct Case {
    const char* expected;
    void (*write)(CDaxLog&);
  };
  // Floating-point values get 8 significant digits, no trailing zeros, but always a point. 0.1
  // stays plain while 0.01 takes an exponent of three digits. 99999999.5 rounds up to a ninth
  // digit and so becomes 1.e+008. 0.05f shows its float error in the eighth digit, 0.05 does not.
  // Characters are written as their numbers: the signed char 200 is -56.
  const Case cases[] = {
      {"1.", [](CDaxLog& l) { l << 1.0f; }},
      {"5.e-002", [](CDaxLog& l) { l << 0.05; }},
      {"5.0000001e-002", [](CDaxLog& l) { l << 0.05f; }},
      {"1.e+009", [](CDaxLog& l) { l << 1e9; }},
      {"0.5", [](CDaxLog& l) { l << 0.5; }},
      {"123.45679", [](CDaxLog& l) { l << 123.456789; }},
      {"12345678.", [](CDaxLog& l) { l << 12345678.0; }},
      {"1.2345679e+008", [](CDaxLog& l) { l << 123456789.0; }},
      {"1.e+008", [](CDaxLog& l) { l << 99999999.5; }},
      {"0.", [](CDaxLog& l) { l << 0.0; }},
      {"-2.5", [](CDaxLog& l) { l << -2.5; }},
      {"0.1", [](CDaxLog& l) { l << 0.1; }},
      {"1.e-002", [](CDaxLog& l) { l << 0.01; }},
      {"65", [](CDaxLog& l) { l << 'A'; }},
      {"-56", [](CDaxLog& l) { l << static_cast<char>(200); }},
      {"200", [](CDaxLog& l) { l << static_cast<unsigned char>(200); }},
      {"2147483648", [](CDaxLog& l) { l << 2147483648u; }},
      {"-2147483648", [](CDaxLog& l) { l << INT_MIN; }},
      {"10", [](CDaxLog& l) { l << '\n'; }},
      {"0.0.224", [](CDaxLog& l) { l << 0 << "." << 0 << "." << 2 << 24; }},
      {"  Found 3 files.\n", [](CDaxLog& l) { l << "  Found " << 3 << " files.\n"; }},
      {"1.#INF-1.#INF1.#QNAN", [](CDaxLog& l) { l << HUGE_VAL << -HUGE_VAL << std::nan(""); }},
  };
  for (const Case& c : cases) EXPECT_EQ(Logged(c.write), c.expected);
}

TEST(Log, InitDeletesTheOldFileAndEveryWriteAppends) {
  ScratchDir dir("log-init");
  WriteFileBytes("run.txt", "previous run\n");
  CDaxLog log{};
  EXPECT_TRUE(log.Init("run.txt"));
  // Init removes the old file without creating a new one; the first write does that.
  EXPECT_FALSE(FileExists("run.txt"));
  log << "a" << "b";
  log << "c\n";
  EXPECT_EQ(ReadFileBytes("run.txt"), "abc\n");
  EXPECT_TRUE(log.UnInit());

  // Only a file is deleted: a directory of that name stays.
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
  CDaxLog other{};
  // The result is not checked here, only that the directory survives.
  other.Init("dir.txt");
  struct stat st;
  EXPECT_EQ(stat("dir.txt", &st), 0);
}

// The directory does not exist, so the file can't be created. Text, floating-point and integer
// writes all have to cope with that.
TEST(Log, UnwritableFileDropsTheText) {
  ScratchDir dir("log-unwritable");
  CDaxLog log{};
  log.Init("missing-dir/log.txt");
  log << "lost" << 1.5 << 3;  // must not crash
  EXPECT_FALSE(FileExists("missing-dir/log.txt"));
}

// The casts choose the overload, and with it the number of digits: a float shows 8 digits, while a
// double shows enough to reveal the binary error of 0.05.
TEST(Log, MessageBoxTextsUseTheirTypesDigits) {
  BoxRecorder boxes;
  CDaxLog log{};
  log.Msg("plain", "Caption", 48);
  log.Msg(std::string("from string"), "C", 0);
  log.Msg(0.05f, "F", 0);
  log.Msg(0.05, "D", 0);
  log.Msg(static_cast<long double>(0.5), "L", 0);
  log.Msg(static_cast<short>(-7), "S", 0);
  log.Msg(static_cast<unsigned short>(65535), "US", 0);
  log.Msg(4000000000ul, "UL", 0);
  log.Msg(static_cast<char>(200), "C8", 0);
  // Stops here if a box is missing, because the lines below index the list.
  ASSERT_EQ(boxes.Boxes().size(), 9u);
  EXPECT_EQ(boxes.Boxes()[0].text, "plain");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Caption");
  EXPECT_EQ(boxes.Boxes()[0].type, 48u);
  EXPECT_EQ(boxes.Boxes()[1].text, "from string");
  EXPECT_EQ(boxes.Boxes()[2].text, "5.0000001e-002");
  EXPECT_EQ(boxes.Boxes()[3].text, "5.00000000000000027755575615629e-002");
  EXPECT_EQ(boxes.Boxes()[4].text, "0.5");
  EXPECT_EQ(boxes.Boxes()[5].text, "-7");
  EXPECT_EQ(boxes.Boxes()[6].text, "65535");
  EXPECT_EQ(boxes.Boxes()[7].text, "4000000000");
  EXPECT_EQ(boxes.Boxes()[8].text, "-56");
}

// The negative sign and the three-digit exponent make the first text as long as possible. The
// second value covers the form without an exponent.
TEST(Log, LongestNumberTextFits) {
  BoxRecorder boxes;
  CDaxLog log{};
  log.Msg(static_cast<long double>(-1.2345678901234567e-300), "L", 0);
  log.Msg(static_cast<long double>(-0.12345678901234567), "L", 0);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  // 62 significant digits with sign, point and exponent: nothing is cut.
  const std::string& longest = boxes.Boxes()[0].text;
  // Only the start and end are compared, as the digits between them come from the value's binary
  // form.
  EXPECT_EQ(longest.substr(0, 19), "-1.2345678901234567");
  EXPECT_EQ(longest.substr(longest.size() - 5), "e-300");
  EXPECT_GT(longest.size(), 60u);
  EXPECT_EQ(boxes.Boxes()[1].text.substr(0, 19), "-0.1234567890123456");
}
