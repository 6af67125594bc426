/*
 * Checks which hooks the engine calls on components, and in what order, as scenes load, objects
 * switch on and off, and things are destroyed. Tests register scenes as builder functions, load
 * them and step whole frames, while probe components append "tag.hook" entries to one shared log.
 * Comparing the entire log catches extra or misordered calls as well as absent ones. Clearing it
 * between steps limits each comparison to the phase under test.
 */
#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Global so that probes and signal handlers can all append to it in true call order. It outlives a
// single test, hence the clear in SetUp.
std::vector<std::string> gCalls;

class Probe : public Component {
 public:
  std::string tag;
  void OnCreate() override { gCalls.push_back(tag + ".create"); }
  void OnEnable() override { gCalls.push_back(tag + ".enable"); }
  void OnDisable() override { gCalls.push_back(tag + ".disable"); }
  void OnStart() override { gCalls.push_back(tag + ".start"); }
  void OnFrame() override { gCalls.push_back(tag + ".frame"); }
};

// The tag is set after Add, so this relies on OnCreate not having run yet. That holds inside a
// scene builder, where hooks wait until the object is complete; otherwise the entry would read
// ".create".
Probe* AddProbe(SceneObject& o, const std::string& tag, bool enabled = true) {
  auto* p = o.Add<Probe>();
  p->tag = tag;
  p->SetEnabled(enabled);
  return p;
}

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gCalls.clear();
  }
};
}  // namespace

TEST_F(LifecycleTest, LoadRunsCreateThenEnablePerObjectInFileOrderThenStartBeforeFirstFrame) {
  AddScene("A", [](Scene& s) {
    auto& a = s.CreateObject("a");
    AddProbe(a, "a1");
    AddProbe(a, "a2");
    // A disabled component on an active object is still created, but gets no enable, start or
    // frame. The probe on the inactive object below gets nothing at all.
    AddProbe(a, "a3", /*enabled=*/false);
    auto& hidden = s.CreateObject("hidden", nullptr, false);
    AddProbe(hidden, "h");
    auto& b = s.CreateObject("b");
    AddProbe(b, "b");
  });
  // The owner passed here is a temporary that dies with this statement, so the connection must
  // lapse: a plain "loaded" entry in the log would fail the test. The next connection has a living
  // owner and does fire.
  Scenes::Loaded().Connect(std::make_shared<int>(0), [](Scene&, LoadMode) { gCalls.push_back("loaded"); });
  auto keepAlive = std::make_shared<int>(0);
  Scenes::Loaded().Connect(keepAlive, [](Scene& s, LoadMode) { gCalls.push_back("loaded:" + s.Name()); });
  Load("A");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a1.create", "a2.create", "a3.create", "a1.enable", "a2.enable",
                                              "b.create", "b.enable", "loaded:A"}));
  gCalls.clear();
  Frames(1);
  // Every start comes before the first frame hook, across objects and not just within one.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a1.start", "a2.start", "b.start", "a1.frame", "a2.frame", "b.frame"}));
}

TEST_F(LifecycleTest, ObjectActivatedLaterGetsItsHooksThenStartsNextFrame) {
  // Both pointers are filled when the builder runs inside Load, and are null before that.
  SceneObject* hidden = nullptr;
  SceneObject* child = nullptr;
  AddScene("A", [&](Scene& s) {
    hidden = &s.CreateObject("hidden", nullptr, false);
    AddProbe(*hidden, "h");
    // The child is itself active, yet stays silent until its parent is activated; the parent's
    // hooks then come first.
    child = &s.CreateObject("child", hidden);
    AddProbe(*child, "c");
  });
  Load("A");
  Frames(2);
  EXPECT_TRUE(gCalls.empty());
  hidden->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.create", "h.enable", "c.create", "c.enable"}));
  gCalls.clear();
  // No frame has run since activation, so neither probe has started; that is why the starts still
  // appear after reactivation.
  hidden->SetActive(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.disable", "c.disable"}));
  gCalls.clear();
  hidden->SetActive(true);
  Frames(1);
  // Created once only; started in the first frame in which it is active.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"h.enable", "c.enable", "h.start", "c.start", "h.frame", "c.frame"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringAFrameAreSafe) {
  struct Spawner : Component {
    int frames = 0;
    SceneObject* victim = nullptr;
    void OnFrame() override {
      if (++frames == 1) {
        // Created inactive so the tag is in place before SetActive(true) runs OnCreate.
        auto& o = Object().OwnerScene()->CreateObject("spawned", nullptr, false);
        o.Add<Probe>()->tag = "spawned";
        o.SetActive(true);
        Scenes::Destroy(*victim);
        Scenes::Load("B");
      }
    }
  };
  SceneObject* victim = nullptr;
  AddScene("A", [&](Scene& s) {
    // The spawner must be created before the victim, so that its OnFrame runs first and can mark
    // the victim ahead of the victim's own turn.
    auto& sp = s.CreateObject("spawner");
    victim = &s.CreateObject("victim");
    sp.Add<Spawner>()->victim = victim;
    AddProbe(*victim, "v");
  });
  AddScene("B", [](Scene& s) { AddProbe(s.CreateObject("b"), "b"); });
  Load("A");
  gCalls.clear();
  Frames(1);
  // The victim, marked during the frame, gets no frame hook; the new object is created at once and
  // starts in a later frame; the load happens at the end of the frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"v.start", "spawned.create", "spawned.enable", "b.create", "b.enable"}));
  EXPECT_EQ(Scenes::Active()->Name(), "B");
}

TEST_F(LifecycleTest, MarkedForDestroyGetsNoFurtherHookAndFindSkipsIt) {
  SceneObject* o = nullptr;
  AddScene("A", [&](Scene& s) {
    o = &s.CreateObject("x");
    AddProbe(*o, "x");
  });
  Load("A");
  Frames(1);
  EXPECT_EQ(Scenes::Find("x"), o);
  Scenes::Destroy(*o);
  // Checked before another frame runs: the mark alone hides the object from searches.
  EXPECT_TRUE(Scenes::FindAll<Probe>().empty());
  gCalls.clear();
  // On a live object this would log "x.disable".
  o->SetActive(false);
  Frames(2);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(Scenes::Find("x"), nullptr);
}

TEST_F(LifecycleTest, FindByNameSeesActiveObjectsOnlyAndKeptObjectsSurviveLoads) {
  AddScene("A", [](Scene& s) {
    s.CreateObject("inactive", nullptr, false);
    auto& k = s.CreateObject("kept");
    AddProbe(k, "k");
    s.CreateObject("plain");
  });
  AddScene("B", [](Scene& s) { s.CreateObject("other"); });
  Load("A");
  EXPECT_EQ(Scenes::Find("inactive"), nullptr);
  Scenes::Keep(*Scenes::Find("kept"));
  // This load waits for the end of a frame, so the next line is what carries it out.
  Scenes::Load("B");
  Frames(1);
  EXPECT_NE(Scenes::Find("kept"), nullptr);
  EXPECT_EQ(Scenes::Find("plain"), nullptr);
  EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, ExceptionInAHookIsReportedWithComponentAndHookAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnStart() override { throw std::runtime_error("boom"); }
  };
  AddScene("A", [](Scene& s) {
    auto& o = s.CreateObject("t");
    // The name given here is the one the warning must report, as "Thrower.OnStart".
    o.AddComponent(std::make_unique<Thrower>(), "Thrower");
    AddProbe(s.CreateObject("after"), "after");
  });
  Load("A");
  gCalls.clear();
  Frames(1);
  // ASSERT rather than EXPECT, because the next lines index the first warning.
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("Thrower.OnStart"), std::string::npos);
  EXPECT_NE(Warnings()[0].find("boom"), std::string::npos);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"after.start", "after.frame"}));
}
