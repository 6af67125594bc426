/*
 * Sends messages to a replaceable handler or, with none set, to stderr, under one shared mutex.
 */
#include "engine/core/Diagnostics.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {
std::mutex gMutex;
std::function<void(std::string_view)> gHandler;
}  // namespace

void Diagnostics::Report(std::string_view message) {
  // Held while the handler runs, so a handler must not call Report or SetHandler.
  std::lock_guard lock(gMutex);
  if (gHandler) {
    gHandler(message);
    return;
  }
  std::string line = "tarot: ";
  line.append(message);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}
void Diagnostics::SetHandler(std::function<void(std::string_view)> handler) {
  std::lock_guard lock(gMutex);
  gHandler = std::move(handler);
}
}  // namespace engine
