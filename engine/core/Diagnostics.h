#pragma once
// The engine's own reports (caught exceptions, bad files). Kept apart from the app's Log, whose
// entries belong to the app; these go to stderr and can be captured by tests.
#include <functional>
#include <string_view>

namespace engine {
class Diagnostics {
public:
  static void Report(std::string_view message);
  // Replaces the stderr writer (tests); pass nullptr to restore it.
  static void SetHandler(std::function<void(std::string_view)> handler);
};
}  // namespace engine
