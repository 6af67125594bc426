#pragma once
// JSON parsing for files from outside: size and nesting depth are capped while parsing, because the
// JSON library copies and prints deep documents recursively and would overflow the stack on them.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
using Json = nlohmann::json;
std::optional<Json> ParseJsonGuarded(std::string_view text, std::size_t maxBytes, int maxDepth, std::string* error);
}  // namespace engine
