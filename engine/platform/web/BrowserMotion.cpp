#include "engine/platform/web/BrowserMotion.h"

#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/Motion.h"

#include <emscripten.h>

namespace engine {
namespace {
// 1 or 0 for the preference now, -1 where there is no media query to ask (node); later changes
// come back through tarot_reduced_motion.
// clang-format off
EM_JS(int, ReducedMotionQuery, (), {
  if (typeof window !== "object" || !window.matchMedia) return -1;
  var query = window.matchMedia("(prefers-reduced-motion: reduce)");
  var changed = function (e) { if (Module._tarot_reduced_motion) Module._tarot_reduced_motion(e.matches ? 1 : 0); };
  if (query.addEventListener) query.addEventListener("change", changed);
  else if (query.addListener) query.addListener(changed);
  return query.matches ? 1 : 0;
});
// clang-format on
}  // namespace

void WatchReducedMotion() {
  const int now = ReducedMotionQuery();
  if (now >= 0) Motion::SetPlatformPrefersReduced(now == 1);
}
}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void tarot_reduced_motion(int reduced) {
  engine::Motion::PlatformPreferenceChanged(reduced != 0);
  engine::BrowserPage::Wake();
}
