/*
 * Prints the active scene's object tree as indented text, then the kept objects. DumpScene walks
 * the roots and DumpObject recurses into the children, writing a parent's line before theirs. Both
 * only read the scene, and rects and numbers go through the same two formatters.
 */
#include "engine/platform/SceneDump.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/LayoutRect.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {
namespace {
// A value within 0.005 of a whole number prints without decimals, others with two: 12.004 gives
// "12", 12.5 gives "12.50".
std::string Num(float v) {
  char buf[32];
  if (std::fabs(v - std::round(v)) < 0.005f)
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v) + 0.0);
  else
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  // Small negatives such as -0.004 round to "-0", which would make equal layouts print
  // differently.
  return std::string(buf) == "-0" ? "0" : buf;
}

void DumpObject(std::ostream& out, const SceneObject& o, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.Name();
  if (!o.ActiveSelf()) out << " (off)";
  const LayoutRect* rect = o.Get<LayoutRect>();
  out << " [" << (rect ? RectWords(rect->WorldRect()) : "-") << "]";
  for (const auto& c : o.Components()) {
    if (c.get() == rect) continue;  // shown as the rect
    out << " " << (c->TypeName().empty() ? "?" : c->TypeName()) << (c->Enabled() ? "" : "(off)");
  }
  out << "\n";
  for (const SceneObject* child : o.Children()) DumpObject(out, *child, depth + 1);
}
}  // namespace

std::string RectWords(const RectF& r) { return Num(r.x) + " " + Num(r.y) + " " + Num(r.w) + " " + Num(r.h); }

void DumpScene(std::ostream& out) {
  const Scene* scene = Scenes::Active();
  out << "scene " << (scene ? scene->Name() : std::string("(none)")) << "\n";
  if (scene)
    for (const SceneObject* root : scene->Roots()) DumpObject(out, *root, 0);
  bool header = false;
  for (const auto& kept : Scenes::KeptObjects()) {
    // A kept child is already printed under its parent.
    if (kept->Parent() || kept->MarkedForDestroy()) continue;
    // The heading waits for the first object that passes, so it never stands alone.
    if (!header) out << "kept\n";
    header = true;
    DumpObject(out, *kept, 0);
  }
}
}  // namespace engine
