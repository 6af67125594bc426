// A file the app saved, offered to the person as the browser's download of that name: the page
// has no folder of theirs to write into. Where there is no page (node), the file stays.
#include "engine/platform/Platform.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {
// clang-format off
EM_JS(int, DownloadBytes, (const char* name, const char* data, int size), {
  if (typeof document === "undefined" || typeof Blob === "undefined") return 0;
  try {
    const url = URL.createObjectURL(new Blob([HEAPU8.slice(data, data + size)], {type: "application/json"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    link.rel = "noopener";
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    return 1;
  } catch (e) {
    console.warn("tarot: the download could not start: " + e);
    return 0;
  }
});
// clang-format on
}  // namespace

bool OfferAsDownload(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return false;
  return DownloadBytes(file.filename().c_str(), data.data(), static_cast<int>(data.size())) == 1;
}
}  // namespace engine
