/*
 * Reads files whole, and replaces them so that a reader finds either the old content or the new. A
 * save goes through the helpers in a fixed order: lock the folder, clear leftovers, create a
 * temporary file, write and sync it, rename it over the target, sync the folder. Reading, saving
 * and keeping aside put the reason for a failure in the error string when the caller passed one.
 */
#include "engine/platform/posix/PosixFileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <random>

namespace engine {
namespace {
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// write() may take only part of the data: of 10000 bytes it may accept 4096, and the loop goes on
// with the remaining 5904.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is sure to survive a power cut only once its folder is synced. A bare file name has an
// empty parent path, which stands for the working folder.
bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The folder, open and locked for as long as one save lasts: saves by other copies of the app wait.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // flock() waits for the holder; a signal may interrupt the wait, so it is asked again.
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

constexpr const char* kTempMark = ".tmp-";

// A new file beside `path`, created exclusively and never through a symlink (O_EXCL does not follow
// one; O_NOFOLLOW says so twice), readable by the owner only.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp) {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix = kTempMark;
    // Eight base-36 digits, lowest first: r = 71 gives 71 % 36 = 35, "z", then 1, then zeros, so
    // ".tmp-z1000000".
    for (std::uint64_t r = rng(), i = 0; i < 8; ++i, r /= 36) suffix += digits[r % 36];
    tmp = path;
    tmp += suffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Temporary files of saves killed before their rename; no save is under way while the lock is held.
void RemoveLeftovers(const std::filesystem::path& path) {
  std::error_code ec;
  const std::string prefix = path.filename().string() + kTempMark;
  for (std::filesystem::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    // rfind at position 0 tests only the start of the name, and symlink_status does not follow a
    // link, so links and folders stay.
    if (it->path().filename().string().rfind(prefix, 0) == 0 &&
        it->symlink_status(ec).type() == std::filesystem::file_type::regular)
      ::unlink(it->path().c_str());
  }
}
}  // namespace

std::optional<std::string> PosixFileStore::Read(const std::filesystem::path& path, std::string* error) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer: start-up would hang for good.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Errno("cannot open");
    return std::nullopt;
  }
  struct stat st {};
  // Asked of the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = Errno("cannot read");
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

bool PosixFileStore::WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) {
  std::error_code ec;
  auto folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  FolderLock lock(folder);
  if (lock.Fd() < 0) {
    if (error) *error = Errno("cannot open the folder");
    return false;
  }
  // Needs the lock: without it this could delete the temporary file another copy is still writing.
  RemoveLeftovers(path);
  std::filesystem::path tmp;
  int fd = CreateTemporary(path, tmp);
  if (fd < 0) {
    if (error) *error = Errno("cannot create the temporary file");
    return false;
  }
  // Synced before the rename, or a crash could leave the final name on data that never reached the
  // disk.
  if (!WriteAll(fd, data.data(), data.size()) || ::fsync(fd) != 0) {
    if (error) *error = Errno("cannot write");
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = Errno("cannot replace the file");
    ::unlink(tmp.c_str());
    return false;
  }
  // The new file is in place by now, so a failed folder sync sets the message but still counts as
  // saved.
  if (::fsync(lock.Fd()) != 0 && error) *error = Errno("cannot sync the folder");
  return true;
}

// Renames the file to its name plus ".bak", replacing an earlier one; a missing file counts as
// success, as there is nothing to keep.
bool PosixFileStore::KeepAside(const std::filesystem::path& path, std::string* error) {
  auto bak = path;
  bak += ".bak";
  if (::rename(path.c_str(), bak.c_str()) != 0 && errno != ENOENT) {
    if (error) *error = Errno("cannot rename");
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<std::uintmax_t> PosixFileStore::SizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

// A lookup that fails, as in a folder that may not be searched, answers false.
bool PosixFileStore::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}
}  // namespace engine
