#pragma once
// What sharing something outside the app needs from the platform: a picture drawn offscreen and
// saved as PNG, the user's pictures folder, and the clipboard. The platform installs one
// (platform/sdl); tests install their own.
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
  // is written to `file` (a failed write leaves no file).
  virtual bool SavePicture(int width, const std::function<float(Graphics&)>& measure,
                           const std::function<void(Graphics&)>& draw, const std::filesystem::path& file,
                           std::string* problem) = 0;
  // The user's pictures folder, when the system names an existing one.
  virtual std::optional<std::filesystem::path> PicturesFolder() = 0;
  // False when there is no clipboard to put text on (headless).
  virtual bool CopyText(const std::string& text) = 0;

  static Sharing* Current();
  static void SetCurrent(Sharing* sharing);
};
}  // namespace engine
