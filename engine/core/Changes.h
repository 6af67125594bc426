#pragma once
// A counter of visible changes: objects shown or hidden, components switched, scenes loaded, layout,
// pictures and texts changed. The platform draws a frame only when it moved, so a still screen costs
// no drawing.
#include <cstdint>

namespace engine {
class Changes {
 public:
  static void Mark() { ++Counter(); }
  static std::uint64_t Count() { return Counter(); }

 private:
  static std::uint64_t& Counter() {
    static std::uint64_t c = 1;
    return c;
  }
};
}  // namespace engine
