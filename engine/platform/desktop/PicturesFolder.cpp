// The desktop names the user's folders through xdg-user-dir, run directly (no shell, so nothing in
// the environment or the answer is ever read as a command); its answer counts when it is an
// existing absolute folder.
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace engine {
std::optional<std::filesystem::path> UserPicturesFolder() {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "xdg-user-dir";
  char folder[] = "PICTURES";
  char* argv[] = {program, folder, nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string answer;
  if (spawned == 0) {
    char buffer[512];
    ssize_t n;
    // A folder name, not a file: anything longer is not an answer.
    while (answer.size() < 4096 && ((n = ::read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
      if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  const std::filesystem::path p(answer);
  std::error_code ec;
  if (answer.empty() || answer.find('\n') != std::string::npos || !p.is_absolute() ||
      !std::filesystem::is_directory(p, ec))
    return std::nullopt;
  return p;
}
}  // namespace engine
