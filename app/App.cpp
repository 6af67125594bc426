#include "App.h"

namespace app {
void RegisterComponents() {}

engine::AppInfo Describe() {
  engine::AppInfo info;
  info.name = "tarot";
  info.title = "Tarot";
  info.registerTypes = RegisterComponents;
  info.demoScript = "wait 3\nshot $OUT/menu.png\n";
  return info;
}
}  // namespace app
