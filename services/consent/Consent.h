#pragma once
// The person's consent to the app's adverts. Where the consent rules apply (the EEA, the UK and
// Switzerland) and no answer is stored yet, the app asks once, with a form of its own; the answer
// is kept in <configDir>/consent.json. Everything answers on the main thread, after a later drain.
//
// Call these on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FileStore;
}

namespace consent {

// What a refresh asks for. Nothing to set yet: the rules are decided on the device.
struct CheckOptions {};

enum FailureCode : int {
  kNotConfigured = 1,  // Configure was not called (and no source is in use)
  kFormOpen = 2,       // a form is already on screen
  kSaveFailed = 3,     // the answer holds for this run but could not be written
  kUnavailable = 4,    // the source could not refresh the status
  kNotRefreshed = 5,   // the form was asked for before a successful refresh
  kFormFailed = 6,     // the form could not be shown
};

struct Failure {
  int code = 0;
  std::string message;
  std::string ToString() const;  // "consent failure 3: ..."
  friend bool operator==(const Failure&, const Failure&) = default;
};

using Done = std::function<void(std::optional<Failure>)>;

enum class Choice { None, Accepted, Declined };

// Where the answer comes from and how the question is put.
class Source {
 public:
  virtual ~Source() = default;
  // Both return at once and answer through `reply` exactly once, from any thread.
  virtual void Refresh(const CheckOptions& options, Done reply) = 0;
  virtual void AskIfNeeded(Done reply) = 0;
  // Puts the question again although it was answered, where the rules apply, and keeps the new
  // answer: withdrawing or changing consent must be as easy as giving it.
  virtual void AskAgain(Done reply) = 0;
  virtual Choice Current() const = 0;
  virtual bool FormRequired() const = 0;
};

// The on-device source: answers stored in <configDir>/consent.json through `store`, which must
// outlive it; the form may show the emblem from assetsDir. Puts it in use. Called once at start.
void Configure(engine::FileStore& store, const std::filesystem::path& configDir,
               const std::filesystem::path& assetsDir);
// Replaces the source (tests; nullptr: none).
void UseSource(std::shared_ptr<Source> source);
std::shared_ptr<Source> CurrentSource();

// Whether the consent rules apply here: Options "consent-region" ("eea" or "other") when set,
// otherwise the device's region.
bool RulesApply();

class Status {
 public:
  // Reads the stored answer again. `done` runs once on the main thread.
  static void Refresh(const CheckOptions& options, Done done);
  static Choice Current();
  // The rules apply and no answer is stored.
  static bool FormRequired();
};

class Form {
 public:
  // Shows the form when it is required and calls `done` once the person has answered; otherwise
  // calls `done` with no failure. Either way on the main thread, after a later drain.
  static void AskIfNeeded(Done done);
  // Shows the form again where the rules apply (otherwise `done` with no failure, no form).
  static void AskAgain(Done done);
};

}  // namespace consent
