#pragma once
// Command-line settings of the run that belong to a layer above the host (a service's switches
// for tests and demos, say). The layer describes its option (OptionSpec); the app hands the list to the host,
// which shows it in --help, refuses a bad value before anything starts, and keeps the value here
// under the option's name. Set once at start, read on the main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
struct OptionSpec {
  std::string name;   // without the dashes: "frame-rate" is given as --frame-rate VALUE
  std::string value;  // the value's placeholder in --help: "S"
  std::string help;
  std::function<bool(const std::string&)> accepts;  // empty: any value
  std::string refusal;                              // the message for a value it does not accept
};

class Options {
 public:
  static void Set(const std::string& key, std::string value) { Map()[key] = std::move(value); }
  static std::optional<std::string> Get(const std::string& key) {
    auto it = Map().find(key);
    if (it == Map().end()) return std::nullopt;
    return it->second;
  }
  static void Clear() { Map().clear(); }

 private:
  static std::map<std::string, std::string>& Map() {
    static std::map<std::string, std::string> m;
    return m;
  }
};
}  // namespace engine
