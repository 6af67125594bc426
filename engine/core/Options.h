#pragma once
// Command-line settings of the run (--ads-latency, --consent-region ...), set once by the host and
// read by the layers that need them. Main thread only.
#include <map>
#include <optional>
#include <string>

namespace engine {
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
