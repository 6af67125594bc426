#pragma once
// What a screen shows that a person on this screen could not read or tap, from the scene tree (not
// the pixels): text below Canvas::kMinTextPoints, a control whose touch area (Input::TouchArea) is
// lower or narrower than Canvas::kMinControlPoints or leaves the canvas, text that does not fit its frame, a drawn
// object outside the canvas or outside the drawn frame it sits in, and controls that overlap. Scrolled content counts
// only through its viewport. The open overlay is checked instead of the screen under it.
#include <string>
#include <vector>

namespace engine {
// One line per fault: the object's path and what is wrong, with the figures.
std::vector<std::string> LayoutProblems();
}  // namespace engine
