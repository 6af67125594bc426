#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() { static std::mt19937_64 g{0x7a706f74ULL}; return g; }
}  // namespace

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<std::int64_t> d(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
  return static_cast<std::int32_t>(d(Gen()));
}
void Random::Seed(std::uint64_t seed) { Gen().seed(seed); }
void Random::SeedFromSystem() {
  std::random_device rd;
  Gen().seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}
}  // namespace engine
