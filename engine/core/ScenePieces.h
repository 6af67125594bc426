#pragma once
// Shared scene pieces (the format is in SceneLoader.h): the checks on a piece's name and text, and
// the fields a scene sets on it. Faults fail through the load context, naming file, object, field.
#include "engine/core/Registry.h"

#include <string>

namespace engine::pieces {
// Piece names become file names: letters, digits, '_' and '-' only, nothing that leaves the folder.
bool IsPlainName(const std::string& name);
// The piece's one object, parsed with the scene files' caps.
Json Parse(const std::string& text, const std::string& name, LoadContext& ctx);
// The piece with `set` ({"Type": {"field": value}}) applied to the components of its top object.
Json WithFieldsSet(const Json& piece, const Json& set, const std::string& name, LoadContext& ctx);
}  // namespace engine::pieces
