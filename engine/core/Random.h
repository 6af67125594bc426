#pragma once
// The engine's shared random generator. The engine seeds it (from --seed, or from the system);
// app code only draws from it.
//
// The generator (mt19937_64) is fixed by the C++ standard, but the standard library's
// distributions are not: libstdc++ and libc++ map the same bits to other integers. Range therefore
// uses a mapping of our own, so a seed deals the same cards on every platform and host.
#include <cstdint>

namespace engine {
class Random {
 public:
  // A uniformly drawn integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  static void Seed(std::uint64_t seed);
  static void SeedFromSystem();

  // The mapping Range uses: an unbiased integer in [0, span) drawn from 64-bit words that `next`
  // returns, by rejecting the few words of the incomplete last block. span > 0.
  template <typename Words>
  static std::uint64_t Below(std::uint64_t span, Words&& next) {
    // 2^64 mod span: words below it belong to an incomplete block and would favour small results.
    const std::uint64_t reject = (0 - span) % span;
    for (;;) {
      const std::uint64_t word = next();
      if (word >= reject) return word % span;
    }
  }
};
}  // namespace engine
