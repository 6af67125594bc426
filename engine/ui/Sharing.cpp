/*
 * Keeps one process-wide pointer, null until SetCurrent is called, and never deletes it.
 */
#include "engine/ui/Sharing.h"

namespace engine {
namespace {
Sharing*& Slot() {
  static Sharing* current = nullptr;
  return current;
}
}  // namespace
Sharing* Sharing::Current() { return Slot(); }
void Sharing::SetCurrent(Sharing* sharing) { Slot() = sharing; }
}  // namespace engine
