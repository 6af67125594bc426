#pragma once
// SDL and its font engine for the run, started once and stopped at the end; and the sound device.
#include "engine/audio/SoundSource.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class SdlSystem {
 public:
  // Window runs need video on a real display (X11 or Wayland): when there is none, *noDisplay says
  // why and the run may go on headless. Headless runs start SDL without video.
  static std::unique_ptr<SdlSystem> Start(bool window, std::string* noDisplay, std::string& problem);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
  // The window's sound, or a recorder when headless or when there is no sound. Per platform: SDL_mixer
  // on the desktop (desktop/DesktopSound.cpp), the page's Web Audio in a browser (web/BrowserSound.cpp),
  // none on the null platform (null/NullSound.cpp).
  static std::unique_ptr<AudioDevice> OpenAudio(bool window, const std::filesystem::path& assets);

 private:
  SdlSystem() = default;
  bool ttf_ = false;
};
}  // namespace engine
