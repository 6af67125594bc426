#pragma once
// Files named by untrusted data (an advert catalogue) are only ever taken from inside the assets
// folder: no absolute paths, no "..", and nothing whose real path, links followed, leaves it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ads {
inline constexpr std::size_t kMaxAssetPathBytes = 256;

// Checks the name alone: relative, plain forward-slash components, no "." or "..".
bool PlainAssetName(std::string_view relative, std::string* why);

// The canonical path of `relative` inside `assetsDir`, or nullopt with the reason. The file need
// not exist; links in the part that does exist are followed.
std::optional<std::filesystem::path> ResolveAsset(const std::filesystem::path& assetsDir, std::string_view relative,
                                                  std::string* why);
}  // namespace ads
