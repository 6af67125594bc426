// The shared scene pieces: `tarot --check` validates a piece by building the scenes that use it, so
// a piece that no listed scene uses would ship unchecked.
#include "engine/core/SafeJson.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

engine::Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return engine::Json::parse(text.str());
}

void CollectPieceUses(const engine::Json& j, std::set<std::string>& uses) {
  if (j.is_object()) {
    if (j.contains("piece") && j["piece"].is_string()) uses.insert(j["piece"].get<std::string>());
    for (auto& value : j) CollectPieceUses(value, uses);
  } else if (j.is_array()) {
    for (auto& e : j) CollectPieceUses(e, uses);
  }
}

TEST(ScenePieces, EveryShippedPieceIsUsedByAListedScene) {
  const fs::path scenes = fs::path(testing_support::AssetsDir()) / "scenes";
  std::set<std::string> uses;
  const engine::Json list = ReadJson(scenes / "scenes.json");
  for (auto& name : list["scenes"]) CollectPieceUses(ReadJson(scenes / (name.get<std::string>() + ".json")), uses);
  std::set<std::string> shipped;
  for (auto& entry : fs::directory_iterator(scenes / "pieces"))
    if (entry.path().extension() == ".json") shipped.insert(entry.path().stem().string());
  for (const char* piece : {"BarraSuperior", "Fondo", "SonidoBoton"}) EXPECT_TRUE(shipped.count(piece)) << piece;
  // A piece used only inside another piece counts as used.
  for (auto& piece : shipped) CollectPieceUses(ReadJson(scenes / "pieces" / (piece + ".json")), uses);
  for (auto& piece : shipped) EXPECT_TRUE(uses.count(piece)) << piece << " is used by no listed scene";
}
}  // namespace
