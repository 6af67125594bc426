// Destroy and scene load asked for from inside the frame (a start, a frame hook, a sequence, a button
// handler): the frame finishes over the old scene, the destroyed component hears nothing more, and the
// load happens at the end of the frame with its signal after the new scene's hooks.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> gLog;

std::string SceneName() { return Scenes::Active() ? Scenes::Active()->Name() : "-"; }

// Logs its hooks, runs a sequence that logs every frame, and listens to the scene-loaded signal.
struct Recorder : Component {
  std::string tag;
  void OnCreate() override {
    gLog.push_back(tag + ".create");
    Scenes::Loaded().Connect(Life(), [this](Scene& s, LoadMode) { gLog.push_back(tag + ".heard:" + s.Name()); });
    StartSequence(Tick());
  }
  void OnEnable() override { gLog.push_back(tag + ".enable"); }
  void OnDisable() override { gLog.push_back(tag + ".disable"); }
  void OnStart() override { gLog.push_back(tag + ".start"); }
  void OnFrame() override { gLog.push_back(tag + ".frame@" + SceneName()); }
  Sequence Tick() {
    for (;;) {
      co_await NextFrame();
      gLog.push_back(tag + ".seq");
    }
  }
};

enum class From { OnStart, OnFrame, Sequence, ButtonHandler };
// Failure messages name the place instead of dumping its bytes.
void PrintTo(From f, std::ostream* os) {
  switch (f) {
    case From::OnStart:
      *os << "OnStart";
      return;
    case From::OnFrame:
      *os << "OnFrame";
      return;
    case From::Sequence:
      *os << "Sequence";
      return;
    case From::ButtonHandler:
      *os << "ButtonHandler";
      return;
  }
}

// Destroys "victim" and asks for scene "B" from the place under test.
struct Actor : Component {
  From from = From::OnFrame;
  void Act() {
    gLog.push_back("act");
    Scenes::Destroy(*Scenes::Find("victim"));
    Scenes::Load("B");
  }
  void OnStart() override {
    if (from == From::OnStart) Act();
    if (from == From::Sequence) StartSequence(Later());
  }
  void OnFrame() override {
    if (from == From::OnFrame) Act();
  }
  Sequence Later() {
    co_await NextFrame();
    Act();
  }
};

Recorder* AddRecorder(SceneObject& o, const std::string& tag) {
  auto r = std::make_unique<Recorder>();
  r->tag = tag;
  return static_cast<Recorder*>(o.AddComponent(std::move(r), "Recorder"));
}

class DeferredEditsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<From> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog.clear();
    Registry::Define<Actor>("TestActor").Op("Act", &Actor::Act);
  }
  // A: actor (a tappable button over the canvas centre), victim, bystander. B: one recorder.
  void AddScenes(From from) {
    AddScene("A", [from](Scene& s) {
      auto& actor = s.CreateObject("actor");
      auto* rect = actor.Add<LayoutRect>();
      rect->SetAnchors({0, 0}, {0, 0});
      rect->SetAnchoredPosition({540, 960});
      auto* a = static_cast<Actor*>(actor.AddComponent(std::make_unique<Actor>(), "TestActor"));
      a->from = from;
      actor.Add<Image>();
      actor.Add<Button>()->Bind(a, &Registry::Find("TestActor")->operations.at("Act"), std::nullopt);
      AddRecorder(s.CreateObject("victim"), "v");
      AddRecorder(s.CreateObject("bystander"), "by");
    });
    AddScene("B", [](Scene& s) { AddRecorder(s.CreateObject("b"), "b"); });
  }
};

TEST_P(DeferredEditsTest, FrameFinishesOverTheOldSceneThenTheLoadHappens) {
  const From from = GetParam();
  AddScenes(from);
  Load("A");
  // A kept listener shows that the signal fired at all.
  auto keptLife = std::make_shared<int>(0);
  Scenes::Loaded().Connect(keptLife, [](Scene& s, LoadMode) { gLog.push_back("kept.heard:" + s.Name()); });
  gLog.clear();
  if (from == From::ButtonHandler) {
    Input::QueuePointerDown({540, 960});
    Input::QueuePointerUp({540, 960});
  }
  Frames(1);

  std::vector<std::string> expected;
  switch (from) {
    case From::OnStart:
      expected = {"act", "by.start", "by.frame@A", "by.seq"};
      break;
    case From::OnFrame:
      expected = {"v.start", "by.start", "act", "by.frame@A", "by.seq"};
      break;
    case From::Sequence:
      // The actor's sequence starts in its OnStart and resumes in the next frame.
      expected = {"v.start", "by.start", "v.frame@A", "by.frame@A", "v.seq", "by.seq"};
      break;
    case From::ButtonHandler:
      expected = {"act", "by.start", "by.frame@A", "by.seq"};
      break;
  }
  if (from == From::Sequence) {
    ASSERT_EQ(gLog, expected);
    EXPECT_EQ(SceneName(), "A");
    gLog.clear();
    Frames(1);
    expected = {"v.frame@A", "by.frame@A", "act", "by.seq"};
  }
  // Then the end of the frame: the old scene goes, the new one gets OnCreate and OnEnable, and only
  // then the signal (listeners in the order they connected); A's listeners are gone with their
  // components.
  for (const char* e : {"b.create", "b.enable", "kept.heard:B", "b.heard:B"}) expected.push_back(e);
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(SceneName(), "B");

  gLog.clear();
  Frames(1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.start", "b.frame@B", "b.seq"}));
}

INSTANTIATE_TEST_SUITE_P(Deferred, DeferredEditsTest,
                         ::testing::Values(From::OnStart, From::OnFrame, From::Sequence, From::ButtonHandler),
                         [](const auto& p) {
                           switch (p.param) {
                             case From::OnStart:
                               return std::string("OnStart");
                             case From::OnFrame:
                               return std::string("OnFrame");
                             case From::Sequence:
                               return std::string("Sequence");
                             case From::ButtonHandler:
                               return std::string("ButtonHandler");
                           }
                           return std::string("?");
                         });

class SceneRequestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog.clear();
  }
};

TEST_F(SceneRequestTest, DestroyedSubscriberIsNotCalledEvenWithoutALoad) {
  AddScene("A", [](Scene& s) {
    AddRecorder(s.CreateObject("stays"), "s");
    AddRecorder(s.CreateObject("goes"), "g");
  });
  AddScene("B", [](Scene& s) { s.CreateObject("b"); });
  Load("A");
  Scenes::Destroy(*Scenes::Find("goes"));
  gLog.clear();
  // Emitted by hand while "goes" is marked but not yet freed.
  Scenes::Loaded().Emit(*Scenes::Active(), LoadMode::Single);
  EXPECT_EQ(gLog, (std::vector<std::string>{"s.heard:A"}));
  EXPECT_EQ(Scenes::Loaded().LiveCount(), 1u);
}

TEST_F(SceneRequestTest, LastRequestOfAFrameWinsAndAnUnknownNameIsReportedAndIgnored) {
  struct Asker : Component {
    void OnFrame() override {
      Scenes::Load("B");
      Scenes::Load("C");
      Scenes::Load("Nowhere");
    }
  };
  AddScene("A", [](Scene& s) { s.CreateObject("asker").Add<Asker>(); });
  AddScene("B", [](Scene& s) { AddRecorder(s.CreateObject("b"), "b"); });
  AddScene("C", [](Scene& s) { AddRecorder(s.CreateObject("c"), "c"); });
  Load("A");
  Frames(1);
  EXPECT_EQ(SceneName(), "C");
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.enable", "c.heard:C"}));
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("Nowhere"), std::string::npos);
}

TEST_F(SceneRequestTest, LoadOfASceneThatFailsToBuildLeavesTheCurrentOneRunning) {
  struct Asker : Component {
    void OnFrame() override { Scenes::Load("Broken"); }
  };
  AddScene("A", [](Scene& s) {
    s.CreateObject("asker").Add<Asker>();
    AddRecorder(s.CreateObject("a"), "a");
  });
  AddScene("Broken", [](Scene& s) {
    AddRecorder(s.CreateObject("half"), "half");
    throw SceneError("Broken.json", "half", "x", "bad value");
  });
  Load("A");
  gLog.clear();
  Frames(2);
  EXPECT_EQ(SceneName(), "A");
  // The half-built scene ran no hook; A went on.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.start", "a.frame@A", "a.seq", "a.frame@A", "a.seq"}));
  ASSERT_FALSE(Warnings().empty());
  EXPECT_NE(Warnings()[0].find("Broken.json"), std::string::npos);
}

TEST_F(SceneRequestTest, ObjectsCreatedDuringTheFrameUnderADestroyedParentAreSweptWithIt) {
  struct Spawner : Component {
    void OnFrame() override {
      auto* parent = Scenes::Find("parent");
      if (!parent) return;
      auto& kid = Object().OwnerScene()->CreateObject("kid", parent);
      AddRecorder(kid, "kid");
      Scenes::Destroy(*parent);
    }
  };
  AddScene("A", [](Scene& s) {
    s.CreateObject("spawner").Add<Spawner>();
    AddRecorder(s.CreateObject("parent"), "p");
  });
  Load("A");
  gLog.clear();
  Frames(3);
  // The kid was created (hooks at once), marked with its parent in the same frame, then freed
  // without a start, a frame or a sequence step.
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.start", "kid.create", "kid.enable"}));
  EXPECT_EQ(Scenes::Active()->FindPath("parent/kid"), nullptr);
  EXPECT_EQ(Scenes::Active()->Objects().size(), 1u);
}
}  // namespace
