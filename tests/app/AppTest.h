#pragma once
// The real app in process: its components, the scene files of the built assets, the content files;
// fresh class-wide state for every test. Taps go through input and hit testing as a user's would.
#include "support/EngineTest.h"

#include <filesystem>
#include <string>

namespace engine {
class SceneObject;
class Label;
}  // namespace engine

class AppTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads the start-up scene, as the platform does at launch.
  void Launch();
  // A tap at the centre of the active object at PATH; fails the test when there is none.
  void Tap(const std::string& path);
  void Wait(double seconds);
  void Back();
  std::string SceneName() const;
  engine::SceneObject* Object(const std::string& path) const;
  engine::Label* LabelAt(const std::string& path) const;
  std::string TextAt(const std::string& path) const;
  // Start-up screen, then the main menu.
  void LaunchToMenu();
  int Clicks() const;
  // From the main menu to a finished reading: deck 0 or 1, spread button 0 to 5 in the
  // spread menu's order.
  void ReadSpread(int deck, int spread);

  std::filesystem::path carpeta_datos_;  // this test's data folder (its journal)
};
