/*
 * Keeps one picture handle per path and the pointer to the backend in use.
 */
#include "engine/ui/Graphics.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
Graphics* gCurrent = nullptr;
}
Picture PictureNamed(const std::string& path) {
  // The map holds on to each handle, so equal paths give equal pointers and Image::SetPicture can
  // compare handles.
  static std::map<std::string, Picture> handles;
  auto& h = handles[path];
  if (!h) h = std::make_shared<PictureAsset>(PictureAsset{path});
  return h;
}
Graphics* Graphics::Current() { return gCurrent; }
void Graphics::SetCurrent(Graphics* g) { gCurrent = g; }
}  // namespace engine
