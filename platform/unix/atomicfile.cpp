// Linux implementation of the atomic file write in atomicfile.h.
#include "atomicfile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace {

// Replaces a file by writing a uniquely named temporary file beside it and renaming that over the
// target. Links are resolved first, because a rename onto a link would replace the link itself,
// and the temporary file shares the target's folder because a rename cannot cross file systems.
// When the folder refuses the new file, WriteInPlace overwrites the existing one instead.
bool g_failRename = false;

// Ends a loop such as a to b to a. The last hop must find the file itself, so a chain may hold 39
// links.
const int kMaxLinkHops = 40;
const size_t kMaxBaseInTempName = 200;  // keeps the temporary name under the 255-byte limit

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows links at the end of path to the file they name. exists tells whether that file is
// there (st then holds it); false on a link loop or an unreadable link.
bool ResolveLinks(std::string* path, bool* exists, struct stat* st) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    if (lstat(path->c_str(), st) != 0) {
      *exists = false;
      // A missing name is a success with exists false: the caller then creates the file, also at
      // the end of a dangling link.
      return errno == ENOENT;
    }
    if (!S_ISLNK(st->st_mode)) {
      *exists = true;
      return true;
    }
    char link[4096];
    const ssize_t n = readlink(path->c_str(), link, sizeof link);
    // readlink cuts a long target without notice, so a full buffer counts as a failure.
    if (n <= 0 || size_t(n) >= sizeof link) return false;
    std::string next(link, size_t(n));
    // A relative link counts from its own folder, not the working directory: /a/b naming c leads
    // to /a/c.
    if (next[0] != '/') next = FolderOf(*path) + "/" + next;
    *path = next;
  }
  return false;
}

mode_t CurrentUmask() {
  // umask tells the old mask only by setting a new one, so it is put back at once; the mask
  // belongs to the whole process.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 counts as failure, or the loop could spin without progress.
    if (n <= 0) return false;
    at += n;
    size -= size_t(n);
  }
  return true;
}

// A fresh name for the temporary file; O_EXCL makes a clash fail rather than reuse a name.
std::string TemporaryName(const std::string& folder, const std::string& base) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static uint64_t counter = 0;
  uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != ssize_t(sizeof bits)) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    bits = uint64_t(ts.tv_nsec) * 6364136223846793005ull + uint64_t(getpid());
  }
  // The counter keeps successive names apart even when the clock fallback yields the same bits
  // twice.
  bits += ++counter * 0x9E3779B97F4A7C15ull;
  std::string name = folder + "/." + base.substr(0, kMaxBaseInTempName) + ".";
  for (int i = 0; i < 8; ++i, bits /= 62) name += kLetters[bits % 62];
  return name;
}

int CreateTemporary(const std::string& folder, const std::string& base, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = TemporaryName(folder, base);
    const int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name clash is worth another try; any other errno is kept for WriteFileAtomic to
    // judge.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteInPlace(const std::string& target, const void* data, size_t size) {
  const int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && WriteAll(fd, data, size);
  // Cutting comes after writing and removes the old tail: 60 bytes over a 100-byte file leave 60.
  ok = ok && ftruncate(fd, off_t(size)) == 0;
  ok = ok && fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename itself is done; a folder that cannot sync changes nothing of it
  close(fd);
}

}  // namespace

bool WriteFileAtomic(const char* path, const void* data, size_t size) {
  if (!path || !*path || (!data && size > 0)) return false;
  std::string target = path;
  bool exists = false;
  struct stat old;
  if (!ResolveLinks(&target, &exists, &old)) return false;
  if (exists && !S_ISREG(old.st_mode)) return false;
  const std::string folder = FolderOf(target), base = BaseOf(target);
  if (base.empty()) return false;

  std::string temporary;
  const int fd = CreateTemporary(folder, base, &temporary);
  if (fd < 0) {
    // errno still belongs to the failed open here, so it is read before any other call can change
    // it.
    const bool folderRefused = errno == EACCES || errno == EPERM;
    return folderRefused && exists && WriteInPlace(target, data, size);
  }
  // The mode is set with fchmod, which ignores the umask, so a new file has to apply it here: 0666
  // with mask 022 gives 0644.
  const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  bool ok = fchmod(fd, mode) == 0;
  ok = ok && WriteAll(fd, data, size);
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  ok = ok && fsync(fd) == 0;
  // close stands first so that the descriptor is released even after an earlier step failed.
  ok = close(fd) == 0 && ok;
  ok = ok && !g_failRename && rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

void AtomicFileFailRenameForTests(bool fail) { g_failRename = fail; }
