#pragma once
// An advert source driven by hand, for tests of the app's advert handling. Fetches wait until the
// test answers them, in any order and from any thread; every outcome a real network can produce can
// be made to happen, and the adverts it fills fire whatever events the test asks for.
#include "services/ads/Ads.h"

#include <mutex>
#include <vector>

namespace ads {

// What a scripted advert does when shown.
enum class ShowScript {
  Open,                // reports opened, then impression; the test fires the rest
  Silent,              // reports nothing; the test fires everything
  FailWithFailure,     // reports show-failed with `showFailure`
  FailWithoutFailure,  // reports show-failed with no failure attached
};

struct ScriptedBehaviour {
  bool presentable = true;  // false: an advert that cannot be shown (show fails with kNotReady)
  ShowScript onShow = ShowScript::Open;
  Failure showFailure{kNotReady, "the scripted advert refused to open"};
};

class ScriptedAd final : public Creative {
 public:
  ScriptedAd(std::string unitId, std::size_t request, ScriptedBehaviour behaviour);

  FillDetails Details() const override;
  bool CanPresent() const override;
  void Present() override;
  void Withdraw() override;

  int TimesPresented() const;
  bool Withdrawn() const;
  void SetPresentable(bool presentable);

  // Fire an event as a real advert would: any thread, any order, any number of times.
  void FireOpened() const { Events().Opened(); }
  void FireImpression() const { Events().Impression(); }
  void FireEarning(Earning value) const { Events().Earned(std::move(value)); }
  void FireTap() const { Events().Tapped(); }
  void FireClosed() const { Events().Closed(); }
  void FireShowFailed(std::optional<Failure> failure) const { Events().ShowFailed(std::move(failure)); }

 private:
  const std::string unit_;
  const std::size_t request_;
  mutable std::mutex mutex_;
  ScriptedBehaviour behaviour_;
  int presented_ = 0;
  bool withdrawn_ = false;
};

class ScriptedSource final : public Source {
 public:
  void Fill(const std::string& unitId, const LoadRequest& request, FillReply reply) override;

  // Requests are numbered from 1 in the order they arrived.
  std::size_t Requests() const;
  std::string UnitOf(std::size_t request) const;
  bool Answered(std::size_t request) const;

  // Each answers one request, once (a second answer to a request throws std::logic_error, as does an
  // unknown number). Safe from any thread.
  std::shared_ptr<ScriptedAd> AnswerWithAd(std::size_t request, ScriptedBehaviour behaviour = {});
  void AnswerWithFailure(std::size_t request, Failure failure);
  void AnswerEmpty(std::size_t request);
  std::shared_ptr<ScriptedAd> AnswerWithAdAndFailure(std::size_t request, Failure failure,
                                                     ScriptedBehaviour behaviour = {});

 private:
  struct Pending {
    std::string unit;
    FillReply reply;
    bool answered = false;
  };
  FillReply Take(std::size_t request, std::string* unit);

  mutable std::mutex mutex_;
  std::vector<Pending> requests_;
};

}  // namespace ads
