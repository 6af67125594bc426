/*
 * Checks and prepares shared pieces before the loader builds them: a name test, a capped parse,
 * and a merge of the scene's field values into a copy. Failures go through the caller's load
 * context, whose field is updated during the merge to name the entry at fault.
 */
#include "engine/core/ScenePieces.h"

#include "engine/core/SceneLoader.h"

namespace engine::pieces {

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

Json Parse(const std::string& text, const std::string& name, LoadContext& ctx) {
  std::string error;
  auto doc = ParseJsonGuarded(text, SceneLoader::kMaxFileBytes, SceneLoader::kMaxDepth, &error);
  if (!doc) ctx.Fail("piece \"" + name + "\": " + error);
  if (!doc->is_object()) ctx.Fail("piece \"" + name + "\" must hold one object");
  // Moved out of the optional so that the parsed tree is not copied.
  return std::move(*doc);
}

Json WithFieldsSet(const Json& piece, const Json& set, const std::string& name, LoadContext& ctx) {
  ctx.field = "set";
  if (!set.is_object()) ctx.Fail("expected {\"Type\": {\"field\": value}}");
  Json out = piece;
  if (!out.contains("components") || !out["components"].is_array())
    ctx.Fail("piece \"" + name + "\" has no components to set fields of");
  for (auto it = set.begin(); it != set.end(); ++it) {
    ctx.field = "set." + it.key();
    if (!it.value().is_object()) ctx.Fail("expected an object of fields");
    Json* target = nullptr;
    // Points into the copy, so writing through it changes the result directly. Fields absent from
    // the piece are added, and the loader checks their names later.
    for (auto& c : out["components"])
      if (c.is_object() && c.contains("type") && c["type"] == it.key()) target = &c;
    if (!target) ctx.Fail("piece \"" + name + "\" has no " + it.key() + " component on its top object");
    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
      if (f.key() == "type") ctx.Fail("the type of a component cannot be set");
      (*target)[f.key()] = f.value();
    }
  }
  return out;
}

}  // namespace engine::pieces
