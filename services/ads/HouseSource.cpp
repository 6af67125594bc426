/*
 * Reads a catalogue of house adverts and answers fetches from it after a set delay. Parsing keeps
 * the good units and lists the faults of the rest. Fill decides the outcome at once and queues it
 * as a job in jobs_, a heap ordered by due time; a worker thread, or platform timers where there
 * are any, sends the reply when the clock reaches it. mutex_ guards the queue, the random state,
 * the turns and the stop and busy flags, and is released before queued replies are made. A filled
 * advert checks its picture file again before it goes on screen.
 */
#include "services/ads/HouseSource.h"

#include "services/ads/AssetPath.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/ads/LabelLanguage.h"
#include "services/ads/LatencyOption.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/core/RunClock.h"
#include "engine/core/SafeJson.h"
#include "engine/core/Timers.h"
#include "engine/ui/PngFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace ads {
namespace fs = std::filesystem;
using engine::Json;

namespace {
constexpr std::int64_t kMaxValueMicros = 1'000'000'000'000;  // a million per impression is already absurd

bool PlainUnitId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  // The cast is needed: isalnum is undefined for negative values, which a plain char can hold for
  // bytes above 0x7f.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
}

bool CurrencyCode(const std::string& code) {
  // Checks the shape only: "XYZ" passes whether or not such a currency exists.
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A number field in [lo, hi], or the fallback when absent. False when present but wrong.
bool ReadNumber(const Json& object, const char* key, double lo, double hi, double& out) {
  auto it = object.find(key);
  // `out` is written only on success, so the value the caller put there beforehand serves as the
  // fallback.
  if (it == object.end()) return true;
  if (!it->is_number()) return false;
  double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

std::optional<HouseCreativeEntry> ParseCreative(const Json& j, const fs::path& assets, std::string& why) {
  if (!j.is_object()) {
    why = "a creative must be an object";
    return std::nullopt;
  }
  auto picture = j.find("picture");
  if (picture == j.end() || !picture->is_string()) {
    why = "a creative needs a \"picture\" name";
    return std::nullopt;
  }
  HouseCreativeEntry entry;
  entry.picture = picture->get<std::string>();
  std::string pathWhy;
  // Only the path is judged here. The file may be absent or damaged and the entry is still
  // accepted; its bytes are checked when the advert is about to be shown.
  if (!ResolveAsset(assets, entry.picture, &pathWhy)) {
    // The name itself is not repeated: it came from outside and may be anything.
    why = "a creative's picture is refused: " + pathWhy;
    return std::nullopt;
  }
  // With neither field present, the entry earns 0 EUR.
  entry.value.currency = "EUR";
  if (auto v = j.find("valueMicros"); v != j.end()) {
    // The type test comes first, so get is reached only for whole numbers; 5.0 is refused because
    // JSON reads it as a float.
    if (!v->is_number_integer() || v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > kMaxValueMicros) {
      why = "\"valueMicros\" of " + entry.picture + " must be a whole number from 0 to 10^12";
      return std::nullopt;
    }
    entry.value.amount = v->get<std::int64_t>();
  }
  if (auto c = j.find("currency"); c != j.end()) {
    if (!c->is_string() || !CurrencyCode(c->get<std::string>())) {
      why = "\"currency\" of " + entry.picture + " must be three capital letters";
      return std::nullopt;
    }
    entry.value.currency = c->get<std::string>();
  }
  return entry;
}

// The picture file is whole: read within the size cap, a PNG whose every chunk checks out.
bool CreativeUsable(const fs::path& file, std::string* why) {
  std::string problem;
  auto bytes = engine::ReadPictureFile(file, &problem);
  // Reading and checking write to the same `problem`, and the check is skipped if the read failed,
  // so the reason given belongs to the step that stopped.
  if (bytes && engine::CheckPngFile(*bytes, &problem)) return true;
  if (why) *why = problem;
  return false;
}

// A filled house advert: one picture of one unit.
class HouseCreative final : public Creative {
 public:
  HouseCreative(fs::path assets, std::string unit, HouseCreativeEntry entry)
      : assets_(std::move(assets)), unit_(std::move(unit)), entry_(std::move(entry)) {}

  FillDetails Details() const override { return FillDetails{"house", unit_, entry_.picture}; }
  // Reads and checks the whole picture file on each call, so it is not something to ask every
  // frame.
  bool CanPresent() const override { return PictureFile(nullptr).has_value(); }

  void Present() override {
    std::string why;
    if (!PictureFile(&why)) {
      engine::Log::Warning("house advert " + entry_.picture + " cannot be shown: " + why);
      Events().ShowFailed(Failure{kCreativeMissing, "the advert's picture " + entry_.picture + " is unusable: " + why});
      return;
    }
    AdEvents events = Events();
    auto overlay = std::make_shared<HouseAdOverlay>(entry_.picture, LabelLanguage(), events);
    // Kept weak on purpose: the posted task owns the overlay until the drain, then the overlay
    // stack does. Once it is closed, Withdraw finds nothing to dismiss.
    overlay_ = overlay;
    // The overlay goes up in the same drain that delivers "opened", just before it; a Release in
    // between drops both.
    engine::MainThread::Post(std::weak_ptr<void>(life_), [overlay] {
      if (overlay->IsOpen()) engine::Overlays::Open(overlay);
    });
    // These must stay after the Post above, since the queue's order is what puts the overlay up
    // before "opened" is delivered.
    events.Opened();
    events.Impression();
    events.Earned(entry_.value);
  }

  void GetReady() override {
    // An advert that Present would refuse gets no pictures prepared.
    if (PictureFile(nullptr)) HouseAdOverlay::PrepareFor(entry_.picture);
  }

  void Withdraw() override {
    // Two cases: resetting life_ makes an opening still in the queue lapse, and Dismiss takes down
    // an overlay that is already up.
    life_.reset();
    if (auto o = overlay_.lock()) o->Dismiss();
  }

 private:
  // Checked again at show time: the folder may have changed since the catalogue was read. A file
  // that is there but damaged cannot be shown either: it would be a blank advert, paid for.
  std::optional<fs::path> PictureFile(std::string* why) const {
    auto file = ResolveAsset(assets_, entry_.picture, why);
    if (!file) return std::nullopt;
    if (!CreativeUsable(*file, why)) return std::nullopt;
    return file;
  }

  const fs::path assets_;
  const std::string unit_;
  const HouseCreativeEntry entry_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
  std::weak_ptr<HouseAdOverlay> overlay_;
};
}  // namespace

// Faults have two levels. A document that is malformed, lacks "units" or has too many of them
// gives nullopt and `error`. A fault within one unit goes to `problems` and costs only that unit,
// or only that creative, so one bad entry does not turn the others off.
std::optional<HouseCatalogue> ParseHouseCatalogue(std::string_view text, const fs::path& assetsDir,
                                                  std::vector<std::string>* problems, std::string* error) {
  auto doc = engine::ParseJsonGuarded(text, kMaxCatalogueBytes, kMaxCatalogueDepth, error);
  if (!doc) return std::nullopt;
  auto fail = [error](const char* why) -> std::optional<HouseCatalogue> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!doc->is_object()) return fail("the catalogue must be a JSON object");
  auto units = doc->find("units");
  if (units == doc->end() || !units->is_object()) return fail("the catalogue needs a \"units\" object");
  if (units->size() > kMaxUnits) return fail("the catalogue has too many units");

  auto problem = [problems](std::string p) {
    if (problems) problems->push_back(std::move(p));
  };
  HouseCatalogue out;
  for (auto it = units->begin(); it != units->end(); ++it) {
    const std::string& id = it.key();
    if (!PlainUnitId(id)) {
      // The id itself is left out of the message, unlike in the ones below, which come after it
      // has passed the check.
      problem("a unit id must be 1 to 64 letters, digits, '-', '_' or '.'");
      continue;
    }
    const Json& u = it.value();
    if (!u.is_object()) {
      problem("unit " + id + " must be an object");
      continue;
    }
    HouseUnit unit;
    if (!ReadNumber(u, "fill", 0, 1, unit.fill)) {
      problem("unit " + id + ": \"fill\" must be a number from 0 to 1");
      continue;
    }
    if (!ReadNumber(u, "latencySeconds", 0, kMaxLatencySeconds, unit.latencySeconds)) {
      problem("unit " + id + ": \"latencySeconds\" must be a number from 0 to 600");
      continue;
    }
    auto creatives = u.find("creatives");
    if (creatives == u.end() || !creatives->is_array()) {
      problem("unit " + id + " needs a \"creatives\" list");
      continue;
    }
    if (creatives->size() > kMaxCreativesPerUnit) {
      problem("unit " + id + " has too many creatives");
      continue;
    }
    // A refused creative drops out alone: a list of three with one bad path leaves a unit that
    // takes turns between two.
    for (const Json& c : *creatives) {
      std::string why;
      if (auto entry = ParseCreative(c, assetsDir, why))
        unit.creatives.push_back(std::move(*entry));
      else
        problem("unit " + id + ": " + why);
    }
    // A unit whose creatives were all refused stays known, so its fetches say why they fail.
    out.units.emplace(id, std::move(unit));
  }
  return out;
}

// The same seed gives the same series of draws, so fills repeat from run to run if the fetches
// come in the same order.
HouseSource::HouseSource(fs::path assetsDir, HouseCatalogue catalogue, HouseSettings settings)
    : assets_(std::move(assetsDir)),
      catalogue_(std::move(catalogue)),
      clock_(settings.clock ? std::move(settings.clock) : std::make_shared<RunClockTime>()),
      rng_(settings.seed) {
  // Where the platform offers timers (the browser, with its one thread), they do the waiting; on the
  // frame clock the settle hook then answers what is due, on the main thread.
  const bool worker = !engine::Timers::Available();
  // Started in the body rather than the initialiser list, so the members Work uses are constructed
  // before the thread can touch them.
  if (worker) worker_ = std::thread([this] { Work(); });
  if (!settings.clock)
    settleHook_ = engine::RunClock::AddSettleHook([this, worker] {
      if (worker)
        WaitUntilSettled();
      else
        AnswerDue(false);
    });
}

Clock::TimePoint RunClockTime::Now() const {
  // RunClock counts seconds as a double; the cast cuts off anything below a nanosecond.
  return TimePoint(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(engine::RunClock::Now())));
}

std::shared_ptr<HouseSource> HouseSource::FromAssets(engine::FileStore& store, const fs::path& assetsDir,
                                                     HouseSettings settings) {
  const fs::path file = assetsDir / "ads" / "catalogue.json";
  std::string error;
  std::vector<std::string> problems;
  std::optional<HouseCatalogue> catalogue;
  if (auto text = engine::ReadCapped(store, file, kMaxCatalogueBytes, &error))
    catalogue = ParseHouseCatalogue(*text, assetsDir, &problems, &error);
  if (!catalogue) {
    engine::Log::Warning("house adverts are off: ads/catalogue.json is unusable (" + error + ")");
    // The source still works with an empty catalogue: each fetch is answered with kUnknownUnit
    // instead of getting no reply.
    catalogue.emplace();
  }
  for (const auto& p : problems) engine::Log::Warning("ads/catalogue.json: " + p);
  return std::make_shared<HouseSource>(assetsDir, std::move(*catalogue), std::move(settings));
}

HouseSource::~HouseSource() {
  // The order matters. The hook goes first because it captures `this`. Then stop_ is set and the
  // queue emptied under one lock, so the worker finds no more jobs to take. A batch it already
  // holds is still answered before join returns.
  if (settleHook_) engine::RunClock::RemoveSettleHook(settleHook_);
  std::vector<Job> left;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    left.swap(jobs_);
  }
  wake_.notify_all();
  settled_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Jobs still queued get a failure rather than silence. This happens after the join and outside
  // the lock.
  for (auto& job : left) job.reply(FillResult{nullptr, Failure{kSourceClosed, "the advert source closed"}});
}

// Gives a number in [0, 1): the shift keeps 53 bits, and the largest value, 2^53 - 1, times 2^-53
// is still below 1. Call it with mutex_ held, since it advances rng_.
double HouseSource::NextDraw() {
  // SplitMix64: tiny, fast and the same on every platform, unlike the standard distributions.
  std::uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void HouseSource::Fill(const std::string& unitId, const LoadRequest&, FillReply reply) {
  // Read without the lock: nothing here changes catalogue_ after construction. An unknown or empty
  // unit is answered on the spot, before Fill returns, with no delay.
  auto unit = catalogue_.units.find(unitId);
  if (unit == catalogue_.units.end()) {
    reply(FillResult{nullptr, Failure{kUnknownUnit, "unknown advert unit " + unitId}});
    return;
  }
  if (unit->second.creatives.empty()) {
    reply(FillResult{nullptr, Failure{kUnitUnusable, "advert unit " + unitId + " has no usable creative"}});
    return;
  }
  // An override replaces the unit's own latency, for no-fill answers as well. 0.25 seconds becomes
  // 250,000,000 ns.
  double latency = LatencyOverride().value_or(unit->second.latencySeconds);
  auto delay = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(latency));
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;  // cannot happen while someone still calls Fill; kept for safety
    FillResult result;
    // The comparison is strict and a draw is below 1, so a fill of 0 never fills and a fill of 1
    // always does.
    if (NextDraw() < unit->second.fill) {
      const auto& list = unit->second.creatives;
      // Starts at 0 for a new unit and moves on only when an advert is filled. Three creatives go
      // 0, 1, 2, 0; a "no fill" in between keeps the place.
      std::size_t& turn = turn_[unitId];
      const HouseCreativeEntry& entry = list[turn % list.size()];
      // Where pictures arrive on demand, this one is asked for now: it is needed when the advert shows.
      engine::OnDemandFiles::Want(entry.picture);
      result.creative = std::make_shared<HouseCreative>(assets_, unitId, entry);
      ++turn;
    } else {
      result.failure = Failure{kNoFill, "no fill"};
    }
    jobs_.push_back(Job{clock_->Now() + delay, nextOrder_++, std::move(reply), std::move(result)});
    // The comparison is reversed because std heaps keep the largest element in front: this way the
    // front is the job due first. Of two due at the same moment, order 4 goes before order 5.
    // AnswerDue and Work must pop with the same ordering, or the heap breaks.
    std::push_heap(jobs_.begin(), jobs_.end(),
                   [](const Job& a, const Job& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; });
  }
  wake_.notify_all();
  // Without a worker, each queued job arms a timer of its own.
  if (!worker_.joinable()) ArmTimer(latency);
}

void HouseSource::ArmTimer(double seconds) {
  // The timer may fire after the source is gone, so the callback tests this token before it
  // touches `this`.
  std::weak_ptr<char> alive = alive_;
  engine::Timers::After(seconds, [this, alive] {
    if (!alive.expired()) AnswerDue(true);
  });
}

void HouseSource::AnswerDue(bool fromTimer) {
  auto later = [](const Job& a, const Job& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; };
  std::vector<Job> due;
  // Negative means no new timer is needed.
  double early = -1;
  {
    std::lock_guard lock(mutex_);
    const auto now = clock_->Now();
    // Takes all that is due, not just one job, so a single timer may answer several; the timers of
    // those jobs then find nothing to do.
    while (!jobs_.empty() && jobs_.front().due <= now) {
      std::pop_heap(jobs_.begin(), jobs_.end(), later);
      due.push_back(std::move(jobs_.back()));
      jobs_.pop_back();
    }
    // A timer that fired before its job was due (timers round) looks again when one is.
    if (fromTimer && due.empty() && !jobs_.empty())
      early = std::chrono::duration<double>(jobs_.front().due - now).count();
  }
  // Outside the lock, because a reply that led back into Fill would wait for a mutex its own
  // thread holds.
  for (auto& job : due) job.reply(std::move(job.result));
  // Set only when nothing was due, so no reply has run before this. A job due at 2.000 s whose
  // timer fires at 1.998 s is tried again after 0.002 s.
  if (early >= 0) ArmTimer(early);
}

// The worker's loop. It holds the lock except while it sleeps or replies, and each pass reads
// stop_ and the clock afresh.
void HouseSource::Work() {
  auto later = [](const Job& a, const Job& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; };
  std::unique_lock lock(mutex_);
  while (!stop_) {
    auto now = clock_->Now();
    if (!jobs_.empty() && jobs_.front().due <= now) {
      std::vector<Job> due;
      while (!jobs_.empty() && jobs_.front().due <= now) {
        std::pop_heap(jobs_.begin(), jobs_.end(), later);
        due.push_back(std::move(jobs_.back()));
        jobs_.pop_back();
      }
      // Marks jobs that have left the queue but are not answered yet. Without it, WaitUntilSettled
      // could see an empty queue and return before their replies were posted.
      busy_ = true;
      lock.unlock();
      for (auto& job : due) job.reply(std::move(job.result));  // posts to the main thread
      lock.lock();
      busy_ = false;
      settled_.notify_all();
      // Goes round again instead of sleeping: while the lock was open, jobs may have been added,
      // time may have passed or stop_ may have been set.
      continue;
    }
    // Tells a waiter that this pass found nothing due, which is the case when the clock moved but
    // not far enough.
    settled_.notify_all();
    // The waits need no predicate, since a spurious wake just runs the loop again. wait_for counts
    // real time while due times follow clock_, so a clock that jumps ahead needs a notify to be
    // noticed.
    if (jobs_.empty())
      wake_.wait(lock);
    else
      wake_.wait_for(lock, jobs_.front().due - now);
  }
}

void HouseSource::WaitUntilSettled() {
  if (!worker_.joinable()) return;  // on timers: answers come on the main thread, nothing to wait for
  std::unique_lock lock(mutex_);
  wake_.notify_all();  // the clock may have moved: let the worker look again
  // Settled means no batch is being answered and nothing is due. With a job due at 5 s, a clock at
  // 3 s returns at once; at 5 s it waits for the reply. stop_ ends the wait when the source
  // closes.
  settled_.wait(lock, [this] { return stop_ || (!busy_ && (jobs_.empty() || jobs_.front().due > clock_->Now())); });
}

std::size_t HouseSource::Waiting() const {
  std::lock_guard lock(mutex_);
  // Jobs the worker has taken out to answer are no longer counted.
  return jobs_.size();
}

// Gathers faults instead of logging them and, unlike loading, opens each picture, so a damaged
// file is found before an advert needs it.
void CheckHouseCatalogue(engine::FileStore& store, const fs::path& assetsDir, std::vector<std::string>& faults) {
  const std::string name = "ads/catalogue.json";
  std::string error;
  std::vector<std::string> problems;
  std::optional<HouseCatalogue> catalogue;
  if (auto text = engine::ReadCapped(store, assetsDir / name, kMaxCatalogueBytes, &error))
    catalogue = ParseHouseCatalogue(*text, assetsDir, &problems, &error);
  // Nothing further can be checked without a catalogue, so the reason it was refused is the only
  // fault added.
  if (!catalogue) {
    faults.push_back(name + ": " + error);
    return;
  }
  for (const auto& p : problems) faults.push_back(name + ": " + p);
  for (const auto& [id, unit] : catalogue->units) {
    if (unit.creatives.empty()) faults.push_back(name + ": unit " + id + " has no usable creative");
    for (const auto& creative : unit.creatives) {
      std::string why;
      // A picture that arrives on demand is checked when it arrives (its digest), not here.
      std::error_code ec;
      // Skipped only if the file is absent and listed as on demand. One already on disk is checked
      // like the rest, and one that is absent and not listed is reported below.
      if (!fs::exists(assetsDir / creative.picture, ec) && engine::OnDemandFiles::Find(creative.picture)) continue;
      if (!CreativeUsable(assetsDir / creative.picture, &why))
        faults.push_back(name + ": unit " + id + ": creative " + creative.picture + " cannot be shown: " + why);
    }
  }
}

std::shared_ptr<HouseSource> UseHouseAdverts(engine::FileStore& store, const fs::path& assetsDir) {
  // Settings are left at their defaults. While the caller keeps the returned pointer the
  // destructor does not run, even after UseSource(nullptr), so let go of it too before the app
  // quits.
  auto source = HouseSource::FromAssets(store, assetsDir);
  UseSource(source);
  return source;
}

}  // namespace ads
