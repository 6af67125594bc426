#pragma once
// The automation script of headless runs: one action a line, '#' starts a comment.
//   wait S | frames N | tap PATH | tap X Y | drag X1 Y1 X2 Y2 | wheel X Y N | key back | key help
//   key tab|shift-tab|up|down|left|right|enter|space|pageup|pagedown|home|end (keyboard focus)
//   shot FILE | text PATH | scene | expect-scene NAME | focus (the focused control's path)
//   rect PATH | dump (the layout as the scene has it: SceneDump.h)
//   check-layout (prints what the screen shows too small or out of place: LayoutCheck.h; the
//   script goes on, and ends with exit code 1)
// Exit codes: 0 done, 1 an expectation failed, 2 a line could not be understood (or the target's
// frame time is outside kMinFrameTime..1 s).
#include <iosfwd>
#include <string>

namespace engine {
// The longest wait a line may ask for, and the shortest frame time a run may step by: together
// they bound the frames of one wait (36 million), which must stay countable.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr double kMinFrameTime = 1e-4;

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual void Step(double dt) = 0;
  virtual bool Shot(const std::string& file, std::string& problem) = 0;
  virtual double FrameTime() const = 0;
};
int RunScript(ScriptTarget& target, const std::string& script, const std::string& name, std::ostream& out,
              std::ostream& err);
// Finds an object by "Root/Child" path in the active scene, then among the kept objects.
class SceneObject;
SceneObject* FindObjectByPath(const std::string& path);
}  // namespace engine
