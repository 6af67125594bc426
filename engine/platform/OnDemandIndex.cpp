/*
 * Reads the list of assets that arrive on demand and compares the files already present with it. A
 * folder without an index gives an empty list, while a faulty index gives nullopt and a message.
 * One bad entry refuses the whole index, so a caller gets the full list or none of it.
 */
#include "engine/platform/OnDemandIndex.h"

#include "engine/core/SafeJson.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// 1 MiB, the limit for both the read and the parser.
constexpr std::size_t kMaxIndexBytes = 1u << 20;

bool Hex64(const std::string& s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
// Entries are joined to the assets folder, and joining an absolute path would replace that folder.
// Two dots are refused anywhere, so a name such as "a..b.png" fails too.
bool Inside(const std::string& p) {
  return !p.empty() && p.front() != '/' && p.find("..") == std::string::npos && p.find('\\') == std::string::npos;
}
}  // namespace

std::optional<std::vector<OnDemandFile>> ReadOnDemandIndex(FileStore& store, const fs::path& assets,
                                                           std::string* error) {
  std::vector<OnDemandFile> out;
  const fs::path file = assets / kOnDemandIndexFile;
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone goes on to the read
  // below and does not pass for a missing index.
  if (!fs::exists(fs::symlink_status(file, ec))) return out;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<OnDemandFile>> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  std::string why;
  const auto text = ReadCapped(store, file, kMaxIndexBytes, &why);
  if (!text) return fail("cannot be read: " + why);
  auto doc = ParseJsonGuarded(*text, kMaxIndexBytes, 4, &why);
  if (!doc) return fail(why);
  auto files = doc->is_object() ? doc->find("files") : doc->end();
  // The order of the tests matters: `files` may be dereferenced only once it is known not to be
  // the end.
  if (!doc->is_object() || files == doc->end() || !files->is_array()) return fail("needs a \"files\" list");
  for (const auto& f : *files) {
    if (!f.is_object()) return fail("each file must be an object");
    auto path = f.find("path"), size = f.find("size"), digest = f.find("sha256");
    if (path == f.end() || !path->is_string() || !Inside(path->get<std::string>()))
      return fail("each file needs a \"path\" inside the assets folder");
    // Refuses negative numbers and fractions, and also 12.0, which the parser keeps as a
    // floating-point number.
    if (size == f.end() || !size->is_number_unsigned()) return fail(path->get<std::string>() + " needs a \"size\"");
    if (digest == f.end() || !digest->is_string() || !Hex64(digest->get<std::string>()))
      return fail(path->get<std::string>() + " needs a \"sha256\" of 64 lowercase hex digits");
    out.push_back({path->get<std::string>(), size->get<std::uintmax_t>(), digest->get<std::string>()});
  }
  return out;
}

void CheckOnDemandFiles(const fs::path& assets, const std::vector<OnDemandFile>& index,
                        std::vector<std::string>& faults) {
  for (const auto& f : index) {
    std::error_code ec;
    const auto size = fs::file_size(assets / f.path, ec);
    // A file that cannot be measured, such as one that has not arrived, is no fault. Only sizes
    // are compared here, not digests.
    if (!ec && size != f.size)
      faults.push_back(f.path + " is " + std::to_string(size) + " bytes, the on-demand index says " +
                       std::to_string(f.size));
  }
}
}  // namespace engine
