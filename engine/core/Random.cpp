/*
 * Draws integers from one generator that all callers share without a lock, so each draw or reseed
 * affects what the others get next.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g{0x7a706f74ULL};
  return g;
}
}  // namespace

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first: from INT32_MIN to INT32_MAX the span is 4294967295, which overflows 32 bits.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t offset = Below(span, [] { return static_cast<std::uint64_t>(Gen()()); });
  return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}
void Random::Seed(std::uint64_t seed) { Gen().seed(seed); }
void Random::SeedFromSystem() {
  std::random_device rd;
  // Each rd() gives 32 bits, so two fill the seed.
  Gen().seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}
}  // namespace engine
