#pragma once
// How a pressed button looks: its pictures (its own and those inside it) drawn darker. One place,
// so every button, and whatever else borrows the look (keyboard focus), reads the same.
#include "engine/ui/Geometry.h"

namespace engine {
class SceneObject;
class Button;

// The button shown pressed that the object belongs to (the object's own or an ancestor's), if any.
const Button* PressedButtonOf(const SceneObject& object);
// A tint darkened for the pressed look: colour channels at about 70 %, alpha as it was.
constexpr Rgba PressedTint(Rgba tint) {
  auto shade = [](std::uint8_t c) { return static_cast<std::uint8_t>(c * 179 / 255); };
  return Rgba{shade(tint.r), shade(tint.g), shade(tint.b), tint.a};
}
}  // namespace engine
