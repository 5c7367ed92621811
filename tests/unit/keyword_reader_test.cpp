// Word by word reading of the keyword text files: words, strict decimal numbers, rest-of-line texts.
#include <gtest/gtest.h>

#include <string>

#include "KeywordReader.h"

// Checks a reader that walks through a text buffer of given size, handing out words, numbers and
// line remainders from one shared position. Each read moves that position on, so the order of the
// calls decides what the next one sees. Failure is reported by the return value, while RestOfLine
// gives an empty text at the end.
TEST(KeywordReader, WordsAndRestOfLine) {
  const std::string text = "ADD_MISSION  op1.op 10 20 Caption here\r\nnext\tword\n";
  CKeywordReader r(text.data(), unsigned(text.size()));
  char word[8];
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  // The word is 11 letters long and the buffer takes 7 and the terminator. The cut-off letters are
  // skipped too, since the next word read is op1.op.
  EXPECT_STREQ(word, "ADD_MIS");  // cut to the buffer
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  EXPECT_STREQ(word, "op1.op");
  float x = 0, y = 0;
  ASSERT_TRUE(r.ReadFloat(x));
  ASSERT_TRUE(r.ReadFloat(y));
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 20.0f);
  char caption[128];
  r.RestOfLine(caption, sizeof caption);
  EXPECT_STREQ(caption, " Caption here\r");  // the leading blank and the CR stay
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  EXPECT_STREQ(word, "next");
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  EXPECT_STREQ(word, "word");
  // The line break after the last word does not count as something left to read.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.NextWord(word, sizeof word));
}

// A word must be a number from its first to its last character and fit the type. 4294967295 fits
// only unsigned and float, and one more leaves only float. 1e999 is refused rather than read as
// infinity.
TEST(KeywordReader, NumbersAreStrictDecimals) {
  struct Case {
    const char* word;
    bool asFloat, asInt, asUnsigned;
  };
  const Case cases[] = {
      {"12", true, true, true},     {"-3", true, true, false},   {"+4", true, true, false},
      {"1.5", true, false, false},  {".5", true, false, false},  {"2e3", true, false, false},
      {"inf", false, false, false}, {"nan", false, false, false}, {"0x10", false, false, false},
      {"1e999", false, false, false}, {"12abc", false, false, false}, {"-", false, false, false},
      {"4294967295", true, false, true}, {"4294967296", true, false, false}, {"-2147483648", true, true, false},
  };
  for (const Case& c : cases) {
    const std::string s = c.word;
    float f;
    int32_t i;
    uint32_t u;
    // A read uses up its word, so each type gets a reader of its own.
    CKeywordReader rf(s.data(), unsigned(s.size()));
    CKeywordReader ri(s.data(), unsigned(s.size()));
    CKeywordReader ru(s.data(), unsigned(s.size()));
    EXPECT_EQ(rf.ReadFloat(f), c.asFloat) << c.word;
    EXPECT_EQ(ri.ReadInt(i), c.asInt) << c.word;
    EXPECT_EQ(ru.ReadUnsigned(u), c.asUnsigned) << c.word;
  }
}

// The size cuts the second word to its first letter, although the array goes on with "WO".
TEST(KeywordReader, ReadsBySizeNotPastTheBuffer) {
  const char text[] = "ONE TWO";
  CKeywordReader r(text, 5);  // "ONE T"
  char word[16];
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  ASSERT_TRUE(r.NextWord(word, sizeof word));
  EXPECT_STREQ(word, "T");
  EXPECT_FALSE(r.NextWord(word, sizeof word));
  char rest[16];
  r.RestOfLine(rest, sizeof rest);
  EXPECT_STREQ(rest, "");
}
