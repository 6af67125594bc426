#pragma once
// Sharing on SDL: pictures drawn by the same software renderer as the headless frames, the
// desktop's pictures and documents folders, SDL's clipboard (only where a video driver runs).
#include "engine/ui/Sharing.h"

#include <filesystem>

namespace engine {
class SdlSharing final : public Sharing {
 public:
  // A picture taller than this is cut: about 60 MB of pixels at 1080 wide.
  static constexpr int kMaxHeight = 14000;
  SdlSharing(std::filesystem::path assets, FontFiles fonts) : assets_(std::move(assets)), fonts_(std::move(fonts)) {}
  std::optional<std::filesystem::path> SavePicture(int width, const std::function<float(Graphics&)>& measure,
                                                   const std::function<void(Graphics&)>& draw,
                                                   const std::filesystem::path& folder, const std::string& stem,
                                                   std::string* problem) override;
  std::optional<std::filesystem::path> SaveFile(const std::filesystem::path& folder, const std::string& stem,
                                                const std::string& ext, const std::string& data,
                                                std::string* problem) override;
  std::optional<std::filesystem::path> PicturesFolder() override;
  std::optional<std::filesystem::path> DocumentsFolder() override;
  bool CopyText(const std::string& text) override;
  bool HandOn(const std::filesystem::path& picture, const std::string& text,
              std::function<void(Outcome)> done) override;

 private:
  std::filesystem::path assets_;
  FontFiles fonts_;
};
}  // namespace engine
