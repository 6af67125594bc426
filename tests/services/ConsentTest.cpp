// Consent: when the form is required, how the answer is kept, damaged files, the form itself, and
// the scripted source's outcomes.
#include "ServiceTestSupport.h"

#include "services/consent/Consent.h"
#include "services/consent/ConsentFile.h"
#include "services/consent/FormOverlay.h"
#include "services/consent/ScriptedSource.h"

#include "engine/core/Device.h"
#include "engine/core/Options.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"
#include "support/EngineTest.h"

#include <algorithm>

using namespace consent;

namespace {
const std::string kConfig = "/mem/config";
// The tests use this exact string as the key into files_.files, so it has to match the path the
// consent code builds from kConfig. If the two drift apart, a planted answer looks like a missing
// file.
const std::string kFile = kConfig + "/consent.json";

// An empty failure means two things, not called yet and called with success, so calls has to be
// checked alongside it.
struct Heard {
  int calls = 0;
  std::optional<Failure> failure;
};
// The callback writes through a reference, so the Heard must still exist when a frame drains it.
// Each call overwrites failure, which is why the tests also check that calls is 1.
Done Into(Heard& h) {
  return [&h](std::optional<Failure> f) {
    ++h.calls;
    h.failure = std::move(f);
  };
}

// Each test follows the same path: files_, a map from path to text, stands in for the disk, Start
// configures consent on it, a call to Status or Form queues its answer, and Frames drains the
// queue so that the Heard fills. Checks made before the frame see the state while the answer is
// still waiting.
class ConsentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With this region and no stored answer the form is required, so a test that wants no form has
    // to set "other" or clear the option.
    engine::Options::Set("consent-region", "eea");
  }
  void TearDown() override {
    // Drops whatever source the test installed, so that the next test does not inherit it.
    UseSource(nullptr);
    EngineTest::TearDown();
  }
  // Calling this a second time acts as a restart: the answer held in memory is forgotten and the
  // file is read again. Tests with several cases rely on that to begin from Choice::None.
  void Start(const std::filesystem::path& assets = {}) { Configure(files_, kConfig, assets); }

  // Gives nullptr both when nothing is open and when the top overlay is something else, so it also
  // serves as the test for an open form. Ask again after a frame instead of keeping the pointer,
  // since the form may have closed.
  static FormOverlay* OpenForm() { return dynamic_cast<FormOverlay*>(engine::Overlays::Top()); }

  // Nothing reacts until the next frame handles the queue, so several taps can be lined up and
  // played in one frame.
  static void TapAt(engine::Vec2 p) {
    engine::Input::QueuePointerDown(p);
    engine::Input::QueuePointerUp(p);
  }
  static engine::Vec2 Centre(const engine::RectF& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

  // Asks, answers with the given button, and returns what `done` heard.
  Heard AskAndAnswer(Choice choice) {
    Heard h;
    Form::AskIfNeeded(Into(h));
    // ASSERT_NE returns without a value and cannot be used in a function that returns a Heard. The
    // check is therefore an EXPECT, followed by an early return that avoids a null dereference.
    EXPECT_NE(OpenForm(), nullptr);
    if (!OpenForm()) return h;
    // The rectangle is read while the form is still open; after the next frame there is no form
    // left to ask.
    TapAt(Centre(choice == Choice::Accepted ? OpenForm()->AcceptRect() : OpenForm()->DeclineRect()));
    Frames(1);  // the tap closes the form
    EXPECT_EQ(h.calls, 0) << "done waits for the drain after the form closed";
    Frames(1);
    return h;
  }
};

// The refused rows isolate one fault at a time. "too deep" differs from the tolerated unknown key
// by its nesting, and "too large" is well-formed JSON whose padding alone fills kMaxFileBytes, so
// the size has to be what refuses it.
TEST_F(ConsentTest, TheStoredFileIsReadOnlyWhenItHasExactlyTheExpectedShape) {
  const struct {
    const char* name;
    std::string text;
    std::optional<Choice> choice;
  } cases[] = {
      {"accepted", R"({"status":"accepted","version":1})", Choice::Accepted},
      {"declined", R"({"version": 1, "status": "declined"})", Choice::Declined},
      {"unknown keys are tolerated", R"({"status":"accepted","version":1,"note":"x"})", Choice::Accepted},
      {"empty", "", std::nullopt},
      {"truncated", R"({"status":"acce)", std::nullopt},
      {"null", "null", std::nullopt},
      {"a list", R"(["accepted"])", std::nullopt},
      {"no status", R"({"version":1})", std::nullopt},
      {"no version", R"({"status":"accepted"})", std::nullopt},
      {"unknown status", R"({"status":"maybe","version":1})", std::nullopt},
      {"status of the wrong type", R"({"status":true,"version":1})", std::nullopt},
      {"version as text", R"({"status":"accepted","version":"1"})", std::nullopt},
      {"a later version", R"({"status":"accepted","version":2})", std::nullopt},
      {"too deep", R"({"status":"accepted","version":1,"x":{"y":{}}})", std::nullopt},
      {"too large", R"({"status":"accepted","version":1,"pad":")" + std::string(kMaxFileBytes, ' ') + "\"}",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(ParseConsentFile(c.text, &why), c.choice);
    // A refusal must say why, since the reason is what a report can pass on.
    if (!c.choice) {
      EXPECT_FALSE(why.empty());
    }
  }
  // Round trip: what the writer produces, the reader must accept. The nullptr also shows that a
  // caller may decline the reason.
  for (Choice c : {Choice::Accepted, Choice::Declined})
    EXPECT_EQ(ParseConsentFile(SerialiseConsentFile(c), nullptr), c);
}

// The option is looked at first, then the device's region, then the stored answer. For example
// "mars" is no known option, so FR decides and the form is required, while "eea" with a stored
// "declined" needs no form.
TEST_F(ConsentTest, TheFormIsRequiredOnlyWhereTheRulesApplyAndNoAnswerIsStored) {
  const struct {
    const char* name;
    const char* option;  // consent-region, or nullptr
    const char* region;  // the device's
    const char* stored;  // file status, or nullptr
    bool required;
  } cases[] = {
      {"option eea overrides a region outside", "eea", "US", nullptr, true},
      {"option other overrides a region inside", "other", "ES", nullptr, false},
      {"device in Spain", nullptr, "ES", nullptr, true},
      {"device in the UK", nullptr, "GB", nullptr, true},
      {"device in the US", nullptr, "US", nullptr, false},
      {"device without a region", nullptr, "", nullptr, false},
      {"an unknown option falls back to the device", "mars", "FR", nullptr, true},
      {"already accepted", "eea", "ES", "accepted", false},
      {"already declined", "eea", "ES", "declined", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A row that requires the form leaves it open, because nobody answers it here. Without this
    // the next row would find the old form on top.
    engine::Overlays::CloseAll();
    // Clears the region that SetUp put in place, or the rows with a null option would never reach
    // the device's region.
    engine::Options::Clear();
    if (c.option) engine::Options::Set("consent-region", c.option);
    engine::Device::OverrideRegion(c.region);
    files_.files.clear();
    // The stored row is written as JSON by hand, for example {"status":"accepted","version":1}, so
    // this test does not lean on the serialiser.
    if (c.stored) files_.files[kFile] = std::string(R"({"status":")") + c.stored + R"(","version":1})";
    Start();
    Heard refreshed;
    Status::Refresh({}, Into(refreshed));
    Frames(1);
    EXPECT_EQ(refreshed.calls, 1);
    EXPECT_FALSE(refreshed.failure);
    EXPECT_EQ(Status::FormRequired(), c.required);
    Heard asked;
    Form::AskIfNeeded(Into(asked));
    // Checked before any frame runs: the form opens inside the call itself, and it is the answer
    // to the caller that waits.
    EXPECT_EQ(OpenForm() != nullptr, c.required);
    Frames(1);
    EXPECT_EQ(asked.calls, c.required ? 0 : 1) << "done comes only after an answer";
  }
}

// The expected text is compared byte for byte, including key order and the final newline, so a
// change of format shows up here even if the parser would still read it.
TEST_F(ConsentTest, AnAnswerIsWrittenAtomicallyAndReadBackOnTheNextStart) {
  const struct {
    Choice choice;
    const char* file;
  } cases[] = {{Choice::Accepted, "{\"status\":\"accepted\",\"version\":1}\n"},
               {Choice::Declined, "{\"status\":\"declined\",\"version\":1}\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    files_.files.clear();
    // The counter adds up across cases, and the check below wants exactly one write for one
    // answer.
    files_.writes = 0;
    Start();
    EXPECT_EQ(Status::Current(), Choice::None);
    Heard h = AskAndAnswer(c.choice);
    EXPECT_EQ(h.calls, 1);
    EXPECT_FALSE(h.failure);
    EXPECT_EQ(Status::Current(), c.choice);
    EXPECT_FALSE(Status::FormRequired());
    EXPECT_EQ(files_.writes, 1);
    EXPECT_EQ(files_.files[kFile], c.file);

    Start();  // as the next run of the app would
    EXPECT_EQ(Status::Current(), c.choice);
    EXPECT_FALSE(Status::FormRequired());
    // With an answer on file, asking is not an error: done still comes once, and no form opens.
    Heard again;
    Form::AskIfNeeded(Into(again));
    EXPECT_EQ(OpenForm(), nullptr);
    Frames(1);
    EXPECT_EQ(again.calls, 1);
  }
}

// The unusable text is moved, not deleted: the original path disappears and the .bak copy holds
// the same bytes. "too large" is one byte over the limit, and "too deep" is only 128 bytes long,
// so depth has to be what refuses it.
TEST_F(ConsentTest, ADamagedFileIsKeptAsideReportedAndCountsAsNoAnswer) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"zero length", ""},
      {"not JSON", "status=accepted"},
      {"wrong type", "[1,2,3]"},
      {"unknown status", R"({"status":"perhaps","version":1})"},
      {"later version", R"({"status":"accepted","version":9})"},
      {"too large", std::string(kMaxFileBytes + 1, '{')},
      {"too deep", std::string(64, '[') + std::string(64, ']')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the previous row's report, so that the count below belongs to this row alone.
    capture_->Clear();
    files_.files.clear();
    files_.files[kFile] = c.text;
    Start();
    EXPECT_EQ(Status::Current(), Choice::None);
    EXPECT_TRUE(Status::FormRequired());
    // Uses count because operator[] on a map would create the entry it is asked about. The ASSERT
    // on the .bak key guards the lookup after it for the same reason.
    EXPECT_EQ(files_.files.count(kFile), 0u);
    ASSERT_EQ(files_.files.count(kFile + ".bak"), 1u);
    EXPECT_EQ(files_.files[kFile + ".bak"], c.text);
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_NE(LoggedErrors()[0].find("consent.json"), std::string::npos);
    EXPECT_EQ(LoggedErrors()[0].find(kConfig), std::string::npos) << "reports name the file, not the user's folder";
  }
}

// A stored answer that exists but cannot be read (I/O error, no permission, a FIFO) may be good:
// it is left as it is, the form comes back, and the new answer holds for this run without being
// saved over the file. Said once, however often the status is refreshed.
TEST_F(ConsentTest, AFileThatCannotBeReadIsLeftAsItIsAndToldOnce) {
  const std::string stored = R"({"status":"declined","version":1})";
  files_.files[kFile] = stored;
  // Pairs a path with the error its read gives. The text has to come through to the log, which the
  // "Permission denied" check confirms.
  files_.unreadable = {{kFile, "cannot open: Permission denied"}};
  Start();
  EXPECT_EQ(Status::Current(), Choice::None);
  EXPECT_TRUE(Status::FormRequired());
  // Three refreshes give the report three chances to repeat, and the single logged error at the
  // end shows that it did not.
  for (int i = 0; i < 3; ++i) {
    Heard refreshed;
    Status::Refresh({}, Into(refreshed));
    Frames(1);
  }
  Heard h = AskAndAnswer(Choice::Accepted);
  EXPECT_EQ(h.calls, 1);
  // Not saving is deliberate here and so is no failure for the caller, unlike a write that was
  // tried and went wrong, which gives kSaveFailed.
  EXPECT_FALSE(h.failure);
  EXPECT_EQ(Status::Current(), Choice::Accepted);
  EXPECT_EQ(files_.files.at(kFile), stored);
  EXPECT_EQ(files_.files.count(kFile + ".bak"), 0u);
  EXPECT_EQ(files_.writes, 0);
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find("Permission denied"), std::string::npos) << LoggedErrors()[0];
  EXPECT_NE(LoggedErrors()[0].find("left as it is"), std::string::npos) << LoggedErrors()[0];
  EXPECT_EQ(LoggedErrors()[0].find(kConfig), std::string::npos) << "reports name the file, not the user's folder";
}

// This is the normal first run, so it must be told apart from a damaged file: the form is required
// in both cases, but nothing is logged here.
TEST_F(ConsentTest, AMissingFileIsNoAnswerAndNoReport) {
  Start();
  EXPECT_EQ(Status::Current(), Choice::None);
  EXPECT_TRUE(Status::FormRequired());
  EXPECT_TRUE(LoggedErrors().empty());
  EXPECT_TRUE(files_.files.empty() || files_.files.count(kFile) == 0);
}

TEST_F(ConsentTest, TheFormLeavesOnlyWithAnAnswer) {
  Start();
  Heard h;
  Form::AskIfNeeded(Into(h));
  ASSERT_NE(OpenForm(), nullptr);
  EXPECT_TRUE(engine::Overlays::AppCovered());
  engine::Input::QueueBack();
  Frames(1);
  ASSERT_NE(OpenForm(), nullptr) << "the back key does not dismiss the form";
  // The panel is measured now, so that the second tap lands inside it and clear of the buttons
  // wherever the layout puts it.
  auto panel = OpenForm()->PanelRect();
  TapAt({5, 5});                                 // the veil
  TapAt({panel.x + panel.w / 2, panel.y + 40});  // the panel, away from the buttons
  Frames(1);
  ASSERT_NE(OpenForm(), nullptr);
  TapAt(Centre(OpenForm()->DeclineRect()));
  // Two frames are needed: the first handles the tap and closes the form, the second delivers
  // done.
  Frames(2);
  EXPECT_EQ(OpenForm(), nullptr);
  EXPECT_EQ(h.calls, 1);
  EXPECT_FALSE(h.failure);
  EXPECT_EQ(Status::Current(), Choice::Declined);
}

TEST_F(ConsentTest, AnswersArriveOnlyAfterADrain) {
  Start();
  Heard refreshed;
  Status::Refresh({}, Into(refreshed));
  // The answer must not arrive inside the call, even when it is already known, so a caller can
  // finish its own work before done runs.
  EXPECT_EQ(refreshed.calls, 0);
  Frames(1);
  EXPECT_EQ(refreshed.calls, 1);
  // No refresh follows this change, so the ask has to look at the region again by itself.
  engine::Options::Set("consent-region", "other");
  Heard asked;
  Form::AskIfNeeded(Into(asked));
  EXPECT_EQ(asked.calls, 0);
  Frames(1);
  EXPECT_EQ(asked.calls, 1);
  EXPECT_FALSE(asked.failure);
}

// The first ask keeps its place: one form is open, the tap answers the first caller, and the
// second hears kFormOpen without disturbing it.
TEST_F(ConsentTest, AskingAgainWhileTheFormIsOpenFailsTheSecondAsk) {
  Start();
  Heard first, second;
  Form::AskIfNeeded(Into(first));
  Form::AskIfNeeded(Into(second));
  EXPECT_EQ(engine::Overlays::Count(), 1u);
  TapAt(Centre(OpenForm()->AcceptRect()));
  Frames(2);
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.failure);
  ASSERT_EQ(second.calls, 1);
  ASSERT_TRUE(second.failure);
  EXPECT_EQ(second.failure->code, kFormOpen);
}

TEST_F(ConsentTest, AnAnswerThatCannotBeSavedStillHoldsForThisRun) {
  Start();
  // Set after Start, so that what fails is the saving of the answer and not the setup.
  files_.failWrites = true;
  Heard h = AskAndAnswer(Choice::Accepted);
  ASSERT_EQ(h.calls, 1);
  // The caller hears the failure although the choice has taken effect, so a failure here does not
  // mean that there is no answer.
  ASSERT_TRUE(h.failure);
  EXPECT_EQ(h.failure->code, kSaveFailed);
  EXPECT_EQ(Status::Current(), Choice::Accepted);
  Heard refreshed;
  // A refresh reads the file again and finds none. That must not wipe the answer held in memory,
  // or the form would come back within the same run.
  Status::Refresh({}, Into(refreshed));
  Frames(1);
  EXPECT_EQ(Status::Current(), Choice::Accepted) << "the person is not asked twice in one run";
  EXPECT_FALSE(Status::FormRequired());
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find("could not be saved"), std::string::npos);
}

// Counterpart of the failed save: when the file does hold an answer, a refresh takes it up without
// a restart.
TEST_F(ConsentTest, AFileChangedBehindTheAppIsReadAgainOnRefresh) {
  Start();
  EXPECT_EQ(Status::Current(), Choice::None);
  files_.files[kFile] = R"({"status":"declined","version":1})";
  Heard h;
  Status::Refresh({}, Into(h));
  Frames(1);
  EXPECT_EQ(Status::Current(), Choice::Declined);
}

// German has no texts of its own and gets the English ones, so the de_DE row covers the fallback.
TEST_F(ConsentTest, TheFormSpeaksTheDevicesLanguageAndItsButtonsAreLargeTargets) {
  const struct {
    const char* language;
    const char* title;
    const char* accept;
    const char* decline;
    const char* promise;  // the part the person must not miss
  } cases[] = {
      {"es_ES", "Antes de tu lectura", "Aceptar", "Rechazar", "ni usan datos personales"},
      {"en_GB", "Before your reading", "Accept", "Decline", "use no personal data"},
      {"fr_FR", "Avant votre tirage", "Accepter", "Refuser", "aucune donnée personnelle"},
      {"de_DE", "Before your reading", "Accept", "Decline", "track nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    engine::Overlays::CloseAll();
    engine::Device::OverrideLanguage(c.language);
    Start();
    Heard h;
    Form::AskIfNeeded(Into(h));
    FormOverlay* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Texts().title, c.title);
    EXPECT_EQ(form->Texts().accept, c.accept);
    EXPECT_EQ(form->Texts().decline, c.decline);
    EXPECT_NE(form->Texts().body.find(c.promise), std::string::npos);

    auto panel = form->PanelRect(), accept = form->AcceptRect(), decline = form->DeclineRect();
    EXPECT_GE(accept.h, 140);
    EXPECT_GE(decline.h, 140);
    EXPECT_EQ(accept.w, decline.w) << "neither answer is the bigger button";
    // An overlap of zero height means that no tap can count for both answers.
    EXPECT_EQ(accept.Intersect(decline).h, 0);
    for (const auto& r : {accept, decline}) {
      EXPECT_GE(r.x, panel.x);
      EXPECT_LE(r.x + r.w, panel.x + panel.w);
      EXPECT_GE(r.y, panel.y);
      EXPECT_LE(r.y + r.h, panel.y + panel.h);
    }
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.y + panel.h, 1920);

    graphics_.textDraws = 0;
    engine::Overlays::DrawAll(graphics_);
    // Five is the least that fits: one title, two button labels and at least two lines of body.
    EXPECT_GE(graphics_.textDraws, 5) << "title, several body lines and two button labels";
  }
}

TEST_F(ConsentTest, TheFormShowsTheEmblemOnlyWhenTheAssetsHaveIt) {
  for (bool withEmblem : {true, false}) {
    SCOPED_TRACE(withEmblem);
    engine::Overlays::CloseAll();
    service_tests::ScratchDir assets;
    // The content is no real picture; the recording graphics are asked just for the path that was
    // drawn.
    if (withEmblem) assets.Write("ui/emblem.png", "picture");
    Start(assets.Path());
    Heard h;
    Form::AskIfNeeded(Into(h));
    ASSERT_NE(OpenForm(), nullptr);
    graphics_.pictures.clear();
    engine::Overlays::DrawAll(graphics_);
    // Besides the panel and the two buttons of the app's own pictures.
    const auto emblems = std::count_if(graphics_.pictures.begin(), graphics_.pictures.end(),
                                       [](const auto& p) { return p.path == "ui/emblem.png"; });
    EXPECT_EQ(emblems, withEmblem ? 1 : 0);
  }
}

TEST_F(ConsentTest, WithoutASourceEveryCallFailsPolitely) {
  UseSource(nullptr);
  Heard refreshed, asked;
  Status::Refresh({}, Into(refreshed));
  Form::AskIfNeeded(Into(asked));
  Frames(1);
  ASSERT_TRUE(refreshed.failure);
  EXPECT_EQ(refreshed.failure->code, kNotConfigured);
  ASSERT_TRUE(asked.failure);
  EXPECT_EQ(asked.failure->code, kNotConfigured);
  EXPECT_EQ(Status::Current(), Choice::None);
  // Without a source nothing may claim that a form is needed, or a caller would wait for one that
  // cannot open.
  EXPECT_FALSE(Status::FormRequired());
  EXPECT_EQ(asked.failure->ToString(), "consent failure 1: consent is not configured");
}

// The source plays the form itself and opens no overlay, so FormsShown is the sole sign that one
// was shown. After a failed refresh the ask fails with kNotRefreshed, because it has no status to
// go by.
TEST_F(ConsentTest, TheScriptedSourcePlaysEachOutcome) {
  const struct {
    const char* name;
    Script script;
    std::optional<int> refreshFailure;
    bool requiredAfterRefresh;
    std::optional<int> askFailure;
    Choice choiceAfter;
    int forms;
  } cases[] = {
      {"refresh fails", Script::RefreshFails, kUnavailable, false, kNotRefreshed, Choice::None, 0},
      {"form answered", Script::FormAnswered, std::nullopt, true, std::nullopt, Choice::Declined, 1},
      {"form fails", Script::FormFails, std::nullopt, true, kFormFailed, Choice::None, 0},
      {"form not required", Script::FormNotRequired, std::nullopt, false, std::nullopt, Choice::None, 0},
  };
  // Reduces what was heard to its code, with nullopt for success, so that it compares directly
  // with the table.
  auto code = [](const Heard& h) { return h.failure ? std::optional<int>(h.failure->code) : std::nullopt; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto source = std::make_shared<ScriptedSource>(c.script, Choice::Declined);
    UseSource(source);
    Heard refreshed, asked;
    Status::Refresh({}, Into(refreshed));
    EXPECT_EQ(refreshed.calls, 0);
    Frames(1);
    EXPECT_EQ(refreshed.calls, 1);
    EXPECT_EQ(code(refreshed), c.refreshFailure);
    EXPECT_EQ(Status::FormRequired(), c.requiredAfterRefresh);
    Form::AskIfNeeded(Into(asked));
    EXPECT_EQ(asked.calls, 0);
    Frames(1);
    EXPECT_EQ(asked.calls, 1);
    EXPECT_EQ(code(asked), c.askFailure);
    EXPECT_EQ(Status::Current(), c.choiceAfter);
    EXPECT_EQ(source->FormsShown(), c.forms);
    EXPECT_EQ(source->Refreshes(), 1);
    EXPECT_EQ(engine::Overlays::Count(), 0u);
  }
}
}  // namespace

// AskIfNeeded would finish at once here because an answer is stored. AskAgain passes over the
// stored answer but still respects the region, as the second half shows.
TEST_F(ConsentTest, AnAnswerCanBeChangedByAskingAgainWhereTheRulesApply) {
  Start();
  ASSERT_FALSE(AskAndAnswer(Choice::Accepted).failure);
  ASSERT_EQ(Status::Current(), Choice::Accepted);

  Heard changed;
  Form::AskAgain(Into(changed));
  ASSERT_NE(OpenForm(), nullptr) << "asked again although an answer is stored";
  TapAt(Centre(OpenForm()->DeclineRect()));
  Frames(2);
  EXPECT_EQ(changed.calls, 1);
  EXPECT_FALSE(changed.failure);
  EXPECT_EQ(Status::Current(), Choice::Declined);
  EXPECT_EQ(files_.files[kFile], "{\"status\":\"declined\",\"version\":1}\n");
  Start();
  EXPECT_EQ(Status::Current(), Choice::Declined) << "the new answer is the one the next start reads";

  engine::Options::Set("consent-region", "other");
  Heard elsewhere;
  Form::AskAgain(Into(elsewhere));
  EXPECT_EQ(OpenForm(), nullptr) << "no form where the rules do not apply";
  Frames(1);
  EXPECT_EQ(elsewhere.calls, 1);
  EXPECT_FALSE(elsewhere.failure);
}
