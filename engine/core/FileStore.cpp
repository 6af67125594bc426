/*
 * Reads files through a FileStore under a size cap, testing the reported size before the read and
 * the actual length after it. ReadCapped gives the text or an error, while ReadStored also sorts
 * failures into outcomes.
 */
#include "engine/core/FileStore.h"

namespace engine {
namespace {
std::string TooLarge(std::size_t maxBytes) { return "file is larger than " + std::to_string(maxBytes) + " bytes"; }
}  // namespace

std::optional<std::string> ReadCapped(FileStore& store, const std::filesystem::path& path, std::size_t maxBytes,
                                      std::string* error) {
  auto size = store.SizeOf(path);
  if (size && *size > maxBytes) {
    if (error) *error = TooLarge(maxBytes);
    return std::nullopt;
  }
  auto data = store.Read(path, error);
  // Tested again because SizeOf may give nothing, or the file may have grown since.
  if (data && data->size() > maxBytes) {
    if (error) *error = TooLarge(maxBytes);
    return std::nullopt;
  }
  return data;
}

StoredFile ReadStored(FileStore& store, const std::filesystem::path& path, std::size_t maxBytes) {
  StoredFile out;
  // Missing is the default outcome, returned with no problem text.
  if (!store.Exists(path)) return out;
  auto tooLarge = [&] {
    out.outcome = StoredFile::Outcome::TooLarge;
    out.problem = TooLarge(maxBytes);
    return out;
  };
  if (auto size = store.SizeOf(path); size && *size > maxBytes) return tooLarge();
  auto data = store.Read(path, &out.problem);
  if (!data) {
    out.outcome = StoredFile::Outcome::Unreadable;
    return out;
  }
  if (data->size() > maxBytes) return tooLarge();
  out.outcome = StoredFile::Outcome::Read;
  out.text = std::move(*data);
  return out;
}
}  // namespace engine
