#include "services/ads/AssetPath.h"

#include <algorithm>

namespace ads {
namespace fs = std::filesystem;

bool PlainAssetName(std::string_view relative, std::string* why) {
  auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (relative.empty()) return fail("the name is empty");
  if (relative.size() > kMaxAssetPathBytes) return fail("the name is too long");
  if (relative.front() == '/') return fail("the name is an absolute path");
  for (char c : relative) {
    // A backslash or a control character has no business in an asset name (and a backslash is a
    // separator elsewhere).
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return fail("the name has a forbidden character");
  }
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t slash = relative.find('/', start);
    std::string_view part =
        relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return fail("the name has an empty component");
    if (part == "..") return fail("the name climbs out with \"..\"");
    if (part == ".") return fail("the name has a \".\" component");
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<fs::path> ResolveAsset(const fs::path& assetsDir, std::string_view relative, std::string* why) {
  if (!PlainAssetName(relative, why)) return std::nullopt;
  std::error_code ec;
  fs::path base = fs::weakly_canonical(assetsDir, ec);
  if (ec || base.empty()) {
    if (why) *why = "the assets folder cannot be resolved";
    return std::nullopt;
  }
  if (!base.has_filename() && base.has_relative_path()) base = base.parent_path();  // "assets/" -> "assets"
  fs::path full = fs::weakly_canonical(base / fs::path(std::string(relative)), ec);
  if (ec) {
    if (why) *why = "the name cannot be resolved";
    return std::nullopt;
  }
  // Inside means: every component of the folder, then at least one more.
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  bool inside = b == base.end() && f != full.end();
  // weakly_canonical keeps a trailing empty component for "dir/"; that is the folder itself.
  if (inside && f->empty() && std::next(f) == full.end()) inside = false;
  if (!inside) {
    if (why) *why = "the name leads outside the assets folder";
    return std::nullopt;
  }
  return full;
}
}  // namespace ads
