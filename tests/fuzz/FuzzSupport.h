#pragma once
// Shared by the fuzz targets and by the replay driver that runs their corpora in the normal build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_support {
// The generated assets folder: TAROT_ASSETS when set, otherwise the build's own folder.
inline std::filesystem::path AssetsDir() {
  if (const char* a = std::getenv("TAROT_ASSETS"); a && *a) return a;
#ifdef TAROT_FUZZ_ASSETS
  return TAROT_FUZZ_ASSETS;
#else
  return {};
#endif
}

// A broken invariant is a crash, so that libFuzzer keeps the input and the replay driver fails.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}
#define FUZZ_CHECK(cond)                        \
  do {                                          \
    if (!(cond)) ::fuzz_support::Broken(#cond); \
  } while (0)
}  // namespace fuzz_support
