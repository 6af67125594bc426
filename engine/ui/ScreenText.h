#pragma once
// What the screen says, for assistive technology where the platform has it (a page's hidden live
// region that a phone's screen reader reads): the texts in reading order and the buttons, each
// pressable as the keyboard ring presses it. Under an open overlay only the overlay's own objects
// speak, as it takes every tap.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct ScreenAction {
  std::string label;
  std::function<void()> press;
};

struct ScreenText {
  std::vector<std::string> texts;
  std::vector<ScreenAction> actions;
};

ScreenText DescribeScreen();
class SceneObject;
// Names a button that has no label of its own (an icon, a card), from its object; empty leaves the
// object's name. The app sets it: only it knows its words.
using ButtonNamer = std::string (*)(const SceneObject& button);
void SetUnlabelledButtonNamer(ButtonNamer namer);
// Whether a text holds a letter or digit of any script, not only signs and pictographs ("⚙").
bool SaysWords(std::string_view text);
// A label's text as read aloud: colour markup gone, runs of white space one space.
std::string PlainText(std::string_view marked);
}  // namespace engine
