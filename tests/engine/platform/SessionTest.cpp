// The work a host leaves until the first frame is on screen: not in the step that draws it, in the
// next one, once; and the loop keeps stepping (a browser would otherwise pause on a still screen).
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Measurements.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Session.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct CountingScreen : Screen {
  int draws = 0;
  void Draw(Rgba) override { ++draws; }
  bool Shot(const std::string&, std::string&) override { return false; }
  std::size_t DecodedPictures(std::string_view) const override { return 0; }
};

class SessionTest : public testing_support::EngineTest {};

TEST_F(SessionTest, WorkAfterTheFirstFrameRunsOnceInTheStepAfterItAndIsWaitedFor) {
  AddScene("still", [](Scene&) {});
  Load("still");
  CountingScreen screen;
  Measurements measurements("sessiontest", {});
  Session session(screen, Rgba{0, 0, 0, 255}, measurements);
  std::vector<int> ran;  // the frames drawn when each piece of work ran
  session.AfterFirstFrame([&] { ran.push_back(screen.draws); });
  session.AfterFirstFrame([&] { ran.push_back(screen.draws); });
  session.AfterFirstFrame(nullptr);  // an app without such work
  EXPECT_TRUE(session.WantsFrame()) << "a still screen with work pending still wants a frame";
  EXPECT_EQ(session.SleepSeconds(), 0);

  Scenes::Load("still");  // a step that ends in a scene load draws nothing: the new screen has not started
  EXPECT_FALSE(session.Step(1.0 / 60.0, true));
  EXPECT_TRUE(ran.empty()) << "no frame on screen yet";
  EXPECT_TRUE(session.Step(1.0 / 60.0, true));
  EXPECT_TRUE(ran.empty()) << "the step that draws the first frame does not wait for it";
  EXPECT_TRUE(session.WantsFrame());
  session.Step(1.0 / 60.0, true);
  EXPECT_EQ(ran, (std::vector<int>{1, 1})) << "both ran once, after the first frame was drawn";
  EXPECT_FALSE(session.WantsFrame()) << "nothing else keeps a still screen stepping";
  session.Step(1.0 / 60.0, true);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SessionTest, WithoutDrawingTheWorkRunsAfterTheFirstStep) {
  AddScene("still", [](Scene&) {});
  Load("still");
  CountingScreen screen;
  Measurements measurements("sessiontest", {});
  Session session(screen, Rgba{0, 0, 0, 255}, measurements);
  int ran = 0;
  session.AfterFirstFrame([&] { ++ran; });
  session.Step(1.0 / 60.0, false);
  EXPECT_EQ(ran, 0);
  session.Step(1.0 / 60.0, false);
  EXPECT_EQ(ran, 1) << "a headless run that never draws still gets its services";
  EXPECT_EQ(screen.draws, 0);
}
}  // namespace
