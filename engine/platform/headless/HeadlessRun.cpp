#include "engine/platform/headless/HeadlessRun.h"

#include "engine/core/FileStore.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/ScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace engine {
namespace {
namespace fs = std::filesystem;

class ScriptedSession final : public ScriptTarget {
 public:
  ScriptedSession(Session& session, double dt, bool drawEveryFrame)
      : session_(session), dt_(dt), drawEveryFrame_(drawEveryFrame) {}
  void Step(double dt) override { session_.Step(dt, drawEveryFrame_); }
  bool Shot(const std::string& file, std::string& problem) override {
    session_.Draw(true);
    return session_.Output().Shot(file, problem);
  }
  double FrameTime() const override { return dt_; }

 private:
  Session& session_;
  const double dt_;
  const bool drawEveryFrame_;
};

// The demo's script with "$OUT/" turned into its folder.
std::string DemoScript(const std::string& script, const fs::path& out) {
  std::string replaced;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script.compare(i, 5, "$OUT/") == 0) {
      replaced += (out / "").string();
      i += 4;
    } else {
      replaced += script[i];
    }
  }
  return replaced;
}
}  // namespace

int RunHeadless(Session& session, const HostArgs& args, const AppInfo& app, FileStore& store) {
  ScriptedSession target(session, args.dt, args.drawEveryFrame);
  if (args.script) {
    std::string err;
    auto text = ReadCapped(store, *args.script, 1024 * 1024, &err);
    if (!text) {
      std::fprintf(stderr, "%s: cannot read the script %s: %s\n", app.name.c_str(), args.script->c_str(), err.c_str());
      return 2;
    }
    return RunScript(target, *text, *args.script, std::cout, std::cerr);
  }
  // A folder of its own for every run: a fixed name in the shared temporary directory could be made
  // (or linked elsewhere) first by another user, who would then read the shots or have a file of
  // the user's overwritten through a planted link.
  const fs::path out = MakePrivateFolder(app.name + "-demo-");
  if (out.empty()) {
    std::fprintf(stderr, "%s: cannot make a private folder for the demo's screenshots in %s\n", app.name.c_str(),
                 fs::temp_directory_path().c_str());
    return 1;
  }
  std::fprintf(stderr, "%s: headless demo; screenshots go to %s\n", app.name.c_str(), out.c_str());
  int rc = RunScript(target, DemoScript(app.demoScript, out), "demo", std::cout, std::cerr);
  std::fprintf(stderr, "%s: demo finished; screenshots are in %s\n", app.name.c_str(), out.c_str());
  return rc;
}
}  // namespace engine
