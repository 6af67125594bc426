#pragma once
// A consent source that plays one scripted outcome, for tests of the app's start-up flow.
#include "services/consent/Consent.h"

#include <mutex>

namespace consent {

enum class Script {
  RefreshFails,     // the refresh answers with kUnavailable; asking then answers kNotRefreshed
  FormAnswered,     // the refresh succeeds, a form is required, asking records `answer`
  FormFails,        // the refresh succeeds, a form is required, asking answers kFormFailed
  FormNotRequired,  // the refresh succeeds and no form is needed
};

class ScriptedSource final : public Source {
 public:
  explicit ScriptedSource(Script script, Choice answer = Choice::Accepted);

  void Refresh(const CheckOptions& options, Done reply) override;
  void AskIfNeeded(Done reply) override;
  // Records `answer` again as a new form would (a form counted), whatever was stored.
  void AskAgain(Done reply) override;
  Choice Current() const override;
  bool FormRequired() const override;

  int Refreshes() const;
  int FormsShown() const;  // forms that were actually put to the person

 private:
  const Script script_;
  const Choice answer_;
  mutable std::mutex mutex_;
  bool refreshed_ = false;
  Choice choice_ = Choice::None;
  int refreshes_ = 0, forms_ = 0;
};

}  // namespace consent
