/*
 * Carries an advert from fetch to release, moving work onto the main thread wherever the source or
 * creative may call from elsewhere. A fetch goes through StartFetch to the source in use, and the
 * reply comes back through Deliver, which has Make wrap the creative and bind it to its advert.
 * From then on the creative's events travel through AdEvents::Send to the handlers the app set.
 * All of them depend on the advert's life_, which Release drops.
 */
#include "services/SourceSlot.h"
#include "services/ads/Ads.h"

#include "engine/core/MainThread.h"

#include <atomic>

namespace ads {
namespace {
services::SourceSlot<Source>& Slot() { return services::SourceSlot<Source>::Instance(); }

// One fetch in flight. The source may answer from any thread, and more than once by mistake; only
// the first answer is posted.
struct PendingFetch {
  std::atomic<bool> answered{false};
  // Needed because an empty weak_ptr also counts as expired: without the flag, a fetch made with
  // no owner would look like one whose owner has gone.
  bool hasOwner = false;
  std::weak_ptr<void> owner;
  Interstitial::Done done;
};

// `make` runs inside the posted task, after the owner check, so no advert is built for a screen
// that has gone. A creative and a failure in one result are both passed on.
void Deliver(const std::shared_ptr<PendingFetch>& fetch, FillResult result,
             const std::function<std::shared_ptr<Interstitial>(std::shared_ptr<Creative>)>& make) {
  if (fetch->answered.exchange(true)) return;
  engine::MainThread::Post([fetch, result = std::move(result), make]() mutable {
    if (fetch->hasOwner && fetch->owner.expired()) return;  // the screen that asked is gone
    std::shared_ptr<Interstitial> ad;
    if (result.creative) ad = make(std::move(result.creative));
    // Moved out so that the callback and its captures end with this task, even if the source still
    // holds a copy of its reply.
    auto done = std::move(fetch->done);
    if (done) done(std::move(ad), std::move(result.failure));
  });
}

void StartFetch(const std::string& unitId, const LoadRequest& request, std::shared_ptr<PendingFetch> fetch,
                std::function<std::shared_ptr<Interstitial>(std::shared_ptr<Creative>)> make) {
  std::shared_ptr<Source> source = CurrentSource();
  if (!source) {
    // Takes the same route as a source's answer, so the owner check and the posting apply here
    // too.
    Deliver(fetch, FillResult{nullptr, Failure{kNoSource, "no advert source is in use"}}, make);
    return;
  }
  source->Fill(unitId, request, [fetch, make](FillResult result) { Deliver(fetch, std::move(result), make); });
}
}  // namespace

std::string Failure::ToString() const { return "failure " + std::to_string(code) + ": " + message; }

std::string FillDetails::ToString() const { return source + " unit=" + unitId + " creative=" + creative; }

void UseSource(std::shared_ptr<Source> source) { Slot().Use(std::move(source)); }

std::shared_ptr<Source> CurrentSource() { return Slot().Current(); }

// life_ is tested when the event is sent and goes along as the post's guard, so Release also stops
// events already queued. The advert is held weakly: a waiting event does not keep it alive.
template <class F>
void AdEvents::Send(F deliver) const {
  if (life_.expired()) return;
  engine::MainThread::Post(life_, [ad = ad_, deliver = std::move(deliver)] {
    if (auto a = ad.lock()) deliver(*a);
  });
}

void AdEvents::Opened() const {
  // The handler is copied before the call, here and in the events below, so it may replace or
  // clear itself while running.
  Send([](Interstitial& a) {
    if (auto h = a.onOpened) h();
  });
}
void AdEvents::Impression() const {
  Send([](Interstitial& a) {
    if (auto h = a.onImpression) h();
  });
}
void AdEvents::Earned(Earning value) const {
  Send([value = std::move(value)](Interstitial& a) {
    if (auto h = a.onEarning) h(value);
  });
}
void AdEvents::Tapped() const {
  Send([](Interstitial& a) {
    if (auto h = a.onTap) h();
  });
}
void AdEvents::Closed() const {
  Send([](Interstitial& a) {
    if (auto h = a.onClosed) h();
  });
}
void AdEvents::ShowFailed(std::optional<Failure> failure) const {
  Send([failure = std::move(failure)](Interstitial& a) {
    if (auto h = a.onShowFailed) h(failure);
  });
}

// Returns a copy, so the lock is not held while an event is sent.
AdEvents Creative::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}
void Creative::Bind(AdEvents events) {
  std::lock_guard lock(mutex_);
  events_ = std::move(events);
}

Interstitial::Interstitial(Key, std::shared_ptr<Creative> creative) : creative_(std::move(creative)) {}

// Binding has to wait until make_shared has returned, since the events need a weak pointer to the
// finished advert. `creative` must not be null.
std::shared_ptr<Interstitial> Interstitial::Make(std::shared_ptr<Creative> creative) {
  auto ad = std::make_shared<Interstitial>(Key{}, std::move(creative));
  ad->creative_->Bind(AdEvents(ad, ad->life_));
  return ad;
}

void Interstitial::Fetch(const std::string& unitId, const LoadRequest& request, Done done) {
  auto fetch = std::make_shared<PendingFetch>();
  fetch->done = std::move(done);
  StartFetch(unitId, request, std::move(fetch), &Interstitial::Make);
}

// If `owner` expires before the answer is handled, `done` is not called at all.
void Interstitial::Fetch(const std::string& unitId, const LoadRequest& request, std::weak_ptr<void> owner, Done done) {
  auto fetch = std::make_shared<PendingFetch>();
  fetch->hasOwner = true;
  fetch->owner = std::move(owner);
  fetch->done = std::move(done);
  StartFetch(unitId, request, std::move(fetch), &Interstitial::Make);
}

bool Interstitial::IsReady() const { return !shown_ && !released_ && creative_->CanPresent(); }

void Interstitial::FailShow(Failure failure) {
  // Posted with the advert itself as the only guard: this answers the app's own call, so it is
  // delivered even after Release, unlike the events of the advert.
  engine::MainThread::Post([weak = weak_from_this(), failure = std::move(failure)] {
    if (auto a = weak.lock())
      if (auto h = a->onShowFailed) h(failure);
  });
}

void Interstitial::GetReady() {
  if (!shown_ && !released_) creative_->GetReady();
}

// Release is tested first, so an advert both shown and released reports kReleased. shown_ is set
// before Present, which makes the attempt final even if presenting fails.
void Interstitial::Show() {
  if (released_) return FailShow(Failure{kReleased, "the advert was released"});
  if (shown_) return FailShow(Failure{kAlreadyShown, "the advert was already shown"});
  shown_ = true;
  creative_->Present();
}

void Interstitial::Release() {
  if (released_) return;
  released_ = true;
  // Dropped before Withdraw, so that events the creative fires while withdrawing, such as Closed,
  // no longer reach the app.
  life_.reset();
  creative_->Withdraw();
}

std::optional<FillDetails> Interstitial::Details() const {
  if (released_) return std::nullopt;
  return creative_->Details();
}

}  // namespace ads
