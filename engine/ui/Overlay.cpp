/*
 * Keeps the open overlays in one shared stack, the last opened on top. The stack shares ownership,
 * so an overlay lives at least until it is removed.
 */
#include "engine/ui/Overlay.h"

#include "engine/core/Changes.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::shared_ptr<Overlay>>& Stack() {
  static std::vector<std::shared_ptr<Overlay>> s;
  return s;
}
}  // namespace
void Overlays::Open(std::shared_ptr<Overlay> overlay) {
  Stack().push_back(std::move(overlay));
  Changes::Mark();
}
void Overlays::Close(const Overlay* overlay) {
  // Keep the closing overlay alive until this call returns (it may be closing itself).
  std::vector<std::shared_ptr<Overlay>> closing;
  for (auto& o : Stack())
    if (o.get() == overlay) closing.push_back(o);
  // Removes the overlay wherever it is in the stack, not just on top; a pointer that is not there
  // removes nothing.
  std::erase_if(Stack(), [overlay](auto& o) { return o.get() == overlay; });
  Changes::Mark();
}
std::shared_ptr<Overlay> Overlays::TopShared() { return Stack().empty() ? nullptr : Stack().back(); }
Overlay* Overlays::Top() { return Stack().empty() ? nullptr : Stack().back().get(); }
std::size_t Overlays::Count() { return Stack().size(); }
bool Overlays::AppCovered() {
  return std::any_of(Stack().begin(), Stack().end(), [](auto& o) { return o->CoversApp(); });
}
void Overlays::DrawAll(Graphics& g) {
  // Drawing goes from bottom to top over a copy, so an overlay that opens or closes another while
  // drawing neither breaks the loop nor frees one still to be drawn.
  auto copy = Stack();
  for (auto& o : copy) o->Draw(g);
}
void Overlays::CloseAll() {
  Stack().clear();
  Changes::Mark();
}
}  // namespace engine
