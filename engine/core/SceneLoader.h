#pragma once
// Scenes from data. A scene file is JSON:
//
//   { "scene": "Menu",
//     "templates": { "card": { ...an object, where "{i}" and other "{var}" are substituted... } },
//     "objects": [ object, ... ] }
//
//   object   := { "name": "...", "active": true, "rect": {...}, "components": [ component, ... ],
//                 "children": [ object, ... ] }
//             | { "use": "card", "count": 7, "vars": { "x": {"from": 0, "step": 120}, "y": [1, 2, ...] } }
//             | { "use": "card", "each": [ { "x": 10, "y": 20 }, ... ] }      // one instance per entry
//             | { "piece": "TopBar" }                 // a shared piece: pieces/TopBar.json
//             | { "piece": "TopBar", "set": { "TypeName": { "field": value } },
//                 "children": [ object, ... ] }
//   component := { "type": "TypeName", "<field>": value, ... }
//
// In a template, a string that is exactly "{var}" becomes the variable's value (a number stays a
// number), and "{var}" inside a longer string is replaced by its text; "i" is the instance index.
// A reference is a path "Root/Child/..." from the scene root. Keys registered as shorthands (such
// as "rect") stand for a component of that type, added first.
// A piece is one object that several scenes share, in its own file in the "pieces" folder beside
// the scene files, placed as if written where it is used. Its references are paths from the scene
// root like any other, so a piece placed where its paths do not lead fails to load. "set" gives
// fields to a component of the piece's top object, by type, over what the piece file says;
// "children" adds objects after the piece's own children.
// Every fault is a SceneError naming the file, the object path and the field. The parser caps the
// file size, the nesting depth and the number of objects.
#include "engine/core/Registry.h"
#include "engine/core/SafeJson.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Scene;
class FileStore;

class SceneLoader {
 public:
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxInstances = 1000;
  // In all, templates included: templates that use templates multiply their counts.
  static constexpr int kMaxObjects = 10000;

  // The text of the named piece, or nullopt with the reason in *error.
  using PieceReader = std::function<std::optional<std::string>(const std::string& name, std::string* error)>;

  // Builds the scene described by `text` into `scene` (which must be empty), leaving it marked as
  // loading so that no hook runs until a scene load activates it. Without a piece reader a scene
  // that uses a piece fails. Throws SceneError.
  static void Build(Scene& scene, std::string_view text, const std::string& file,
                    const std::filesystem::path& assetsDir, const PieceReader& pieces = {});
  // Reads the file through the store and builds it, with its pieces from "pieces/" beside it.
  static void BuildFromFile(Scene& scene, FileStore& store, const std::filesystem::path& file,
                            const std::filesystem::path& assetsDir);
};
}  // namespace engine
