#pragma once
// A new file under a name of its own: "stem.ext" in a folder, or "stem-2.ext", "stem-3.ext"... when
// the name is taken. Each name is created exclusively and never through a link (O_CREAT | O_EXCL |
// O_NOFOLLOW), so a file or a link planted at the name is passed over, never written through, and
// two copies of the app saving at the same moment always get two files.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
struct NewFile {
  int fd = -1;  // open for writing; the caller closes it
  std::filesystem::path path;
};
std::optional<NewFile> CreateNewFile(const std::filesystem::path& folder, const std::string& stem,
                                     const std::string& ext, unsigned mode, std::string* problem);
// Writes `data` to a new file (as above), synced to the disk; a failed write leaves no file.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder, const std::string& stem,
                                                  const std::string& ext, const std::string& data, unsigned mode,
                                                  std::string* problem);
}  // namespace engine
