#pragma once
// The shipped advert source: the app's own adverts, pictures from the assets folder described by
// ads/catalogue.json. A fetch waits out the unit's latency on the source's one worker thread and is
// answered from there (or on the platform's timers where it has them: the browser's one thread);
// the advert itself is shown as an engine overlay. House adverts track nothing: they send nothing,
// store nothing and know nothing about the person in front of the screen.
//
// Catalogue (untrusted; at most kMaxCatalogueBytes, nested at most kMaxCatalogueDepth):
//   {"units": {"<unit id>": {"fill": 0..1, "latencySeconds": 0..600,
//                            "creatives": [{"picture": "ads/house_0.png", "valueMicros": 0, "currency": "EUR"}]}}}
// A faulty unit or creative is reported and left out; the rest of the file still counts.
#include "services/ads/Ads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
class FileStore;
}

namespace ads {

inline constexpr std::size_t kMaxCatalogueBytes = 64 * 1024;
inline constexpr int kMaxCatalogueDepth = 6;
inline constexpr std::size_t kMaxUnits = 32;
inline constexpr std::size_t kMaxCreativesPerUnit = 16;
inline constexpr double kMaxLatencySeconds = 600;

struct HouseCreativeEntry {
  std::string picture;  // relative to the assets folder, checked to stay inside it
  Earning value;
};

struct HouseUnit {
  double fill = 1;                            // share of fetches that get an advert
  double latencySeconds = 0;                  // how long a fetch takes to answer
  std::vector<HouseCreativeEntry> creatives;  // shown in turn
};

struct HouseCatalogue {
  std::map<std::string, HouseUnit> units;
};

// Parses catalogue text. Whole-file faults give nullopt and *error; faults of single entries are
// appended to *problems and the entry is skipped.
std::optional<HouseCatalogue> ParseHouseCatalogue(std::string_view text, const std::filesystem::path& assetsDir,
                                                  std::vector<std::string>* problems, std::string* error);

// Where the worker reads the time. By default the run's clock (engine RunClock: the frame clock
// headless, real time in a window); tests use ManualClock to decide exactly when latency has passed.
class Clock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;  // any thread
};

class RunClockTime final : public Clock {
 public:
  TimePoint Now() const override;
};

class ManualClock final : public Clock {
 public:
  TimePoint Now() const override { return TimePoint(std::chrono::nanoseconds(nanos_.load())); }
  void Advance(std::chrono::nanoseconds by) { nanos_ += by.count(); }

 private:
  std::atomic<std::int64_t> nanos_{0};
};

struct HouseSettings {
  std::shared_ptr<const Clock> clock;             // default: the run's clock, settled every frame
  std::uint64_t seed = 0x5eed'7a40'0000'0001ULL;  // fill draws are repeatable run to run
};

class HouseSource final : public Source {
 public:
  HouseSource(std::filesystem::path assetsDir, HouseCatalogue catalogue, HouseSettings settings);
  // Reads <assetsDir>/ads/catalogue.json through `store`. A missing or unusable file is reported
  // (a warning in the log) and gives a source with no units, whose fetches fail.
  static std::shared_ptr<HouseSource> FromAssets(engine::FileStore& store, const std::filesystem::path& assetsDir,
                                                 HouseSettings settings = {});
  // Answers fetches still waiting with kSourceClosed, then joins the worker.
  ~HouseSource() override;
  HouseSource(const HouseSource&) = delete;
  HouseSource& operator=(const HouseSource&) = delete;

  // Latency: the command line's --ads-latency (LatencyOption.h), when given, replaces the unit's.
  void Fill(const std::string& unitId, const LoadRequest& request, FillReply reply) override;

  // Blocks until every fetch whose latency has passed on the clock has been answered (posted to the
  // main thread). For tests, so that they can drain without sleeping.
  void WaitUntilSettled();
  std::size_t Waiting() const;
  const HouseCatalogue& Catalogue() const { return catalogue_; }

 private:
  struct Job {
    Clock::TimePoint due;
    std::uint64_t order;
    FillReply reply;
    FillResult result;
  };
  void Work();
  // Without a worker (engine Timers, the browser): one timer per fetch answers what is due, and so
  // does the frame clock's settle hook. A timer that fired early is armed again.
  void ArmTimer(double seconds);
  void AnswerDue(bool fromTimer);
  double NextDraw();  // in [0, 1)

  const std::filesystem::path assets_;
  const HouseCatalogue catalogue_;
  std::shared_ptr<const Clock> clock_;

  mutable std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::vector<Job> jobs_;  // a heap, soonest first
  std::uint64_t nextOrder_ = 0;
  std::uint64_t rng_;
  std::map<std::string, std::size_t> turn_;  // next creative of each unit
  bool busy_ = false;
  bool stop_ = false;
  std::size_t settleHook_ = 0;  // on the run's clock: the frame step waits for what came due
  std::thread worker_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // timers outlived by the source do nothing
};

// For --check: the catalogue and every creative it names, each fault on one line.
void CheckHouseCatalogue(engine::FileStore& store, const std::filesystem::path& assetsDir,
                         std::vector<std::string>& faults);

// Builds the house source from the assets folder and puts it in use. Called once at start.
std::shared_ptr<HouseSource> UseHouseAdverts(engine::FileStore& store, const std::filesystem::path& assetsDir);

}  // namespace ads
