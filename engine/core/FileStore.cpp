#include "engine/core/FileStore.h"

namespace engine {
std::optional<std::string> ReadCapped(FileStore& store, const std::filesystem::path& path, std::size_t maxBytes,
                                      std::string* error) {
  auto size = store.SizeOf(path);
  if (size && *size > maxBytes) {
    if (error) *error = "file is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  auto data = store.Read(path, error);
  if (data && data->size() > maxBytes) {
    if (error) *error = "file is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  return data;
}
}  // namespace engine
