/*
 * Picks cached pictures to free, oldest first, until the rest fit the budget; it only returns
 * their keys, and the caller does the freeing.
 */
#include "engine/platform/sdl/PictureBudget.h"

#include <algorithm>

namespace engine {
std::vector<std::string_view> PicturesToFree(std::vector<CachedPicture> pictures, std::size_t budget, long long frame) {
  std::size_t total = 0;
  for (const auto& p : pictures) total += p.bytes;
  std::vector<std::string_view> out;
  if (total <= budget) return out;
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const CachedPicture& a, const CachedPicture& b) { return a.lastDrawn < b.lastDrawn; });
  for (const auto& p : pictures) {
    // With 60, 50 and 30 bytes and a budget of 100, freeing the oldest (60) leaves 80 and stops.
    // The sort means that everything after a picture of this frame is as recent.
    if (total <= budget || p.lastDrawn >= frame) break;
    out.push_back(p.key);
    total -= p.bytes;
  }
  return out;
}
}  // namespace engine
