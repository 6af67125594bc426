/*
 * Runs a script line by line against a target, turning each line into queued input, frame steps, a
 * query or a check. Input lines queue their events first and then step the target, since the step
 * is what lets the app respond. Queries step nothing and write to `out`, while failures go to
 * `err` with script name and line number. A failed expectation or an unknown line ends the run at
 * once; layout problems are only counted and decide the exit code at the end.
 */
#include "engine/platform/ScriptRunner.h"

#include "engine/platform/SceneDump.h"

#include "engine/core/SafeJson.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/TextField.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace engine {

SceneObject* FindObjectByPath(const std::string& path) {
  // An overlay covers the app: its own objects come first.
  if (Overlay* top = Overlays::Top())
    if (Scene* tree = top->Tree())
      if (SceneObject* o = tree->FindPath(path)) return o;
  if (Scene* s = Scenes::Active())
    if (SceneObject* o = s->FindPath(path)) return o;
  // Kept objects belong to no scene tree here, so the path is walked by hand: "Root/Panel/Title"
  // splits into head "Root" and rest "Panel/Title".
  std::size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& o : Scenes::KeptObjects()) {
    // Only parentless objects can match the head; a kept child is reached through its parent.
    if (o->Parent() || o->Name() != head) continue;
    SceneObject* cur = o.get();
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // Takes one name off `rest` each turn. A missing child makes `cur` null and ends the walk, and
    // the next kept root of the same name is tried.
    while (cur && !rest.empty()) {
      std::size_t s2 = rest.find('/');
      cur = cur->Child(rest.substr(0, s2));
      rest = s2 == std::string::npos ? "" : rest.substr(s2 + 1);
    }
    if (cur) return cur;
  }
  return nullptr;
}

namespace {
// Accepts a word only when all of it is a finite number: "10px", "nan" and "inf" fail. That lets
// the range checks and integer casts in RunScript rely on the value.
bool Number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == 0 && std::isfinite(out);
}

// Keyboard keys by the names scripts give them.
std::optional<Focus::Key> FocusKey(const std::string& name) {
  static const std::pair<const char*, Focus::Key> keys[] = {
      {"tab", Focus::Key::Next},       {"shift-tab", Focus::Key::Previous},
      {"enter", Focus::Key::Activate}, {"space", Focus::Key::Space},
      {"up", Focus::Key::Up},          {"down", Focus::Key::Down},
      {"left", Focus::Key::Left},      {"right", Focus::Key::Right},
      {"pageup", Focus::Key::PageUp},  {"pagedown", Focus::Key::PageDown},
      {"home", Focus::Key::Home},      {"end", Focus::Key::End},
  };
  for (const auto& [n, k] : keys)
    if (name == n) return k;
  // With no match, the key line falls through to the "cannot understand" branch.
  return std::nullopt;
}
}  // namespace

int RunScript(ScriptTarget& t, const std::string& script, const std::string& name, std::ostream& out,
              std::ostream& err) {
  std::istringstream in(script);
  std::string line;
  int lineNo = 0;
  std::size_t layoutFaults = 0;
  const double dt = t.FrameTime();
  auto bad = [&](const std::string& why) {
    err << name << ":" << lineNo << ": " << why << "\n";
    return 2;
  };
  // Written as a negated range so that NaN fails too. The lower bound also keeps the division by
  // dt in `wait` small enough to count.
  if (!(dt >= kMinFrameTime && dt <= 1)) return bad("the frame time must be from 0.0001 to 1 second");
  while (std::getline(in, line)) {
    ++lineNo;
    // The line's first '#' opens a comment only at the start or after a space, so "tap
    // Root/Item#2" keeps its whole path.
    if (auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ')) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    const std::string& cmd = w[0];
    double a = 0, b = 0, c = 0, d = 0;
    // Each branch tests word count and numbers as well as the name, so a known command with
    // unusable arguments, such as "wait -1", reaches the final else and ends with code 2.
    if (cmd == "wait" && w.size() == 2 && Number(w[1], a) && a >= 0 && a <= kMaxWaitSeconds) {
      // Game time may stand still (time scale 0, an overlay covering the app): stop after the
      // same span of frame time, so a script can never hang.
      double start = Time::GameTime();
      // With dt 0.25, "wait 1" may take at most 4 + 1 = 5 frames; at normal speed game time gets
      // there after 4. The 1e-9 below absorbs rounding: ten steps of 0.1 add up to just under 1
      // and would otherwise cost an eleventh frame.
      long long maxFrames = static_cast<long long>(std::ceil(a / dt)) + 1;
      for (long long i = 0; i < maxFrames && Time::GameTime() - start + 1e-9 < a; ++i) t.Step(dt);
    } else if (cmd == "frames" && w.size() == 2 && Number(w[1], a) && a >= 0 && a <= 1e6) {
      // A fraction is cut off: "frames 2.7" steps twice.
      for (long long i = 0; i < static_cast<long long>(a); ++i) t.Step(dt);
    } else if (cmd == "tap" && w.size() == 3 && Number(w[1], a) && Number(w[2], b)) {
      // Press and release are both queued before the single step, so a tap takes one frame.
      Input::QueuePointerDown({static_cast<float>(a), static_cast<float>(b)});
      Input::QueuePointerUp({static_cast<float>(a), static_cast<float>(b)});
      t.Step(dt);
    } else if (cmd == "tap" && w.size() == 2) {
      SceneObject* o = FindObjectByPath(w[1]);
      LayoutRect* r = o ? o->Get<LayoutRect>() : nullptr;
      if (!o || !r || !o->ActiveInHierarchy()) {
        err << name << ":" << lineNo << ": no visible object at " << w[1] << "\n";
        return 1;
      }
      RectF rect = r->WorldRect();
      // The tap is queued at the rect's centre, not handed to the object: a rect of 100 200 50 20
      // is tapped at 125, 210.
      Vec2 p{rect.x + rect.w / 2, rect.y + rect.h / 2};
      Input::QueuePointerDown(p);
      Input::QueuePointerUp(p);
      t.Step(dt);
    } else if (cmd == "drag" && w.size() == 5 && Number(w[1], a) && Number(w[2], b) && Number(w[3], c) &&
               Number(w[4], d)) {
      // A drag takes 14 frames: the press, 12 moves and the release. From x 0 to 120 the moves
      // land on 10, 20 and so on; the last has f = 1 and reaches the end point before the release.
      const int steps = 12;
      Input::QueuePointerDown({static_cast<float>(a), static_cast<float>(b)});
      t.Step(dt);
      for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        Input::QueuePointerMove({static_cast<float>(a + (c - a) * f), static_cast<float>(b + (d - b) * f)});
        t.Step(dt);
      }
      Input::QueuePointerUp({static_cast<float>(c), static_cast<float>(d)});
      t.Step(dt);
    } else if (cmd == "wheel" && w.size() == 4 && Number(w[1], a) && Number(w[2], b) && Number(w[3], c)) {
      Input::QueueWheel({static_cast<float>(a), static_cast<float>(b)}, static_cast<float>(c));
      t.Step(dt);
    } else if (cmd == "type" && w.size() >= 2) {
      // The rest of the line as typed, inner spaces kept.
      TextField::Type(line.substr(line.find("type") + 5));
      t.Step(dt);
    } else if (cmd == "key" && w.size() == 2 && w[1] == "erase") {
      TextField::Erase();
      t.Step(dt);
    } else if (cmd == "key" && w.size() == 2 && w[1] == "back") {
      Input::QueueBack();
      t.Step(dt);
    } else if (cmd == "key" && w.size() == 2 && w[1] == "help") {
      Input::QueueHelp();
      t.Step(dt);
    } else if (cmd == "key" && w.size() == 2 && FocusKey(w[1])) {
      Focus::QueueKey(*FocusKey(w[1]));
      t.Step(dt);
    } else if (cmd == "shot" && w.size() == 2) {
      std::string problem;
      if (!t.Shot(w[1], problem)) {
        err << name << ":" << lineNo << ": cannot save " << w[1] << ": " << problem << "\n";
        return 1;
      }
    } else if (cmd == "text" && w.size() == 2) {
      SceneObject* o = FindObjectByPath(w[1]);
      Label* l = o ? o->Get<Label>() : nullptr;
      if (!l) {
        err << name << ":" << lineNo << ": no label at " << w[1] << "\n";
        return 1;
      }
      // Quoted as JSON, so a line break in the label stays on one output line. The replace handler
      // substitutes invalid UTF-8, where the default one would throw.
      out << w[1] << " = " << Json(l->Text()).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    } else if (cmd == "rect" && w.size() == 2) {
      SceneObject* o = FindObjectByPath(w[1]);
      LayoutRect* r = o ? o->Get<LayoutRect>() : nullptr;
      if (!r) {
        err << name << ":" << lineNo << ": no object with a layout rect at " << w[1] << "\n";
        return 1;
      }
      out << w[1] << " = " << RectWords(r->WorldRect()) << "\n";
    } else if (cmd == "check-layout" && w.size() == 1) {
      const std::vector<std::string> problems = LayoutProblems();
      for (const std::string& p : problems) err << name << ":" << lineNo << ": layout: " << p << "\n";
      layoutFaults += problems.size();
    } else if (cmd == "dump" && w.size() == 1) {
      DumpScene(out);
    } else if (cmd == "scene" && w.size() == 1) {
      out << (Scenes::Active() ? Scenes::Active()->Name() : std::string()) << "\n";
    } else if (cmd == "focus" && w.size() == 1) {
      // The focused control's path, with "(ring)" while the ring shows; "-" when nothing has focus.
      Button* focused = Focus::Current();
      out << "focus = " << (focused ? focused->Object().Path() : std::string("-"))
          << (Focus::RingShown() ? " (ring)" : "") << "\n";
    } else if (cmd == "expect-scene" && w.size() == 2) {
      // Without an active scene the name is empty, which no script word can equal, so the
      // expectation fails.
      std::string now = Scenes::Active() ? Scenes::Active()->Name() : std::string();
      if (now != w[1]) {
        err << name << ":" << lineNo << ": expected scene " << w[1] << ", found " << now << "\n";
        return 1;
      }
    } else {
      return bad("cannot understand \"" + line + "\"");
    }
    // Hands on this line's output before the next line steps the app.
    out.flush();
  }
  return layoutFaults ? 1 : 0;
}
}  // namespace engine
