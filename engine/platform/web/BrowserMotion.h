#pragma once
// The browser's reduced-motion preference (prefers-reduced-motion): read at start, followed after.
namespace engine {
void WatchReducedMotion();
}
