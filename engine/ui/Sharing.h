#pragma once
// What sharing something outside the app needs from the platform: a picture drawn offscreen and
// saved as PNG, a file the user keeps (an export), the user's folders, and the clipboard. The
// platform installs one (platform/sdl); tests install their own. Every file is new: "stem.ext" in
// the folder, or "stem-2.ext"... when the name is taken, created exclusively and never through a
// link, so nothing already there is written over and two copies of the app get two files.
#include "engine/ui/Graphics.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Sharing {
 public:
  virtual ~Sharing() = default;
  // A picture `width` canvas units wide at one pixel a unit: `measure` gets a graphics to measure
  // text with and returns the height needed; `draw` then draws on a frame that tall, and the frame
  // is written to a new "stem.png" in `folder`. The file made, or nothing with the reason (a failed
  // write leaves no file).
  virtual std::optional<std::filesystem::path> SavePicture(int width, const std::function<float(Graphics&)>& measure,
                                                           const std::function<void(Graphics&)>& draw,
                                                           const std::filesystem::path& folder, const std::string& stem,
                                                           std::string* problem) = 0;
  // `data` into a new "stem.ext" in `folder`, private to the user (0600); as for pictures. Where the
  // platform keeps no folder of the user's (a browser) the file is handed over as a download and
  // the path returned is its name alone.
  virtual std::optional<std::filesystem::path> SaveFile(const std::filesystem::path& folder, const std::string& stem,
                                                        const std::string& ext, const std::string& data,
                                                        std::string* problem) = 0;
  // The user's pictures and documents folders, when the system names them.
  virtual std::optional<std::filesystem::path> PicturesFolder() = 0;
  virtual std::optional<std::filesystem::path> DocumentsFolder() = 0;
  // False when there is no clipboard to put text on (headless).
  virtual bool CopyText(const std::string& text) = 0;

  // What became of a picture and its text handed on by the platform itself.
  enum class Outcome { kShared, kDownloadedTextCopied, kDownloaded, kCancelled, kFailed };
  // Where the platform hands a saved picture and its text on by a way of its own (a browser: the
  // phone's share sheet, else a download of the picture and the text on the clipboard), it takes
  // them here and later calls `done` once, on the main thread, with what happened; false where it
  // has no such way (the picture stays where it was saved and CopyText copies the text).
  virtual bool HandOn(const std::filesystem::path& picture, const std::string& text,
                      std::function<void(Outcome)> done) {
    (void)picture;
    (void)text;
    (void)done;
    return false;
  }

  static Sharing* Current();
  static void SetCurrent(Sharing* sharing);
};
}  // namespace engine
