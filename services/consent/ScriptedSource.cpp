/*
 * Plays a fixed script and replies before each call returns. The mutex guards the changing state
 * and is released before a reply runs, so a callback can call back into the source without
 * deadlock. AskIfNeeded depends on an earlier successful Refresh, while AskAgain does not.
 */
#include "services/consent/ScriptedSource.h"

namespace consent {

ScriptedSource::ScriptedSource(Script script, Choice answer) : script_(script), answer_(answer) {}

void ScriptedSource::Refresh(const CheckOptions&, Done reply) {
  {
    std::lock_guard lock(mutex_);
    ++refreshes_;
    refreshed_ = script_ != Script::RefreshFails;
  }
  if (script_ == Script::RefreshFails)
    reply(Failure{kUnavailable, "the consent status could not be refreshed"});
  else
    reply(std::nullopt);
}

void ScriptedSource::AskIfNeeded(Done reply) {
  std::optional<Failure> failure;
  {
    std::lock_guard lock(mutex_);
    if (!refreshed_) {
      failure = Failure{kNotRefreshed, "the consent status was not refreshed"};
    } else if (script_ == Script::FormAnswered && choice_ == Choice::None) {
      // Reached only while no answer is stored, so asking a second time succeeds without counting
      // another form.
      ++forms_;
      choice_ = answer_;
    } else if (script_ == Script::FormFails) {
      failure = Failure{kFormFailed, "the consent form could not be shown"};
    }
  }
  reply(std::move(failure));
}

void ScriptedSource::AskAgain(Done reply) {
  {
    std::lock_guard lock(mutex_);
    ++forms_;
    choice_ = answer_;
  }
  reply(std::nullopt);
}

Choice ScriptedSource::Current() const {
  std::lock_guard lock(mutex_);
  return choice_;
}

bool ScriptedSource::FormRequired() const {
  std::lock_guard lock(mutex_);
  // Before a successful refresh this is false for every script, even those that will need a form.
  return refreshed_ && choice_ == Choice::None && (script_ == Script::FormAnswered || script_ == Script::FormFails);
}

int ScriptedSource::Refreshes() const {
  std::lock_guard lock(mutex_);
  return refreshes_;
}

int ScriptedSource::FormsShown() const {
  std::lock_guard lock(mutex_);
  return forms_;
}

}  // namespace consent
