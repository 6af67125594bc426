#pragma once
// Shared pieces of the advert and consent tests: a scratch folder on disk, and a recorder of the
// events an advert delivers.
#include "services/ads/Ads.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace service_tests {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarot-services-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& relative, const std::string& content) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

// Every event of one advert, in the order delivered, with the thread it ran on.
struct EventRecorder {
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;

  void Attach(ads::Interstitial& ad) {
    auto note = [this](std::string e) {
      events.push_back(std::move(e));
      threads.push_back(std::this_thread::get_id());
    };
    ad.onOpened = [note] { note("opened"); };
    ad.onImpression = [note] { note("impression"); };
    ad.onEarning = [note](const ads::Earning& v) { note("earning:" + std::to_string(v.amount) + ":" + v.currency); };
    ad.onTap = [note] { note("tap"); };
    ad.onClosed = [note] { note("closed"); };
    ad.onShowFailed = [note](std::optional<ads::Failure> f) {
      note(f ? "show-failed:" + std::to_string(f->code) : std::string("show-failed:none"));
    };
  }
};

// The folder of this source tree, found from this file's own path.
inline std::filesystem::path SourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace service_tests
