#include "engine/platform/posix/PosixFileStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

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

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
}  // namespace

std::optional<std::string> PosixFileStore::Read(const std::filesystem::path& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Errno("cannot open");
    return std::nullopt;
  }
  struct stat st {};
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
  auto tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (error) *error = Errno("cannot create the temporary file");
    return false;
  }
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
  if (!SyncFolder(folder) && error) *error = Errno("cannot sync the folder");
  return true;
}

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

bool PosixFileStore::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}
}  // namespace engine
