#pragma once
// Asset files that are not there when the program starts and arrive when first asked for: the
// browser build downloads the pictures of all but its first screens when they are needed. A source
// gets a file into the assets folder; until it has, the file is not local and whoever draws it
// shows something else (Image's placeholder). With no source (the desktop) every file is local.
//
// Drawing asks first (a picture on screen now), asking ahead (the next screen, a reading's cards)
// queues behind it; at most kInFlight files are fetched at once, so on a slow link the first one
// asked for arrives first instead of all of them together. A failed fetch is logged once per file
// and asked again kRetrySeconds later, when the next frame draws it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct OnDemandFile {
  std::string path;  // relative to the assets folder
  std::uintmax_t size = 0;
  std::string sha256;  // lowercase hex, the source checks what arrives against it
};

class FileSource {
 public:
  virtual ~FileSource() = default;
  // Starts getting one file of the index. The answer comes later, on the main thread, through
  // OnDemandFiles::Arrived or Failed (it may also come before this returns).
  virtual void Fetch(const OnDemandFile& file) = 0;
};

class OnDemandFiles {
 public:
  static constexpr int kInFlight = 2;
  static constexpr double kRetrySeconds = 4;

  // The files that may arrive later, and who gets them. A null source: every file counts as local.
  static void Use(FileSource* source, std::vector<OnDemandFile> index);
  // The index's entry, whether the file is local yet or not; null for a file not in the index.
  static const OnDemandFile* Find(const std::string& path);
  // True when the file can be read now. Otherwise asks for it ahead of what was only asked ahead.
  static bool Ready(const std::string& path);
  // Asks for a file ahead of need, behind what was asked before. True when it is local already.
  static bool Want(const std::string& path);
  // Files asked for and not answered yet.
  static std::size_t Waiting();

  // The source's answers. An arrival marks a visible change, so the next frame draws the file.
  static void Arrived(const std::string& path);
  static void Failed(const std::string& path, const std::string& why);

  static void Reset();
};
}  // namespace engine
