// Atomic file writes: modes, links, names beside the target, failures that keep the old file.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "atomicfile.h"

namespace {

// Exercises WriteFileAtomic on real files and judges it by what is left on disk: bytes, permission
// bits, links and the names in the folder. The tests lay out files with WriteFileBytes, write
// through this wrapper, then look with ModeOf, IsLink and Names; comparing the whole name list is
// what reveals a temporary left behind. Most paths are relative, so the scratch folder made by the
// fixture has to be the working directory. The rename failure switch is state shared by the whole
// process and must be off again when a test ends.
bool Write(const std::string& path, const std::string& bytes) {
  return WriteFileAtomic(path.c_str(), bytes.data(), bytes.size());
}

// Follows links, so a link reports the mode of its target. The mask drops the file type but keeps
// the set-id and sticky bits, and a path that cannot be examined gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// lstat looks at the link itself; stat would follow it and S_ISLNK could not be true.
bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list, the same answer as an empty folder.
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  // readdir promises no order, and the tests compare with lists written in sorted order.
  std::sort(names.begin(), names.end());
  return names;
}

// The folder is named after the running test. The destructor resets the switch even when a failed
// ASSERT leaves a test early, so later tests can rename again.
class AtomicFileTest : public ::testing::Test {
 protected:
  AtomicFileTest() : dir(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  ~AtomicFileTest() override { AtomicFileFailRenameForTests(false); }
  ScratchDir dir;
};

}  // namespace

TEST_F(AtomicFileTest, NewFilesTakeTheUmaskReplacedFilesKeepTheirMode) {
  // 0666 without the bits of 027 is 0640, the mode expected below. The old mask returns at once so
  // that it cannot affect the other files.
  const mode_t previous = umask(027);
  EXPECT_TRUE(Write("new.bin", "fresh"));
  umask(previous);
  EXPECT_EQ(ReadFileBytes("new.bin"), "fresh");
  EXPECT_EQ(ModeOf("new.bin"), mode_t(0640));

  // The old contents are longer than the new, so a write that failed to shorten the file would
  // leave a tail.
  WriteFileBytes("private.bin", "old contents, longer than the new");
  chmod("private.bin", 0600);
  EXPECT_TRUE(Write("private.bin", "new"));
  EXPECT_EQ(ReadFileBytes("private.bin"), "new");
  EXPECT_EQ(ModeOf("private.bin"), mode_t(0600));

  // Zero bytes is a valid write: the file becomes empty but stays in place.
  EXPECT_TRUE(Write("private.bin", ""));
  EXPECT_EQ(ReadFileBytes("private.bin"), "");
  EXPECT_TRUE(FileExists("private.bin"));
  EXPECT_EQ(Names("."), (std::vector<std::string>{"new.bin", "private.bin"}));
}

TEST_F(AtomicFileTest, NamesBesideTheTargetAreNeverUsed) {
  // Whatever lies at the names an older writer used stays as it is.
  WriteFileBytes("victim.bin", "victim");
  // Writing through this link would overwrite victim.bin, and the folder below could not be opened
  // for writing at all.
  ASSERT_EQ(symlink("victim.bin", "a.map.tmp"), 0);
  WriteFileBytes("b.map.tmp", "someone's file");
  mkdir("c.map.tmp", 0755);
  for (const char* target : {"a.map", "b.map", "c.map"}) EXPECT_TRUE(Write(target, target)) << target;

  EXPECT_EQ(ReadFileBytes("victim.bin"), "victim");
  EXPECT_TRUE(IsLink("a.map.tmp"));
  EXPECT_EQ(ReadFileBytes("b.map.tmp"), "someone's file");
  EXPECT_EQ(ReadFileBytes("c.map"), "c.map");
  EXPECT_EQ(Names("."), (std::vector<std::string>{"a.map", "a.map.tmp", "b.map", "b.map.tmp", "c.map",
                                                   "c.map.tmp", "victim.bin"}));
}

TEST_F(AtomicFileTest, LinksAreFollowedToTheFileTheyName) {
  mkdir("real", 0755);
  WriteFileBytes("real/map.bin", "old");
  chmod("real/map.bin", 0600);
  ASSERT_EQ(symlink("real/map.bin", "first"), 0);
  ASSERT_EQ(symlink("first", "second"), 0);  // a chain: second -> first -> real/map.bin
  EXPECT_TRUE(Write("second", "through two links"));
  EXPECT_TRUE(IsLink("second"));
  EXPECT_TRUE(IsLink("first"));
  EXPECT_EQ(ReadFileBytes("real/map.bin"), "through two links");
  EXPECT_EQ(ModeOf("real/map.bin"), mode_t(0600));
  EXPECT_EQ(Names("real"), std::vector<std::string>{"map.bin"});  // the temporary lay beside the real file

  // Two links that name each other lead to no file, so the write must fail and leave both as they
  // were.
  ASSERT_EQ(symlink("loop2", "loop1"), 0);
  ASSERT_EQ(symlink("loop1", "loop2"), 0);
  EXPECT_FALSE(Write("loop1", "x"));
  EXPECT_EQ(Names("."), (std::vector<std::string>{"first", "loop1", "loop2", "real", "second"}));
}

TEST_F(AtomicFileTest, FailuresKeepTheOldFileAndLeaveNothingBehind) {
  WriteFileBytes("kept.bin", "the old file");
  // With the switch on, replacing a file and creating one both fail. The name list at the end also
  // proves that fresh.bin did not appear.
  AtomicFileFailRenameForTests(true);
  EXPECT_FALSE(Write("kept.bin", "never seen"));
  EXPECT_FALSE(Write("fresh.bin", "never seen"));
  AtomicFileFailRenameForTests(false);
  EXPECT_EQ(ReadFileBytes("kept.bin"), "the old file");

  mkdir("folder", 0755);
  EXPECT_FALSE(Write("folder", "x"));
  EXPECT_FALSE(Write("no/such/folder/x.bin", "x"));
  EXPECT_FALSE(Write("/dev/null", "x"));  // not a regular file
  // A null path, an empty path, and null data with a size above zero are refused before a file
  // appears.
  EXPECT_FALSE(WriteFileAtomic(nullptr, "x", 1));
  EXPECT_FALSE(WriteFileAtomic("", "x", 1));
  EXPECT_FALSE(WriteFileAtomic("nodata.bin", nullptr, 1));
  EXPECT_EQ(Names("."), (std::vector<std::string>{"folder", "kept.bin"}));
  EXPECT_TRUE(Names("folder").empty());
}

// Permissions bind only an ordinary user: as root the writes run in a child that drops to nobody.
TEST_F(AtomicFileTest, ReadOnlyFolderIsWrittenInPlace) {
  // mkdtemp writes the final name into this buffer, so it must be an array and not a pointer to a
  // literal.
  char folderName[] = "/tmp/bk3-atomic-XXXXXX";
  ASSERT_NE(mkdtemp(folderName), nullptr);
  const std::string folder = folderName;
  const std::string writable = folder + "/writable.bin", locked = folder + "/locked.bin";
  WriteFileBytes(writable, "old contents of the writable file");
  WriteFileBytes(locked, "locked");
  chmod(writable.c_str(), 0644);
  chmod(locked.c_str(), 0444);
  const bool root = geteuid() == 0;
  const uid_t nobody = 65534;
  if (root) {
    // The child becomes the owner of all three, so the owner bits decide: 0644 lets it write, 0444
    // and 0555 do not.
    for (const std::string& path : {folder, writable, locked}) ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
  }
  // Closed last, because the files had to be created first. No new name can be added now, which
  // rules out a temporary beside the target.
  chmod(folder.c_str(), 0555);

  // One bit for each write that succeeded, so a single number from 0 to 7 tells which ones did and
  // fits in an exit status.
  auto writes = [&]() {
    int results = 0;
    if (Write(writable, "in place")) results |= 1;
    if (Write(locked, "x")) results |= 2;
    if (Write(folder + "/new.bin", "x")) results |= 4;
    return results;
  };
  int results = -1;
  if (!root) {
    results = writes();
  } else {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group must go first, since a process that has given up root may no longer change it.
      // 100 lies outside the range of real results.
      if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
      // _exit ends the child without running the test program's own exit handlers a second time.
      _exit(writes());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    results = WEXITSTATUS(status);
  }
  EXPECT_EQ(results, 1);  // only the writable file, in place
  EXPECT_EQ(ReadFileBytes(writable), "in place");
  EXPECT_EQ(ModeOf(writable), mode_t(0644));
  EXPECT_EQ(ReadFileBytes(locked), "locked");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"locked.bin", "writable.bin"}));

  // An ordinary user cannot delete entries from a folder without write permission, so it is given
  // back first.
  chmod(folder.c_str(), 0755);
  std::system(("rm -rf '" + folder + "'").c_str());
}
