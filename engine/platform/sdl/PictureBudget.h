#pragma once
// Which decoded pictures to free so that the rest fit in a byte budget: the least recently drawn
// first, never one drawn in the current frame (what is on screen stays, even over the budget).
// Pictures kept decoded make a screen seen before cheap to show again; the budget bounds the memory.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {
struct CachedPicture {
  std::string_view key;
  std::size_t bytes = 0;
  long long lastDrawn = 0;  // frame
};
std::vector<std::string_view> PicturesToFree(std::vector<CachedPicture> pictures, std::size_t budget, long long frame);
}  // namespace engine
