#include "engine/platform/posix/LibraryQuiet.h"

#include <unistd.h>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {
std::atomic<bool> gShow{false};
}

void LibraryQuiet::ShowLibraryOutput(bool show) { gShow = show; }
bool LibraryQuiet::ShowingLibraryOutput() { return gShow; }

LibraryQuiet::LibraryQuiet() {
  if (gShow) return;
  // Anything already buffered is ours and goes out first; stderr's descriptor is then pointed at
  // an unnamed temporary file until End().
  std::fflush(stderr);
  held_ = std::tmpfile();
  if (!held_) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    std::fclose(held_);
    held_ = nullptr;
  }
}

LibraryQuiet::~LibraryQuiet() { End(); }

std::string LibraryQuiet::End() {
  if (!held_) return {};
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  std::string text;
  std::rewind(held_);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, held_)) > 0;) text.append(buf, n);
  std::fclose(held_);
  held_ = nullptr;
  return text;
}
}  // namespace engine
