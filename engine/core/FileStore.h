#pragma once
// File access the core needs, behind an interface so that the core holds no platform calls.
// The POSIX backend writes atomically: a unique temporary file, fsync, rename over the old one, fsync
// of the folder; a process killed at any moment leaves the old or the new file, never a torn one.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FileStore {
 public:
  virtual ~FileStore() = default;
  // Whole file, or nullopt when it does not exist or cannot be read (reason in *error). Only
  // regular files are read: a FIFO or a device never blocks or streams endlessly.
  virtual std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) = 0;
  virtual bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) = 0;
  // Moves a bad file aside (to path + ".bak"), so that it is kept and not overwritten.
  virtual bool KeepAside(const std::filesystem::path& path, std::string* error) = 0;
  virtual bool Exists(const std::filesystem::path& path) = 0;
  // Size in bytes, or nullopt when the file cannot be examined.
  virtual std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& path) = 0;
};

// Reads at most maxBytes; a larger file is an error (no untrusted file is read whole into memory).
std::optional<std::string> ReadCapped(FileStore& store, const std::filesystem::path& path, std::size_t maxBytes,
                                      std::string* error);

// A small file the app keeps (settings, a service's saved answer). Only a file read whole can be judged:
// one that could not be read (I/O error, no permission, not a regular file) may still be good and
// must be left alone, where one too large or not parsing is damaged and may be moved aside.
struct StoredFile {
  enum class Outcome { Read, Missing, TooLarge, Unreadable };
  Outcome outcome = Outcome::Missing;
  std::string text;     // when Read
  std::string problem;  // when TooLarge or Unreadable
};
StoredFile ReadStored(FileStore& store, const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
