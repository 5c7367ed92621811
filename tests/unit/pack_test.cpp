// Pack files: the writer and the reader agree; damaged packs fail cleanly; disk reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "DaxPackMan.h"
#include "PackWriter.h"

namespace {

// Checks CDaxPackMan against packs made by WritePack and against byte layouts built by RawPack. A
// test writes its files, sets a phrase if the pack needs one, reads the directory with
// LoadPackFile and then fetches contents with LoadFileFromPack. Contents from packs and from disk
// share one current buffer, which a failed read must leave as it was. Results are judged by that
// buffer, the engine log and the recorded message boxes.
const char kPhrase[] = "Kx7#bQ2m";

// Offsets count from the start of the file. With an 8-byte header and 40 bytes for each entry, the
// contents begin at 48 after one entry and at 88 after two.
struct RawEntry {
  uint32_t offset;
  uint32_t size;
  std::string name;  // written into 32 bytes; longer texts fill all 32 without a zero
};

// A pack laid out by hand, for fixtures the writer refuses to make.
std::string RawPack(uint32_t count, const std::vector<RawEntry>& entries, const std::string& tail) {
  std::string pack;
  AppendLE(pack, count, 4);
  AppendLE(pack, 0xDEADBEEF, 4);
  for (const RawEntry& e : entries) {
    AppendLE(pack, e.offset, 4);
    AppendLE(pack, e.size, 4);
    std::string name = e.name.substr(0, 32);
    name.resize(32, '\0');
    pack += name;
  }
  return pack + tail;
}

// core_ is declared before pack, so it is built first and destroyed last, and is still there when
// the destructor calls UnInit.
class PackTest : public ::testing::Test {
 protected:
  PackTest() : core_("pack") { pack.Init(); }
  ~PackTest() override { pack.UnInit(); }

  // Built from pointer and size, not from a C string, so that contents with zero bytes compare in
  // full.
  std::string Current() { return std::string(pack.GetCurrentFilePointer(), pack.GetCurrentFileSize()); }
  std::string Log() { return core_.EngineLog(); }

  LogOnlyCore core_;
  CDaxPackMan pack{};
};

}  // namespace

TEST_F(PackTest, WrittenPackReadsBackByteForByte) {
  std::string binary;
  // 7 is odd, so 256 steps already run through all byte values, zero included; a reader that
  // stopped at a zero would fail the comparison.
  for (int i = 0; i < 1000; ++i) binary.push_back(char(i * 7 + 3));
  WriteFileBytes("a.bin", binary);
  WriteFileBytes("text.txt", "line one\nline two\n");
  WriteFileBytes("empty", "");
  const std::string longName(31, 'n');
  WriteFileBytes("long", "thirty-one");
  std::string error;
  // The pack name A.bin differs from the disk name a.bin in case alone, which the exact-name check
  // at the end relies on. 31 characters are the longest name that leaves room for a zero in 32
  // bytes.
  ASSERT_TRUE(WritePack("test.dp3", {{"A.bin", "a.bin"}, {"text.txt", "text.txt"}, {"empty", "empty"},
                                     {longName, "long"}},
                        kPhrase, &error))
      << error;
  // The contents are really enciphered.
  EXPECT_EQ(ReadFileBytes("test.dp3").find("line one"), std::string::npos);

  core_.core.crypter.SetPassword(kPhrase);
  ASSERT_TRUE(pack.LoadPackFile("test.dp3"));
  EXPECT_EQ(pack.header.fileCount, 4u);
  ASSERT_TRUE(pack.LoadFileFromPack("A.bin"));
  EXPECT_EQ(Current(), binary);
  EXPECT_EQ(pack.GetCurrentFilePointer()[binary.size()], '\0');  // n + 1 bytes, the last 0
  ASSERT_TRUE(pack.LoadFileFromPack("text.txt"));
  EXPECT_STREQ(pack.GetCurrentFilePointer(), "line one\nline two\n");
  ASSERT_TRUE(pack.LoadFileFromPack("empty"));
  EXPECT_EQ(pack.GetCurrentFileSize(), 0u);
  ASSERT_TRUE(pack.LoadFileFromPack(longName.c_str()));  // 31 characters are found
  EXPECT_EQ(Current(), "thirty-one");
  EXPECT_EQ(Log(), "");

  // Names compare exactly; a miss keeps the buffer.
  EXPECT_FALSE(pack.LoadFileFromPack("a.bin"));
  EXPECT_EQ(Current(), "thirty-one");
  EXPECT_EQ(Log(), "\nERROR: Could not find a.bin in pack file!\n");
}

// Each call has one fault: a 32-character name, a name used twice, a source file that does not
// exist. A refusal must not leave a pack behind.
TEST_F(PackTest, WriterRefusesBadNames) {
  WriteFileBytes("f", "x");
  std::string error;
  EXPECT_FALSE(WritePack("bad.dp3", {{std::string(32, 'n'), "f"}}, kPhrase, &error));
  EXPECT_FALSE(WritePack("bad.dp3", {{"f", "f"}, {"f", "f"}}, kPhrase, &error));
  EXPECT_FALSE(WritePack("bad.dp3", {{"g", "no-such-file"}}, kPhrase, &error));
  EXPECT_FALSE(FileExists("bad.dp3"));
}

// The writer replaces a pack in one step: no fixed temporary name is followed or consumed, the mode stays.
TEST_F(PackTest, WriterReplacesThePackAtomically) {
  WriteFileBytes("f", "new");
  WriteFileBytes("victim", "keep me");
  // A writer that opened this fixed name would follow the link and overwrite victim.
  ASSERT_EQ(symlink("victim", "out.dp3.tmp"), 0);
  std::string error;
  ASSERT_TRUE(WritePack("out.dp3", {{"f", "f"}}, nullptr, &error)) << error;
  // A mode set by hand shows whether the replacement takes over the old pack's mode or gets that
  // of a new file.
  ASSERT_EQ(chmod("out.dp3", 0600), 0);
  ASSERT_TRUE(WritePack("out.dp3", {{"f", "f"}, {"g", "f"}}, nullptr, &error)) << error;
  struct stat st;
  ASSERT_EQ(stat("out.dp3", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFileBytes("victim"), "keep me");
  // lstat looks at the link itself, where stat would follow it to victim.
  EXPECT_EQ(lstat("out.dp3.tmp", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_TRUE(pack.LoadPackFile("out.dp3"));
  EXPECT_EQ(pack.header.fileCount, 2u);
}

// Contents are deciphered at each file read with the phrase then set, not when the directory is
// loaded, so changing the phrase needs no new LoadPackFile. The literal in the second case is
// split after \xFF because the letters b to f are hex digits and would extend the escape.
TEST_F(PackTest, KeyRulesOfPackReads) {
  WriteFileBytes("f", "ABCDEFGHIJ");
  std::string error;
  ASSERT_TRUE(WritePack("plain.dp3", {{"f", "f"}}, nullptr, &error));
  ASSERT_TRUE(WritePack("keyed.dp3", {{"f", "f"}}, kPhrase, &error));

  // No key: contents are taken as stored.
  ASSERT_TRUE(pack.LoadPackFile("plain.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Current(), "ABCDEFGHIJ");

  // A key whose first byte is 0 also reads plain packs as stored.
  core_.core.crypter.SetPassword("\xFF" "bcdefgh");
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Current(), "ABCDEFGHIJ");

  // The last phrase set decides every later read.
  core_.core.crypter.SetPassword(kPhrase);
  ASSERT_TRUE(pack.LoadPackFile("keyed.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Current(), "ABCDEFGHIJ");
  core_.core.crypter.SetPassword(nullptr);
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_NE(Current(), "ABCDEFGHIJ");
}

TEST_F(PackTest, DirectoryIsCachedByPathAndFirstDuplicateWins) {
  const std::string contents = "firstsecond";
  // The contents start at 8 + 2 * 40 = 88; "first" takes 5 bytes, so "second" starts at 93. Both
  // entries share a name, and the lookup must stop at the first.
  WriteFileBytes("dup.dp3", RawPack(2, {{88, 5, "same"}, {93, 6, "same"}}, contents));
  ASSERT_TRUE(pack.LoadPackFile("dup.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("same"));
  EXPECT_EQ(Current(), "first");

  // The same path is not read again: a pack replaced on disk keeps the cached directory.
  WriteFileBytes("dup.dp3", RawPack(1, {{48, 11, "other"}}, contents));
  EXPECT_TRUE(pack.LoadPackFile("dup.dp3"));
  EXPECT_FALSE(pack.LoadFileFromPack("other"));
  // The same file written differently counts as another pack.
  ASSERT_TRUE(pack.LoadPackFile("./dup.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("other"));
  EXPECT_EQ(Current(), contents);
}

// The first load fails but still makes the path current, so the second call takes it as already
// read and returns true without another box. The directory stays empty, and lookups in it fail.
TEST_F(PackTest, EmptyPackBoxesOnceThenIsCurrent) {
  BoxRecorder boxes;
  WriteFileBytes("empty.dp3", RawPack(0, {}, ""));
  EXPECT_FALSE(pack.LoadPackFile("empty.dp3"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "ERROR: Pack file is empty!");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
  EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
  EXPECT_TRUE(pack.LoadPackFile("empty.dp3"));
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_FALSE(pack.LoadFileFromPack("anything"));
  EXPECT_EQ(Log(), "ERROR: Pack file is empty!\n\nERROR: Could not find anything in pack file!\n");
}

TEST_F(PackTest, DamagedPacksFailCleanlyAndKeepTheOldPack) {
  WriteFileBytes("good", "good data");
  std::string error;
  ASSERT_TRUE(WritePack("good.dp3", {{"good", "good"}}, nullptr, &error));

  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string data(16, 'd');
  // A one-entry pack with this data is 48 + 16 = 64 bytes long, so size 17 ends one byte past it.
  // Three entries would need a directory up to byte 128. In 32-bit sums 48 + 0xFFFFFFFF wraps to
  // 47 and 0xFFFFFFF0 + 0x20 to 16, both of which would look as if they fit.
  const Case cases[] = {
      {"no bytes", ""},
      {"short header", std::string("\x01\x00\x00", 3)},
      {"header only", RawPack(1, {}, "")},
      {"huge count", RawPack(0xFFFFFFFFu, {{48, 4, "a"}}, data)},
      {"count past directory", RawPack(3, {{48, 4, "a"}}, data)},
      {"offset past end", RawPack(1, {{4000, 4, "a"}}, data)},
      {"size past end", RawPack(1, {{48, 17, "a"}}, data)},
      {"size 0xFFFFFFFF", RawPack(1, {{48, 0xFFFFFFFFu, "a"}}, data)},
      {"offset and size wrap in 32 bits", RawPack(1, {{0xFFFFFFF0u, 0x20u, "a"}}, data)},
      {"unterminated name", RawPack(1, {{48, 4, std::string(32, 'a')}}, data)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(pack.LoadPackFile("good.dp3"));
    ASSERT_TRUE(pack.LoadFileFromPack("good"));
    WriteFileBytes("bad.dp3", c.bytes);
    // A recorder for each case starts its count at zero, while the log runs on through the loop
    // and is compared from its old length.
    BoxRecorder boxes;
    const std::string before = Log();
    EXPECT_FALSE(pack.LoadPackFile("bad.dp3")) << c.what;
    EXPECT_EQ(Log().substr(before.size()), "ERROR: Cannot open file!\n") << c.what;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Boxes()[0].text, "ERROR: Cannot open pack file!");
    // The old pack stays current and its files still read.
    EXPECT_STREQ(pack.packName, "good.dp3") << c.what;
    ASSERT_TRUE(pack.LoadFileFromPack("good")) << c.what;
    EXPECT_EQ(Current(), "good data");
  }
}

TEST_F(PackTest, UnopenablePathsAreRefused) {
  WriteFileBytes("f", "x");
  std::string error;
  // Paths of 255 characters fit packName; 256 and more are refused even when the file exists.
  const std::string dir(100, 'd');
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  // 100 + 1 + 150 + 4 makes 255 characters, and one more q makes 256. The length is spread over a
  // folder and a file because Linux file systems commonly limit a single name to 255 bytes.
  const std::string fits = dir + "/" + std::string(150, 'q') + ".dp3";
  const std::string tooLong = dir + "/" + std::string(151, 'q') + ".dp3";
  ASSERT_EQ(fits.size(), 255u);
  ASSERT_EQ(tooLong.size(), 256u);
  ASSERT_TRUE(WritePack(fits, {{"f", "f"}}, nullptr, &error)) << error;
  ASSERT_TRUE(WritePack(tooLong, {{"f", "f"}}, nullptr, &error)) << error;

  BoxRecorder boxes;
  // The empty path equals the packName of a manager that has read nothing, yet it must not pass as
  // the current pack. Each of the five paths brings up its own box.
  const char* paths[] = {"missing.dp3", ".", tooLong.c_str(), "", nullptr};
  for (const char* path : paths) EXPECT_FALSE(pack.LoadPackFile(path)) << (path ? path : "null");
  EXPECT_EQ(boxes.Boxes().size(), 5u);
  EXPECT_STREQ(pack.packName, "");
  EXPECT_TRUE(pack.LoadPackFile(fits.c_str()));
  EXPECT_EQ(pack.packName, fits);

  // After UnInit nothing counts as read: the empty name fails, the old path is read again.
  pack.UnInit();
  boxes.Clear();
  EXPECT_FALSE(pack.LoadPackFile(""));
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  ASSERT_TRUE(pack.LoadPackFile(fits.c_str()));
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Current(), "x");
}

// The directory is in memory but the contents are fetched from disk at each read, so a removed
// pack fails at the next file and the earlier contents stay.
TEST_F(PackTest, FileVanishingAfterTheDirectoryKeepsTheBuffer) {
  WriteFileBytes("f", "contents");
  std::string error;
  ASSERT_TRUE(WritePack("gone.dp3", {{"f", "f"}}, nullptr, &error));
  ASSERT_TRUE(pack.LoadPackFile("gone.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  std::remove("gone.dp3");
  EXPECT_FALSE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Current(), "contents");
}

TEST_F(PackTest, DiskFiles) {
  WriteFileBytes("disk.txt", "12345");
  ASSERT_TRUE(pack.LoadFileFromDisk("disk.txt"));
  EXPECT_EQ(Current(), "12345");
  EXPECT_EQ(pack.GetCurrentFilePointer()[5], '\0');  // a zero follows disk files too

  // A null path is refused like a missing file and appears in the log as an empty name, hence the
  // two blanks in the last message.
  const char* bad[] = {"missing.txt", ".", nullptr};
  for (const char* path : bad) EXPECT_FALSE(pack.LoadFileFromDisk(path));
  EXPECT_EQ(Current(), "12345");
  EXPECT_EQ(Log(), "\nERROR: Could not find missing.txt on disk!\n\nERROR: Could not find . on disk!\n"
                   "\nERROR: Could not find  on disk!\n");
}

TEST_F(PackTest, VerboseProgressLines) {
  WriteFileBytes("f", "abc");
  std::string error;
  ASSERT_TRUE(WritePack("v.dp3", {{"f", "f"}}, nullptr, &error));
  // Switched on after the pack is written, so the log holds the reader's lines. No phrase is set,
  // which gives the (NO_PW) mark.
  core_.core.verbose = true;
  ASSERT_TRUE(pack.LoadPackFile("v.dp3"));
  ASSERT_TRUE(pack.LoadFileFromPack("f"));
  EXPECT_EQ(Log(),
            "\nLoading the DaxPack v.dp3...\n  Found 1 files in the pack.\n  Reading the headers..."
            "done!\nFinished reading the pack file!"
            "\nLoading 'f' from the pack...\n\n  -> Found a match! Reading in data..."
            "done!\n  -> Decrypting data if neccessary...(NO_PW)done!\n");
}

// The fixture's destructor makes a third call after these two.
TEST_F(PackTest, UnInitTwiceIsSafe) {
  pack.UnInit();
  pack.UnInit();
  EXPECT_EQ(pack.GetCurrentFilePointer(), nullptr);
}
