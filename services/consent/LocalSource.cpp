/*
 * Holds the consent answer in memory, backed by a small file, and opens the form when a question
 * is due. The file is loaded at construction and again on a refresh until an answer is given. An
 * answer travels from the form's callback to Keep, which sets it in memory, tries to save it and
 * returns the result for the caller's reply.
 */
#include "services/consent/LocalSource.h"

#include "services/consent/ConsentFile.h"
#include "services/consent/FormOverlay.h"

#include "engine/core/FileStore.h"
#include "engine/core/InterfaceLanguage.h"
#include "engine/core/Log.h"

namespace consent {
namespace fs = std::filesystem;

LocalSource::LocalSource(engine::FileStore& store, const fs::path& configDir, const fs::path& assetsDir)
    : store_(store), file_(configDir / kFileName), emblem_([&] {
        // With an error code the check does not throw, so a failed lookup simply means no emblem.
        std::error_code ec;
        return !assetsDir.empty() && fs::is_regular_file(assetsDir / "ui" / "emblem.png", ec);
      }()) {
  Load();
}

void LocalSource::Load() {
  // Reset first, so that each path below that finds no usable answer leaves None behind.
  choice_ = Choice::None;
  engine::StoredFile stored = engine::ReadStored(store_, file_, kMaxFileBytes);
  std::string why = stored.problem;
  // Reports name the file, never the folder: a config path usually carries the user's name.
  switch (stored.outcome) {
    case engine::StoredFile::Outcome::Missing:
      return;
    case engine::StoredFile::Outcome::Unreadable:
      // It may hold a good answer: left as it is, and nothing is saved over it in this run.
      readOnly_ = true;
      Report(std::string(kFileName) + " cannot be read (" + why +
             "); it is left as it is, consent will be asked again and this run's answer is not saved");
      return;
    case engine::StoredFile::Outcome::Read:
      // A failed parse replaces the reason in `why` and goes on to the move aside below, as a file
      // that is too large does with the reason from the read.
      if (auto parsed = ParseConsentFile(stored.text, &why)) {
        choice_ = *parsed;
        return;
      }
      break;
    case engine::StoredFile::Outcome::TooLarge:
      break;
  }
  std::string asideWhy;
  if (store_.KeepAside(file_, &asideWhy)) {
    Report(std::string(kFileName) + " is unusable (" + why + "); kept as " + kFileName +
           ".bak, and consent will be asked again");
  } else {
    Report(std::string(kFileName) + " is unusable (" + why + ") and could not be moved aside (" + asideWhy +
           "); consent will be asked again");
  }
}

void LocalSource::Report(const std::string& problem) {
  // The insert succeeds only for a new text, so repeated refreshes do not log the same problem
  // again.
  if (reported_.insert(problem).second) engine::Log::Error(problem);
}

bool LocalSource::FormRequired() const { return choice_ == Choice::None && RulesApply(); }

void LocalSource::Refresh(const CheckOptions&, Done reply) {
  // Loading again after a failed save would replace this run's answer with whatever the file
  // holds.
  if (!answeredThisRun_) Load();
  reply(std::nullopt);
}

std::optional<Failure> LocalSource::Keep(Choice choice) {
  choice_ = choice;
  answeredThisRun_ = true;
  // Not a failure to the caller: Load has already reported that this run's answer is not saved.
  if (readOnly_) return std::nullopt;
  std::string why;
  if (!store_.WriteAtomically(file_, SerialiseConsentFile(choice), &why)) {
    Report(std::string("the consent answer could not be saved to ") + kFileName + " (" + why +
           "); it holds until the app closes");
    return Failure{kSaveFailed, "the answer could not be saved: " + why};
  }
  return std::nullopt;
}

void LocalSource::AskIfNeeded(Done reply) {
  if (form_.lock()) {
    reply(Failure{kFormOpen, "a consent form is already open"});
    return;
  }
  if (!FormRequired()) {
    reply(std::nullopt);
    return;
  }
  OpenForm(std::move(reply));
}

// Unlike AskIfNeeded, this looks at the rules alone, so an answer already given does not stop the
// form.
void LocalSource::AskAgain(Done reply) {
  if (form_.lock()) {
    reply(Failure{kFormOpen, "a consent form is already open"});
    return;
  }
  if (!RulesApply()) {
    reply(std::nullopt);
    return;
  }
  OpenForm(std::move(reply));
}

void LocalSource::OpenForm(Done reply) {
  // The callback holds the source weakly, so an open form does not keep it alive. The source must
  // be owned by a shared_ptr, or the lock fails and the answer is lost as kSaveFailed.
  auto form = std::make_shared<FormOverlay>(
      FormTexts::For(engine::InterfaceLanguage::Current()), emblem_, [weak = weak_from_this(), reply](Choice choice) {
        auto self = weak.lock();
        if (!self) {
          reply(Failure{kSaveFailed, "the consent source closed before the answer"});
          return;
        }
        reply(self->Keep(choice));
      });
  form_ = form;
  engine::Overlays::Open(form);
}
}  // namespace consent
