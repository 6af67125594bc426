/*
 * Parses JSON text within a size and a nesting limit; on failure it gives nullopt and, if error is
 * not null, the reason.
 */
#include "engine/core/SafeJson.h"

namespace engine {
std::optional<Json> ParseJsonGuarded(std::string_view text, std::size_t maxBytes, int maxDepth, std::string* error) {
  if (text.size() > maxBytes) {
    if (error) *error = "file is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  if (text.empty()) {
    if (error) *error = "file is empty";
    return std::nullopt;
  }
  int depth = 0;
  bool tooDeep = false;
  auto callback = [&](int d, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
      // d counts the containers already open, so the outermost is level 1. With maxDepth 1, [1]
      // passes and [[1]] sets tooDeep at its inner bracket.
      depth = d + 1;
      if (depth > maxDepth) tooDeep = true;
    }
    return !tooDeep;  // returning false discards the value, which stops the descent
  };
  try {
    Json j = Json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/true, /*ignore_comments=*/false);
    // Discarding values does not make parse throw, so the flag is what turns such a result into a
    // failure.
    if (tooDeep) {
      if (error) *error = "nesting deeper than " + std::to_string(maxDepth) + " levels";
      return std::nullopt;
    }
    return j;
  } catch (const Json::exception& e) {  // parse_error, and out_of_range for a number like 1e400
    // Text can be too deep and also malformed further on; the depth is then what gets reported.
    if (tooDeep) {
      if (error) *error = "nesting deeper than " + std::to_string(maxDepth) + " levels";
    } else if (error) {
      *error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
  }
}
}  // namespace engine
