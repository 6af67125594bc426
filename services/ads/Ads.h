#pragma once
// Full-screen adverts between readings. The app fetches an interstitial by unit id; a source fills it
// (the house source in the shipped app, a scripted one in tests). Whatever thread a source works on,
// every answer and every event of an advert reaches the app on the main thread, posted through
// engine::MainThread, so nothing arrives before the next drain.
//
// Call the public functions of Interstitial on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ads {

// What a fetch asks for. House adverts need no targeting, so there is nothing to set yet.
struct LoadRequest {};

enum FailureCode : int {
  kNoSource = 1,       // no source is in use
  kUnknownUnit = 2,    // the unit id is not in the catalogue
  kNoFill = 3,         // the unit had no advert this time
  kSourceClosed = 4,   // the source was replaced or shut down before it answered
  kUnitUnusable = 5,   // the unit has no creative that can be shown
  kAlreadyShown = 10,  // an advert is shown once
  kReleased = 11,      // Show after Release
  kCreativeMissing = 12,
  kNotReady = 13,
};

struct Failure {
  int code = 0;
  std::string message;
  std::string ToString() const;  // "failure 3: no fill"
  friend bool operator==(const Failure&, const Failure&) = default;
};

// Where a filled advert came from, for the app's own diagnostics.
struct FillDetails {
  std::string source;  // "house", "scripted"
  std::string unitId;
  std::string creative;          // the picture of a house advert
  std::string ToString() const;  // "house unit=<id> creative=<file>"
};

// What an impression earned, in millionths of the currency unit.
struct Earning {
  std::int64_t amount = 0;
  std::string currency;  // ISO 4217, e.g. "EUR"
  friend bool operator==(const Earning&, const Earning&) = default;
};

class Interstitial;

// The channel through which a source reports what its advert does. Cheap to copy and safe to call
// from any thread: each call is posted to the main thread and dropped there if the advert has been
// released or freed in the meantime.
class AdEvents {
 public:
  AdEvents() = default;
  void Opened() const;
  void Impression() const;
  void Earned(Earning value) const;
  void Tapped() const;
  void Closed() const;
  void ShowFailed(std::optional<Failure> failure) const;
  bool Bound() const { return !ad_.expired(); }

 private:
  friend class Interstitial;
  AdEvents(std::weak_ptr<Interstitial> ad, std::weak_ptr<void> life) : ad_(std::move(ad)), life_(std::move(life)) {}
  template <class F>
  void Send(F deliver) const;
  std::weak_ptr<Interstitial> ad_;
  std::weak_ptr<void> life_;
};

// A filled advert as its source made it: what it is and how it gets on screen.
class Creative {
 public:
  virtual ~Creative() = default;
  virtual FillDetails Details() const = 0;
  // Main thread: whether Present could put it on screen now.
  virtual bool CanPresent() const = 0;
  // Main thread, at most once per advert: puts it on screen and reports through Events(), or
  // reports ShowFailed.
  virtual void Present() = 0;
  // Main thread: the app released the advert. Take down anything on screen; events sent after
  // this are dropped anyway.
  virtual void Withdraw() {}
  // Main thread: it is about to be shown; get what it draws ready, so its first frame only draws.
  virtual void GetReady() {}

  // The advert's event channel; unbound until the fetch's answer reaches the app.
  AdEvents Events() const;

 private:
  friend class Interstitial;
  void Bind(AdEvents events);
  mutable std::mutex mutex_;
  AdEvents events_;
};

// A source's answer to one fetch: an advert, a failure, neither or both, as real networks do.
struct FillResult {
  std::shared_ptr<Creative> creative;
  std::optional<Failure> failure;
};
// Callable from any thread. Only the first answer counts; later ones are ignored.
using FillReply = std::function<void(FillResult)>;

class Source {
 public:
  virtual ~Source() = default;
  // Called on the main thread. Returns at once and answers later through `reply`, from any thread.
  virtual void Fill(const std::string& unitId, const LoadRequest& request, FillReply reply) = 0;
};

// The source behind every fetch from now on (nullptr: none). The old source is released here;
// release the last one before the app quits (UseSource(nullptr)) so its worker stops in time.
void UseSource(std::shared_ptr<Source> source);
std::shared_ptr<Source> CurrentSource();

class Interstitial : public std::enable_shared_from_this<Interstitial> {
  struct Key {};  // only Fetch makes adverts

 public:
  using Done = std::function<void(std::shared_ptr<Interstitial> ad, std::optional<Failure> failure)>;

  // Returns at once. `done` runs once, on the main thread, after a later drain.
  static void Fetch(const std::string& unitId, const LoadRequest& request, Done done);
  // The same, but the answer is dropped if `owner` has expired by the time it arrives (a screen
  // that was left), and the advert with it.
  static void Fetch(const std::string& unitId, const LoadRequest& request, std::weak_ptr<void> owner, Done done);

  // Not shown yet, not released, and its source can put it on screen.
  bool IsReady() const;
  // Shows it full screen. A second Show, a Show after Release, or a creative that cannot be shown
  // answers with onShowFailed.
  void Show();
  // The screen that shows it is on its way: its pictures are prepared ahead (Preparation.h).
  void GetReady();
  // Lets go of the advert: it comes off screen, and no event of it is delivered from now on,
  // including events already posted.
  void Release();
  bool Released() const { return released_; }
  std::optional<FillDetails> Details() const;

  // Event handlers, all called on the main thread. A covering overlay holds the main-thread queue,
  // so events sent while a house advert is up (taps, closing) arrive once it has closed, in order.
  std::function<void(const Earning&)> onEarning;
  std::function<void()> onImpression;
  std::function<void()> onTap;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(std::optional<Failure>)> onShowFailed;

  Interstitial(Key, std::shared_ptr<Creative> creative);
  Interstitial(const Interstitial&) = delete;
  Interstitial& operator=(const Interstitial&) = delete;

 private:
  friend class AdEvents;
  static std::shared_ptr<Interstitial> Make(std::shared_ptr<Creative> creative);
  void FailShow(Failure failure);

  std::shared_ptr<Creative> creative_;
  std::shared_ptr<char> life_ = std::make_shared<char>();  // reset on Release: posted events lapse
  bool shown_ = false;
  bool released_ = false;
};

}  // namespace ads
