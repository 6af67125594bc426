#pragma once
// The on-device consent source: the answer lives in <configDir>/consent.json, written atomically,
// and the question is put with FormOverlay. A missing file means no answer yet; a damaged one
// also means no answer, is moved aside to consent.json.bak and reported, and never stops the app.
// One that cannot be read at all is left as it is: no answer this run, and nothing saved over it.
// Each problem is logged once per run.
#include "services/consent/Consent.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace consent {
class FormOverlay;

class LocalSource final : public Source, public std::enable_shared_from_this<LocalSource> {
 public:
  // Reads the stored answer at once. `store` must outlive the source.
  LocalSource(engine::FileStore& store, const std::filesystem::path& configDir, const std::filesystem::path& assetsDir);

  void Refresh(const CheckOptions& options, Done reply) override;
  void AskIfNeeded(Done reply) override;
  void AskAgain(Done reply) override;
  Choice Current() const override { return choice_; }
  bool FormRequired() const override;

  const std::filesystem::path& File() const { return file_; }
  // The open form, while one is up (tests tap it).
  std::shared_ptr<FormOverlay> OpenForm() const { return form_.lock(); }

 private:
  void Load();
  void OpenForm(Done reply);
  std::optional<Failure> Keep(Choice choice);
  void Report(const std::string& problem);

  engine::FileStore& store_;
  const std::filesystem::path file_;
  const bool emblem_;
  Choice choice_ = Choice::None;
  // Once answered in this run, the answer stands even if saving failed: the person is not asked twice.
  bool answeredThisRun_ = false;
  bool readOnly_ = false;
  std::set<std::string> reported_;
  std::weak_ptr<FormOverlay> form_;
};
}  // namespace consent
