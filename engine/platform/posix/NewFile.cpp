/*
 * Creates files under names nobody holds yet. CreateNewFile walks the numbered names until an
 * exclusive open succeeds and hands over the open descriptor with its path. WriteNewFile builds on
 * it: it writes all the data, syncs and closes, and removes the file again if one of those steps
 * fails.
 */
#include "engine/platform/posix/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
std::optional<NewFile> CreateNewFile(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& ext, unsigned mode, std::string* problem) {
  for (int n = 1; n < 1000; ++n) {
    // Appended piece by piece: GCC's -O3 takes "-" + a number for an overlapping copy (-Wrestrict).
    std::string name = stem;
    // With stem "shot" and ext "png" the names run shot.png, shot-2.png and so on to shot-999.png.
    if (n != 1) name.append("-").append(std::to_string(n));
    const auto path = folder / name.append(".").append(ext);
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0) return NewFile{fd, path};
    // A taken name or a link there moves on to the next number; another error, such as a missing
    // folder, ends the search.
    if (errno != EEXIST && errno != ELOOP) {
      if (problem) *problem = "cannot create " + path.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  if (problem) *problem = "every name from " + stem + "." + ext + " on is taken in " + folder.string();
  return std::nullopt;
}

std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder, const std::string& stem,
                                                  const std::string& ext, const std::string& data, unsigned mode,
                                                  std::string* problem) {
  auto file = CreateNewFile(folder, stem, ext, mode, problem);
  if (!file) return std::nullopt;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < data.size()) {
    const ssize_t n = ::write(file->fd, data.data() + done, data.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      ok = false;
  }
  // errno is kept here because close() and unlink() may change it; a failed fsync or close leaves
  // err at 0 and is reported as EIO.
  const int err = ok ? 0 : errno;
  if (ok && ::fsync(file->fd) != 0) ok = false;
  if (::close(file->fd) != 0) ok = false;
  if (!ok) {
    if (problem) *problem = "cannot write " + file->path.string() + ": " + std::strerror(err ? err : EIO);
    ::unlink(file->path.c_str());
    return std::nullopt;
  }
  return file->path;
}
}  // namespace engine
