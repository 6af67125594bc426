#pragma once
// What the screen says, for assistive technology where the platform has it (a page's hidden live
// region that a phone's screen reader reads): the texts in reading order and the buttons, each
// pressable as the keyboard ring presses it. Under an open overlay only the overlay's own objects
// speak, as it takes every tap.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
// How a control is announced: a button, a switch that says whether it is on, a toggle that says
// whether it is pressed; `listed` when it is one of the rows of a list (a scroll view's controls).
struct ScreenAction {
  std::string label;
  std::function<void()> press;
  enum class Role { Button, Switch, Toggle } role = Role::Button;
  bool checked = false;
  bool listed = false;
};

// `texts` in reading order, each a paragraph or a heading (`headings[i]`): large type, and a
// paragraph of a long text set off whole in colour, read as headings.
struct ScreenText {
  std::vector<std::string> texts;
  std::vector<bool> headings;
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
// A label's text as read aloud: colour markup gone, runs of white space one space, a " · " between
// names a comma, and a text all in capitals (the cards' names) in small letters with capital
// initials, which screen readers would otherwise spell out.
std::string PlainText(std::string_view marked);
// A label's paragraphs (split at blank lines) as read aloud, each with whether it is set off whole
// in colour, as a long text's headings are.
std::vector<std::pair<std::string, bool>> SpokenParagraphs(std::string_view marked);

}  // namespace engine
