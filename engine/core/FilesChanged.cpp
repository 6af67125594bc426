/*
 * Keeps one process-wide callback, which Notify runs before returning; with no hook set it does
 * nothing.
 */
#include "engine/core/FilesChanged.h"

#include <utility>

namespace engine {
namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void FilesChanged::Notify() {
  if (Hook()) Hook()();
}
void FilesChanged::SetHook(std::function<void()> hook) { Hook() = std::move(hook); }
}  // namespace engine
