/*
 * Turns scene JSON into the objects and components of a Scene without running a hook. Build checks
 * the outer document, then a Builder walks the object list depth first: a plain entry is created
 * at once, followed by its components and children, while a template or piece entry is first
 * resolved to an object's JSON and sent back through the same walk. One load context travels with
 * the walk; its object path and field are set ahead of the checks, so that a fault names the right
 * place. Work deferred on that context runs last, when all the objects exist.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/FileStore.h"
#include "engine/core/Scene.h"
#include "engine/core/ScenePieces.h"

#include <cmath>
#include <map>
#include <set>

namespace engine {
namespace {

// The text of a variable inside a longer string. Strings go in without quotes; other values that
// are not numbers go in as their JSON text.
std::string NumberText(const Json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number()) {
    double d = v.get<double>();
    // A whole double loses its fraction, so 120.0 gives "120" where dump() would give "120.0"; 0.5
    // still gives "0.5". The bound keeps the cast well inside the range of long long.
    if (std::floor(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return v.dump();
  }
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// Returns a copy of the template with variables filled in, recursing through lists and objects.
// Only values are substituted, not object keys, and a name that is not in `vars` stays in the text
// with its braces.
Json Substitute(const Json& in, const Json& vars) {
  if (in.is_string()) {
    const std::string& s = in.get_ref<const std::string&>();
    // The whole string is one variable, so its JSON value is returned with its type: "{x}" with x
    // = 120 gives the number 120. The search for a second '{' sends strings such as "{a}{b}" to
    // the text path below.
    if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('{', 1) == std::string::npos) {
      auto key = s.substr(1, s.size() - 2);
      if (vars.contains(key)) return vars[key];
    }
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '{') {
        auto close = s.find('}', i);
        if (close != std::string::npos) {
          auto key = s.substr(i + 1, close - i - 1);
          if (vars.contains(key)) {
            out += NumberText(vars[key]);
            // Continues after the closing brace, so inserted text is not scanned again and a value
            // that contains braces cannot expand further. With i = 3, "card{i}" becomes "card3".
            i = close + 1;
            continue;
          }
        }
      }
      out += s[i++];
    }
    return out;
  }
  if (in.is_array()) {
    Json out = Json::array();
    for (auto& e : in) out.push_back(Substitute(e, vars));
    return out;
  }
  if (in.is_object()) {
    Json out = Json::object();
    for (auto it = in.begin(); it != in.end(); ++it) out[it.key()] = Substitute(it.value(), vars);
    return out;
  }
  return in;
}

// Walks the objects of one scene and creates them. The checks rely on ctx_.Fail not returning: the
// code after each one uses the value just checked. A fault leaves the scene partly built, and the
// caller has to discard it.
class Builder {
 public:
  Builder(Scene& scene, const std::string& file, const std::filesystem::path& assets, const Json& templates,
          const SceneLoader::PieceReader& pieces)
      : ctx_(scene, file, assets), templates_(templates), pieces_(pieces) {}

  void Objects(const Json& list, SceneObject* parent, const std::string& where) {
    if (!list.is_array()) {
      ctx_.objectPath = where;
      ctx_.field = parent ? "children" : "objects";
      ctx_.Fail("expected a list of objects");
    }
    for (auto& o : list) Object(o, parent, where);
  }

  // Builds one entry of an object list. "piece" is looked for before "use", and both come back
  // here with the resolved object. `where` is the parent's path, which is all a fault can name
  // until the entry's own name is known.
  void Object(const Json& o, SceneObject* parent, const std::string& where) {
    ctx_.objectPath = where;
    ctx_.field.clear();
    if (!o.is_object()) ctx_.Fail("expected an object");
    if (o.contains("piece")) {
      Piece(o, parent, where);
      return;
    }
    if (o.contains("use")) {
      Instances(o, parent, where);
      return;
    }
    if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty()) {
      ctx_.field = "name";
      ctx_.Fail("every object needs a non-empty name");
    }
    std::string name = o["name"].get<std::string>();
    // Paths are joined with '/', so a name containing one would be ambiguous in a reference.
    if (name.find('/') != std::string::npos) {
      ctx_.field = "name";
      ctx_.Fail("a name cannot contain '/'");
    }
    std::string path = parent ? parent->Path() + "/" + name : name;
    ctx_.objectPath = path;
    ctx_.field = "name";
    // Without a total a tiny file could ask for 1000^8 objects through nested templates.
    if (paths_.size() >= static_cast<std::size_t>(SceneLoader::kMaxObjects))
      ctx_.Fail("more than " + std::to_string(SceneLoader::kMaxObjects) + " objects");
    // The set serves two purposes: it rejects a second object with the same path, which a
    // reference could not tell from the first, and its size is the number of objects so far for
    // the limit above.
    if (!paths_.insert(path).second) ctx_.Fail("two objects have this path");
    ctx_.field.clear();
    bool active = true;
    if (o.contains("active")) {
      ctx_.field = "active";
      active = detail::ReadScalar<bool>(o["active"], ctx_);
    }
    // The object exists before its components and children are read, because both attach to it.
    // The scene is marked as loading, so creating it runs no hook.
    SceneObject& obj = ctx_.TheScene().CreateObject(name, parent, active);
    // The JSON library iterates an object's keys in sorted order, so several shorthands on one
    // object are added alphabetically and not in the order of the file.
    for (auto it = o.begin(); it != o.end(); ++it) {
      const std::string& key = it.key();
      if (key == "name" || key == "active" || key == "components" || key == "children") continue;
      auto sh = Registry::Shorthands().find(key);
      if (sh == Registry::Shorthands().end()) {
        ctx_.objectPath = path;
        ctx_.field = key;
        ctx_.Fail("unknown key");
      }
      Json comp = it.value();
      if (!comp.is_object()) {
        ctx_.objectPath = path;
        ctx_.field = key;
        ctx_.Fail("expected an object");
      }
      // The shorthand's body becomes an ordinary component entry. The type is written last and
      // replaces a "type" the body may have held.
      comp["type"] = sh->second;
      Component(obj, comp, path);
    }
    if (o.contains("components")) {
      const Json& comps = o["components"];
      if (!comps.is_array()) {
        ctx_.objectPath = path;
        ctx_.field = "components";
        ctx_.Fail("expected a list of components");
      }
      for (auto& c : comps) Component(obj, c, path);
    }
    if (o.contains("children")) Objects(o["children"], &obj, path);
  }

  // Makes one component from its registered type and applies its fields one at a time, in sorted
  // key order. A field that is not in the JSON is not touched, so it keeps what desc->make() gave
  // it.
  void Component(SceneObject& obj, const Json& c, const std::string& path) {
    ctx_.objectPath = path;
    ctx_.field = "components";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) ctx_.Fail("a component needs a \"type\"");
    std::string type = c["type"].get<std::string>();
    const TypeSpec* desc = Registry::Find(type);
    ctx_.field = "type";
    if (!desc) ctx_.Fail("unknown component type \"" + type + "\"");
    engine::Component* comp = obj.AddComponent(desc->make(), type);
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() == "type") continue;
      // Path and field are set again for each key, so that a fault in a value names this field, as
      // "Type.field".
      ctx_.objectPath = path;
      ctx_.field = type + "." + it.key();
      if (it.key() == "enabled") {  // every component has the switch
        comp->SetEnabled(detail::ReadScalar<bool>(it.value(), ctx_));
        continue;
      }
      auto f = desc->fields.find(it.key());
      if (f == desc->fields.end()) ctx_.Fail("unknown field of " + type);
      f->second.apply(*comp, it.value(), ctx_);
    }
  }

  // Expands a "use" entry: collects one set of variables per instance, then substitutes each set
  // into the template and builds the result under the same parent. All sets are complete before
  // the first instance is built, so a fault in the variables creates none of them.
  void Instances(const Json& o, SceneObject* parent, const std::string& where) {
    ctx_.field = "use";
    if (!o["use"].is_string()) ctx_.Fail("expected a template name");
    std::string name = o["use"].get<std::string>();
    if (!templates_.is_object() || !templates_.contains(name)) ctx_.Fail("no template named \"" + name + "\"");
    const Json& tpl = templates_[name];
    std::vector<Json> varSets;
    if (o.contains("each")) {
      ctx_.field = "each";
      if (!o["each"].is_array()) ctx_.Fail("expected a list");
      for (std::size_t i = 0; i < o["each"].size(); ++i) {
        const Json& e = o["each"][i];
        if (!e.is_object()) ctx_.Fail("each entry must be an object of variables");
        Json vars = e;
        // Written after the entry is copied, so the index replaces an "i" the entry may define
        // itself.
        vars["i"] = i;
        varSets.push_back(vars);
      }
    } else {
      ctx_.field = "count";
      if (!o.contains("count") || !o["count"].is_number_integer()) ctx_.Fail("expected an integer count");
      auto count = o["count"].get<std::int64_t>();
      if (count < 0 || count > SceneLoader::kMaxInstances) ctx_.Fail("count out of range");
      for (std::int64_t i = 0; i < count; ++i) {
        Json vars = Json::object();
        vars["i"] = i;
        if (o.contains("vars")) {
          ctx_.field = "vars";
          if (!o["vars"].is_object()) ctx_.Fail("expected an object of variables");
          for (auto it = o["vars"].begin(); it != o["vars"].end(); ++it) {
            const Json& desc = it.value();
            // A from/step pair is a series over the index: from 0 and step 120 give 0, 120, 240.
            // If both are integers the result stays an integer; otherwise it is computed as a
            // double.
            if (desc.is_object() && desc.contains("from") && desc.contains("step") && desc["from"].is_number() &&
                desc["step"].is_number()) {
              if (desc["from"].is_number_integer() && desc["step"].is_number_integer()) {
                // Signed overflow would be undefined behaviour, not just a wrong number.
                std::int64_t v = 0;
                if (__builtin_mul_overflow(desc["step"].get<std::int64_t>(), i, &v) ||
                    __builtin_add_overflow(desc["from"].get<std::int64_t>(), v, &v))
                  ctx_.Fail("variable \"" + it.key() + "\" leaves the integer range");
                vars[it.key()] = v;
              } else {
                vars[it.key()] = desc["from"].get<double>() + desc["step"].get<double>() * static_cast<double>(i);
              }
            } else if (desc.is_array()) {
              // A list gives one element per instance and may be longer than count, but not
              // shorter: with count 3, [5, 6] fails at index 2.
              if (static_cast<std::size_t>(i) >= desc.size())
                ctx_.Fail("list \"" + it.key() + "\" is shorter than count");
              vars[it.key()] = desc[static_cast<std::size_t>(i)];
            } else {
              // Any other value is the same for every instance.
              vars[it.key()] = desc;
            }
          }
        }
        varSets.push_back(vars);
      }
    }
    ctx_.field = "use";  // reading the variables left "count" or "vars" here
    if (static_cast<int>(varSets.size()) > SceneLoader::kMaxInstances) ctx_.Fail("too many instances");
    // A template that uses itself, directly or not, would never end.
    if (++templateDepth_ > 8) ctx_.Fail("templates nested more than 8 deep");
    // The outer variables are filled in before a nested "use" is read, so they can be handed down:
    // in instance 2, an inner "vars" of {"r": "{i}"} becomes r = 2, and the inner template then
    // has its own "i".
    for (auto& vars : varSets) Object(Substitute(tpl, vars), parent, where);
    --templateDepth_;
  }

  // Places a shared piece as if its object were written here. Only "set" and "children" may stand
  // beside "piece", so a misspelt or misplaced key fails instead of being ignored.
  void Piece(const Json& o, SceneObject* parent, const std::string& where) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      ctx_.field = it.key();
      if (it.key() != "piece" && it.key() != "set" && it.key() != "children") ctx_.Fail("unknown key beside \"piece\"");
    }
    ctx_.field = "piece";
    if (!o["piece"].is_string()) ctx_.Fail("expected a piece name");
    const std::string name = o["piece"].get<std::string>();
    // The name becomes part of a file name, so it is checked before the reader is asked for it.
    if (!pieces::IsPlainName(name))
      ctx_.Fail("a piece name is made of letters, digits, '_' and '-', not \"" + name + "\"");
    const Json& shared = PieceNamed(name);
    const Json* piece = &shared;
    Json adjusted;
    if (o.contains("set")) {
      // "set" works on a copy, because the cached piece is shared with the other places in this
      // scene that use it.
      adjusted = pieces::WithFieldsSet(shared, o["set"], name, ctx_);
      piece = &adjusted;
    }
    // Shares the templates' bound: a piece that uses itself, directly or not, would never end.
    if (++templateDepth_ > 8) ctx_.Fail("pieces and templates nested more than 8 deep");
    // Copied, because the context's file name is replaced while the piece is built so that faults
    // inside it name the piece. It is put back before "children", which belong to the file that
    // uses the piece.
    const std::string file = ctx_.File();
    ctx_.SetFile(file + ", piece \"" + name + "\"");
    Object(*piece, parent, where);
    ctx_.SetFile(file);
    --templateDepth_;
    if (o.contains("children")) AddChildren(*piece, o["children"], parent, where, name);
  }

  // The scene's own objects under the piece's top object, after the piece's children.
  void AddChildren(const Json& piece, const Json& children, SceneObject* parent, const std::string& where,
                   const std::string& name) {
    ctx_.objectPath = where;
    ctx_.field = "children";
    SceneObject* top = nullptr;
    // If the piece's object is itself a "use" or "piece" entry, its JSON does not name one certain
    // object, so there is nothing to attach the children to. Otherwise the top object has just
    // been created and is found by its path.
    if (piece.contains("name") && piece["name"].is_string() && !piece.contains("use") && !piece.contains("piece"))
      top = ctx_.TheScene().FindPath((parent ? parent->Path() + "/" : "") + piece["name"].get<std::string>());
    if (!top) ctx_.Fail("piece \"" + name + "\" is not one named object to add children to");
    Objects(children, top, top->Path());
  }

  // Each piece is read and parsed once per scene, however often the scene uses it.
  const Json& PieceNamed(const std::string& name) {
    if (auto found = pieceCache_.find(name); found != pieceCache_.end()) return found->second;
    if (!pieces_) ctx_.Fail("this scene has no pieces folder to take \"" + name + "\" from");
    std::string error;
    auto text = pieces_(name, &error);
    if (!text) ctx_.Fail("no piece named \"" + name + "\"" + (error.empty() ? "" : ": " + error));
    // The returned reference stays valid while nested pieces are added to the cache, since
    // inserting into a std::map does not move its elements. Piece() depends on this: it holds the
    // reference while it builds the object.
    return pieceCache_.emplace(name, pieces::Parse(*text, name, ctx_)).first->second;
  }

  LoadContext& Ctx() { return ctx_; }

 private:
  LoadContext ctx_;
  // A reference into the parsed document, or to the empty object used when a scene has no
  // templates; it must outlive the builder.
  const Json& templates_;
  const SceneLoader::PieceReader& pieces_;
  std::map<std::string, Json> pieceCache_;
  std::set<std::string> paths_;
  // Counts the templates and pieces being expanded at this moment, not their total. Eight may be
  // open inside one another; the ninth fails.
  int templateDepth_ = 0;
};

}  // namespace

void SceneLoader::Build(Scene& scene, std::string_view text, const std::string& file,
                        const std::filesystem::path& assetsDir, const PieceReader& pieces) {
  // Building never runs hooks: a load runs them afterwards, and a check never does.
  scene.SetLoading(true);
  std::string error;
  auto doc = ParseJsonGuarded(text, kMaxFileBytes, kMaxDepth, &error);
  if (!doc) throw SceneError(file, "", "", error);
  if (!doc->is_object()) throw SceneError(file, "", "", "a scene file holds one JSON object");
  // "scene" is accepted but not read here, since the Scene already has its name. An unknown key
  // fails, so a misspelt "templates" is not silently dropped.
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "scene" && it.key() != "templates" && it.key() != "objects")
      throw SceneError(file, "", it.key(), "unknown key");
  if (!doc->contains("objects")) throw SceneError(file, "", "objects", "missing");
  static const Json kNoTemplates = Json::object();
  const Json& templates = doc->contains("templates") ? (*doc)["templates"] : kNoTemplates;
  if (!templates.is_object()) throw SceneError(file, "", "templates", "expected an object");
  Builder b(scene, file, assetsDir, templates, pieces);
  b.Objects((*doc)["objects"], nullptr, "");
  // Runs after the last object is made, so deferred work can look up objects that come later in
  // the file.
  b.Ctx().RunDeferred();
}

// Reads the scene file and gives Build a reader for its pieces: for "scenes/Menu.json", the piece
// "TopBar" is "scenes/pieces/TopBar.json". The reader keeps a reference to the store, which is
// enough because it is used only during this call.
void SceneLoader::BuildFromFile(Scene& scene, FileStore& store, const std::filesystem::path& file,
                                const std::filesystem::path& assetsDir) {
  std::string error;
  auto text = ReadCapped(store, file, kMaxFileBytes, &error);
  if (!text) throw SceneError(file.string(), "", "", error.empty() ? "cannot read the file" : error);
  const std::filesystem::path folder = file.parent_path() / "pieces";
  PieceReader pieces = [&store, folder](const std::string& name, std::string* why) {
    const std::filesystem::path piece = folder / (name + ".json");
    std::string reason;
    auto found = ReadCapped(store, piece, kMaxFileBytes, &reason);
    // `why` must not be null; PieceNamed passes the address of its own string.
    if (!found) *why = piece.string() + ": " + (reason.empty() ? "cannot read the file" : reason);
    return found;
  };
  Build(scene, *text, file.string(), assetsDir, pieces);
}

}  // namespace engine
