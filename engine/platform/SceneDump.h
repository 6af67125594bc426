#pragma once
// Debug aids of the automation script: the active scene's tree and an object's canvas rect, so that
// scripts and their authors read the layout from the scene instead of repeating its coordinates.
//
// dump: one line an object, children indented by two spaces, in file order, then the kept objects:
//   NAME [X Y W H] Component Component(off) ...      (canvas units; "[-]" without a layout rect)
// An object switched off is marked "(off)" after its name; its children are listed as they are.
// rect PATH: "PATH = X Y W H".
#include "engine/ui/Geometry.h"

#include <iosfwd>
#include <string>

namespace engine {
void DumpScene(std::ostream& out);
std::string RectWords(const RectF& r);  // "X Y W H", whole numbers without decimals
}  // namespace engine
