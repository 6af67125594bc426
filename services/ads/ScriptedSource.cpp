/*
 * Stores fill requests in arrival order and replies to one only when an Answer method is called
 * with its number. Those methods go through Take, which marks the request under the lock and hands
 * its reply out, so the reply runs with the lock free. Answered requests stay in the list, which
 * keeps the numbers of the others from shifting.
 */
#include "services/ads/ScriptedSource.h"

#include <stdexcept>

namespace ads {

ScriptedAd::ScriptedAd(std::string unitId, std::size_t request, ScriptedBehaviour behaviour)
    : unit_(std::move(unitId)), request_(request), behaviour_(std::move(behaviour)) {}

FillDetails ScriptedAd::Details() const {
  return FillDetails{"scripted", unit_, "request-" + std::to_string(request_)};
}

bool ScriptedAd::CanPresent() const {
  std::lock_guard lock(mutex_);
  return behaviour_.presentable;
}

void ScriptedAd::Present() {
  ScriptedBehaviour b;
  {
    std::lock_guard lock(mutex_);
    // Counts each attempt, including one refused just below.
    ++presented_;
    // Works from a copy, so SetPresentable on another thread cannot change the script halfway, and
    // the events are sent without holding the mutex.
    b = behaviour_;
  }
  AdEvents events = Events();
  // This outranks onShow: an advert with presentable false and onShow Open reports only kNotReady,
  // with no opened event.
  if (!b.presentable) {
    events.ShowFailed(Failure{kNotReady, "the advert cannot be shown"});
    return;
  }
  switch (b.onShow) {
    case ShowScript::Open:
      events.Opened();
      events.Impression();
      break;
    case ShowScript::Silent:
      break;
    case ShowScript::FailWithFailure:
      events.ShowFailed(b.showFailure);
      break;
    case ShowScript::FailWithoutFailure:
      events.ShowFailed(std::nullopt);
      break;
  }
}

void ScriptedAd::Withdraw() {
  std::lock_guard lock(mutex_);
  // Only records the call for the test; CanPresent and the Fire methods work as before.
  withdrawn_ = true;
}

int ScriptedAd::TimesPresented() const {
  std::lock_guard lock(mutex_);
  return presented_;
}

bool ScriptedAd::Withdrawn() const {
  std::lock_guard lock(mutex_);
  return withdrawn_;
}

void ScriptedAd::SetPresentable(bool presentable) {
  std::lock_guard lock(mutex_);
  behaviour_.presentable = presentable;
}

void ScriptedSource::Fill(const std::string& unitId, const LoadRequest&, FillReply reply) {
  std::lock_guard lock(mutex_);
  requests_.push_back(Pending{unitId, std::move(reply), false});
}

std::size_t ScriptedSource::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

std::string ScriptedSource::UnitOf(std::size_t request) const {
  std::lock_guard lock(mutex_);
  // Numbers start at 1 and indexes at 0, so request 3 is requests_[2]. Zero is refused first,
  // since 0 - 1 would wrap round to a huge index.
  if (request == 0 || request > requests_.size()) throw std::logic_error("no such scripted request");
  return requests_[request - 1].unit;
}

bool ScriptedSource::Answered(std::size_t request) const {
  std::lock_guard lock(mutex_);
  // An unknown number gives false here, where UnitOf and Take throw.
  return request >= 1 && request <= requests_.size() && requests_[request - 1].answered;
}

FillReply ScriptedSource::Take(std::size_t request, std::string* unit) {
  std::lock_guard lock(mutex_);
  if (request == 0 || request > requests_.size()) throw std::logic_error("no such scripted request");
  Pending& p = requests_[request - 1];
  if (p.answered) throw std::logic_error("scripted request answered twice");
  // Checked and set under one lock, so when two threads answer the same request one gets the reply
  // and the other throws.
  p.answered = true;
  *unit = p.unit;
  return std::move(p.reply);
}

std::shared_ptr<ScriptedAd> ScriptedSource::AnswerWithAd(std::size_t request, ScriptedBehaviour behaviour) {
  std::string unit;
  FillReply reply = Take(request, &unit);
  auto ad = std::make_shared<ScriptedAd>(unit, request, std::move(behaviour));
  // For a request made by Interstitial::Fetch, the events are bound only when the posted delivery
  // runs. An event fired before that has no advert to reach yet.
  reply(FillResult{ad, std::nullopt});
  return ad;
}

void ScriptedSource::AnswerWithFailure(std::size_t request, Failure failure) {
  std::string unit;
  FillReply reply = Take(request, &unit);
  reply(FillResult{nullptr, std::move(failure)});
}

void ScriptedSource::AnswerEmpty(std::size_t request) {
  std::string unit;
  FillReply reply = Take(request, &unit);
  // Neither creative nor failure: the app's callback gets a null advert and no reason.
  reply(FillResult{});
}

std::shared_ptr<ScriptedAd> ScriptedSource::AnswerWithAdAndFailure(std::size_t request, Failure failure,
                                                                   ScriptedBehaviour behaviour) {
  std::string unit;
  FillReply reply = Take(request, &unit);
  auto ad = std::make_shared<ScriptedAd>(unit, request, std::move(behaviour));
  // Both are set, and Deliver passes both on, so the app's callback must cope with an advert and a
  // failure together.
  reply(FillResult{ad, std::move(failure)});
  return ad;
}

}  // namespace ads
