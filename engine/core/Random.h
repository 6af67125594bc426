#pragma once
// The engine's shared random generator. The engine seeds it (from --seed, or from the system);
// app code only draws from it.
#include <cstdint>

namespace engine {
class Random {
public:
  // A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  static void Seed(std::uint64_t seed);
  static void SeedFromSystem();
};
}  // namespace engine
