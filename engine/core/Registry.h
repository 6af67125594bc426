#pragma once
// The registry of component types that scene files may name: each type declares its type name,
// its scene-settable fields and its bindable operations (with an optional int argument).
// Fields a component keeps private are simply not declared, so no scene can set them.
#include "engine/core/Component.h"
#include "engine/core/SafeJson.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Scene;

// A fault in a scene file: names the file, the object path and the field.
class SceneError : public std::runtime_error {
 public:
  SceneError(const std::string& file, const std::string& objectPath, const std::string& field, const std::string& what);
  static std::string Compose(const std::string& file, const std::string& objectPath, const std::string& field,
                             const std::string& what);
};

// What a field binder may use while a scene is built.
class LoadContext {
 public:
  LoadContext(Scene& scene, std::string file, std::filesystem::path assetsDir)
      : scene_(scene), file_(std::move(file)), assetsDir_(std::move(assetsDir)) {}
  Scene& TheScene() { return scene_; }
  const std::string& File() const { return file_; }
  // While a shared piece is built its faults name the piece as well as the scene file.
  void SetFile(std::string file) { file_ = std::move(file); }
  const std::filesystem::path& AssetsDir() const { return assetsDir_; }
  // References resolve after every object exists, so file order does not matter. A deferred step
  // fails naming the file, object and field that were current when it was deferred.
  void Defer(std::function<void()> fn);
  void RunDeferred();
  // The object and field being bound, for error messages.
  std::string objectPath, field;
  [[noreturn]] void Fail(const std::string& what) const;
  SceneObject& ResolveObject(const Json& ref) const;  // "Root/Child" path string
  // Whether a missing or unreadable asset (picture, sound) is a fault of the scene: yes for checks
  // and tests (the default); no in a running app, where a damaged install still reaches its menus:
  // the picture is drawn as a placeholder and the sound stays silent, each reported once.
  static bool AssetsRequired();
  static void SetAssetsRequired(bool required);

 private:
  Scene& scene_;
  std::string file_;
  std::filesystem::path assetsDir_;
  std::vector<std::function<void()>> deferred_;
};

struct FieldSpec {
  std::function<void(Component&, const Json&, LoadContext&)> apply;
};
struct OperationSpec {
  bool takesInt = false;
  std::function<void(Component&, int)> call;
};
struct TypeSpec {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::map<std::string, FieldSpec, std::less<>> fields;
  std::map<std::string, OperationSpec, std::less<>> operations;
};

template <class T>
class TypeBuilder;

class Registry {
 public:
  template <class T>
  static TypeBuilder<T> Define(std::string name);
  static const TypeSpec* Find(std::string_view name);
  static TypeSpec& Add(TypeSpec desc);
  // A key of a scene object that stands for a component, e.g. "rect" for the layout rectangle.
  static void AddShorthand(std::string key, std::string typeName);
  static const std::map<std::string, std::string, std::less<>>& Shorthands();
  template <class T>
  static std::string NameOf() {
    return NameOfType(typeid(T).name());
  }
  static std::string NameOfType(const char* rtti);
  static void RememberRtti(const char* rtti, const std::string& name);
};

namespace detail {
template <class U>
U* AsComponent(SceneObject& o, LoadContext& ctx) {
  if (auto* u = o.Get<U>()) return u;
  ctx.Fail("object \"" + o.Path() + "\" has no " + Registry::NameOf<U>() + " component");
}
template <class V>
V ReadScalar(const Json& v, LoadContext& ctx) {
  if constexpr (std::is_same_v<V, bool>) {
    if (!v.is_boolean()) ctx.Fail("expected true or false");
    return v.get<bool>();
  } else if constexpr (std::is_integral_v<V>) {
    if (!v.is_number_integer()) ctx.Fail("expected an integer");
    // Above INT64_MAX the value is stored unsigned and would wrap when read as int64.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<V>::max()))
      ctx.Fail("integer out of range");
    auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<V>::min() || n > std::numeric_limits<V>::max()) ctx.Fail("integer out of range");
    return static_cast<V>(n);
  } else if constexpr (std::is_floating_point_v<V>) {
    if (!v.is_number()) ctx.Fail("expected a number");
    return static_cast<V>(v.get<double>());
  } else {
    if (!v.is_string()) ctx.Fail("expected a text");
    return v.get<std::string>();
  }
}
template <class X>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {
  using Elem = X;
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeSpec& desc) : spec_(desc) {}

  // A public field bound by member pointer: numbers, bools, texts, object references (SceneObject*),
  // component references (U*), and arrays of either.
  template <class M>
  TypeBuilder& Field(const std::string& name, M T::*member) {
    spec_.fields[name].apply = [member](Component& c, const Json& v, LoadContext& ctx) {
      T& t = static_cast<T&>(c);
      Bind(t.*member, v, ctx);
    };
    return *this;
  }
  // A field with its own reader (pictures, colours, anything else).
  TypeBuilder& Custom(const std::string& name, std::function<void(T&, const Json&, LoadContext&)> fn) {
    spec_.fields[name].apply = [fn = std::move(fn)](Component& c, const Json& v, LoadContext& ctx) {
      fn(static_cast<T&>(c), v, ctx);
    };
    return *this;
  }
  TypeBuilder& Op(const std::string& name, void (T::*fn)()) {
    spec_.operations[name] = {false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  TypeBuilder& Op(const std::string& name, void (T::*fn)(int)) {
    spec_.operations[name] = {true, [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }};
    return *this;
  }

 private:
  template <class M>
  static void Bind(M& target, const Json& v, LoadContext& ctx) {
    if constexpr (std::is_pointer_v<M>) {
      using U = std::remove_pointer_t<M>;
      if (v.is_null()) {
        target = nullptr;
        return;
      }
      if (!v.is_string()) ctx.Fail("expected a path to an object");
      ctx.Defer([&target, v, &ctx] {
        SceneObject& o = ctx.ResolveObject(v);
        if constexpr (std::is_same_v<U, SceneObject>) {
          target = &o;
        } else {
          target = detail::AsComponent<U>(o, ctx);
        }
      });
    } else if constexpr (detail::IsVector<M>::value) {
      if (!v.is_array()) ctx.Fail("expected a list");
      target.clear();
      target.resize(v.size());
      for (std::size_t i = 0; i < v.size(); ++i) Bind(target[i], v[i], ctx);
    } else {
      target = detail::ReadScalar<M>(v, ctx);
    }
  }
  TypeSpec& spec_;
};

template <class T>
TypeBuilder<T> Registry::Define(std::string name) {
  TypeSpec desc;
  desc.name = name;
  desc.make = [] { return std::make_unique<T>(); };
  RememberRtti(typeid(T).name(), name);
  return TypeBuilder<T>(Add(std::move(desc)));
}

}  // namespace engine
