/*
 * Switches components on and off and runs their sequences, which are coroutines the component owns
 * through raw handles. StartSequence runs one to its first wait and stores it if unfinished;
 * ResumeSequences then continues those whose frame and game time have come. The waits write those
 * two limits into the coroutine's promise. Exceptions are logged and go no further.
 */
#include "engine/core/Component.h"

#include "engine/core/Changes.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <string>

namespace engine {

// The byte carries nothing: Alive() asks only whether the pointer is set.
Component::Component() : life_(std::make_shared<char>(0)) {}

Component::~Component() { DropSequences(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changes::Mark();
  if (!Alive() || !object_ || !created_) return;
  // enableNotified_ keeps the hooks in pairs: switched on under an inactive parent, a component
  // gets no OnEnable, and so no OnDisable later. It is set before the hook runs, so a hook that
  // switches the component again sees the right state.
  if (enabled && object_->ActiveInHierarchy() && !enableNotified_) {
    enableNotified_ = true;
    Guarded("OnEnable", [&] { OnEnable(); });
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    Guarded("OnDisable", [&] { OnDisable(); });
  }
}

bool Component::ActiveAndEnabled() const { return enabled_ && Alive() && object_ && object_->ActiveInHierarchy(); }

void Component::StartSequence(Sequence sequence) {
  if (!Alive() || !sequence.Valid()) return;
  Sequence::Handle h = sequence.Release();
  h.promise().owner = this;
  h.resume();
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      ReportException("sequence", e.what());
    } catch (...) {
      ReportException("sequence", "unknown exception");
    }
  }
  if (h.done()) {
    h.destroy();
    return;
  }
  sequences_.push_back(h);
}

std::size_t Component::RunningSequences() const { return sequences_.size(); }

void Component::ResumeSequences() {
  // Index loop: a resumed sequence may start another one on this component.
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    if (!Alive()) return;
    // A copy, because a sequence started during resume() can make the vector reallocate.
    Sequence::Handle h = sequences_[i];
    if (!h || h.done()) continue;
    auto& p = h.promise();
    if (Time::Frame() < p.resumeNotBeforeFrame) continue;
    // A small tolerance so that a sum of frame deltas equal to the wait counts as elapsed.
    if (Time::GameTime() + 1e-6 < p.resumeAtGameTime) continue;
    h.resume();
    if (p.error) {
      std::exception_ptr e = std::exchange(p.error, nullptr);
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        ReportException("sequence", ex.what());
      } catch (...) {
        ReportException("sequence", "unknown exception");
      }
    }
  }
  // Finished sequences are removed in a second pass, so the indices above hold while sequences
  // run.
  for (std::size_t i = 0; i < sequences_.size();) {
    if (sequences_[i].done()) {
      sequences_[i].destroy();
      sequences_.erase(sequences_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void Component::DropSequences() {
  // Destroying a coroutine runs its locals' destructors; with the list moved out first, they can't
  // alter the one being walked.
  auto seqs = std::move(sequences_);
  sequences_.clear();
  for (auto h : seqs) h.destroy();
}

void Component::ReportException(std::string_view what, const char* detail) const {
  std::string msg = "exception in ";
  msg += typeName_.empty() ? std::string("component") : typeName_;
  msg += '.';
  msg += what;
  if (object_) msg += " on \"" + object_->Path() + "\"";
  msg += ": ";
  msg += detail;
  Log::Warning(msg);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  // A wait of 0 seconds still lasts until the next frame. Waiting 0.5 at frame 100 and game time
  // 5.0 sets frame 101 and time 5.5.
  h.promise().resumeNotBeforeFrame = Time::Frame() + 1;
  h.promise().resumeAtGameTime = Time::GameTime() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().resumeNotBeforeFrame = Time::Frame() + 1;
  h.promise().resumeAtGameTime = Time::GameTime();
}

}  // namespace engine
