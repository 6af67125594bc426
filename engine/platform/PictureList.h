#pragma once
// --list-pictures A,B: the pictures the named scenes draw, every scene's placeholders and those the
// host reads itself (the window icon), one path a line, sorted, each once. What a build keeps in its
// first download so those screens show whole (placeholders too: they stand in while other pictures
// arrive).
#include <string>
#include <vector>

namespace engine {
// Prints the list; 1 with a message when a scene is unknown or faulty, else 0.
int ListPictures(const std::string& scenes, const std::vector<std::string>& readByHost);
}  // namespace engine
