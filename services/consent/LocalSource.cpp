#include "services/consent/LocalSource.h"

#include "services/consent/ConsentFile.h"
#include "services/consent/FormOverlay.h"

#include "engine/core/Device.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/FileStore.h"

namespace consent {
namespace fs = std::filesystem;

LocalSource::LocalSource(engine::FileStore& store, const fs::path& configDir, const fs::path& assetsDir)
    : store_(store), file_(configDir / kFileName), emblem_([&] {
        std::error_code ec;
        return !assetsDir.empty() && fs::is_regular_file(assetsDir / "ui" / "emblem.png", ec);
      }()) {
  Load();
}

void LocalSource::Load() {
  choice_ = Choice::None;
  if (!store_.Exists(file_)) return;
  std::string why;
  std::optional<Choice> parsed;
  if (auto text = engine::ReadCapped(store_, file_, kMaxFileBytes, &why)) parsed = ParseConsentFile(*text, &why);
  if (parsed) {
    choice_ = *parsed;
    return;
  }
  // Reports name the file, never the folder: a config path usually carries the user's name.
  std::string asideWhy;
  if (store_.KeepAside(file_, &asideWhy)) {
    engine::Diagnostics::Report(std::string(kFileName) + " is unusable (" + why + "); kept as " + kFileName +
                                ".bak, and consent will be asked again");
  } else {
    engine::Diagnostics::Report(std::string(kFileName) + " is unusable (" + why + ") and could not be moved aside (" +
                                asideWhy + "); consent will be asked again");
  }
}

bool LocalSource::FormRequired() const { return choice_ == Choice::None && RulesApply(); }

void LocalSource::Refresh(const CheckOptions&, Done reply) {
  if (!answeredThisRun_) Load();
  reply(std::nullopt);
}

std::optional<Failure> LocalSource::Keep(Choice choice) {
  choice_ = choice;
  answeredThisRun_ = true;
  std::string why;
  if (!store_.WriteAtomically(file_, SerialiseConsentFile(choice), &why)) {
    engine::Diagnostics::Report(std::string("the consent answer could not be saved to ") + kFileName + " (" + why +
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
  auto form = std::make_shared<FormOverlay>(FormTexts::For(engine::Device::Language()), emblem_,
                                            [weak = weak_from_this(), reply](Choice choice) {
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
