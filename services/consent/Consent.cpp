/*
 * Passes the app's consent calls on to the source in use and brings the answers back to the main
 * thread. Calls that take a callback wrap it in OnMainThreadOnce before looking for a source, so a
 * missing source is reported along the same path as a real answer. The plain queries return a
 * fixed value instead.
 */
#include "services/consent/Consent.h"
#include "services/SourceSlot.h"

#include "services/consent/LocalSource.h"
#include "services/consent/RegionOption.h"

#include "engine/core/Device.h"
#include "engine/core/MainThread.h"

#include <atomic>
#include <mutex>

namespace consent {
namespace {
services::SourceSlot<Source>& Slot() { return services::SourceSlot<Source>::Instance(); }

// Turns a source's reply (any thread, maybe twice by mistake) into one call of `done` on the main
// thread.
Done OnMainThreadOnce(Done done) {
  // Flag and callback are shared because std::function may be copied: every copy of the reply must
  // see the same flag.
  auto used = std::make_shared<std::atomic<bool>>(false);
  auto shared = std::make_shared<Done>(std::move(done));
  return [used, shared](std::optional<Failure> failure) {
    if (used->exchange(true)) return;
    engine::MainThread::Post([shared, failure = std::move(failure)] {
      if (*shared) (*shared)(failure);
    });
  };
}
}  // namespace

std::string Failure::ToString() const { return "consent failure " + std::to_string(code) + ": " + message; }

void Configure(engine::FileStore& store, const std::filesystem::path& configDir,
               const std::filesystem::path& assetsDir) {
  UseSource(std::make_shared<LocalSource>(store, configDir, assetsDir));
}

void UseSource(std::shared_ptr<Source> source) { Slot().Use(std::move(source)); }

std::shared_ptr<Source> CurrentSource() { return Slot().Current(); }

// The override wins in both directions: "other" gives false even on a device inside the EEA.
bool RulesApply() { return RegionOverride().value_or(engine::Device::RegionInEea()); }

void Status::Refresh(const CheckOptions& options, Done done) {
  Done reply = OnMainThreadOnce(std::move(done));
  if (auto source = CurrentSource())
    source->Refresh(options, std::move(reply));
  else
    reply(Failure{kNotConfigured, "consent is not configured"});
}

// None can mean that no source is in use as well as that no answer is stored.
Choice Status::Current() {
  auto source = CurrentSource();
  return source ? source->Current() : Choice::None;
}

// False without a source, so false alone does not show that the person has answered.
bool Status::FormRequired() {
  auto source = CurrentSource();
  return source && source->FormRequired();
}

void Form::AskIfNeeded(Done done) {
  Done reply = OnMainThreadOnce(std::move(done));
  if (auto source = CurrentSource())
    source->AskIfNeeded(std::move(reply));
  else
    reply(Failure{kNotConfigured, "consent is not configured"});
}

// With no source, no form appears and `done` gets kNotConfigured.
void Form::AskAgain(Done done) {
  Done reply = OnMainThreadOnce(std::move(done));
  if (auto source = CurrentSource())
    source->AskAgain(std::move(reply));
  else
    reply(Failure{kNotConfigured, "consent is not configured"});
}
}  // namespace consent
