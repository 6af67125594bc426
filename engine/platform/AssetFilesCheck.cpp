/*
 * Walks the assets folder for .png and .wav files and appends one line to the caller's list for
 * each file that fails. The walk only collects paths; they are then sorted and opened one by one.
 * Sounds go through SoundProblem, pictures through ReadPictureFile and then CheckPngFile.
 */
#include "engine/platform/AssetFilesCheck.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/PngFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
std::optional<std::string> SoundProblem(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return "cannot read the file";
  // Compared before the read, so an oversized file is refused without being loaded into memory.
  if (size > kMaxSoundFileBytes) return "file is larger than " + std::to_string(kMaxSoundFileBytes) + " bytes";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  if (!in && size > 0) return "cannot read the file";
  std::string why;
  if (!WavLength(ss.str(), &why)) return "not a PCM WAVE file (" + why + ")";
  return std::nullopt;
}
}  // namespace

void CheckAssetFiles(const fs::path& assets, std::vector<std::string>& faults) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms do not throw: a folder that fails ends the loop with ec set, and the
  // files found until then are still checked.
  for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec)) {
    const auto ext = it->path().extension().string();
    if (ext == ".png" || ext == ".wav") files.push_back(it->path());
  }
  if (ec) faults.push_back(assets.string() + ": cannot list the assets folder: " + ec.message());
  // Directory order is unspecified; sorting keeps the faults in the same order on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string name = file.lexically_relative(assets).generic_string();
    if (file.extension() == ".wav") {
      if (auto problem = SoundProblem(file)) faults.push_back(name + ": " + *problem);
      continue;
    }
    std::string why;
    auto bytes = ReadPictureFile(file, &why);
    if (!bytes || !CheckPngFile(*bytes, &why)) faults.push_back(name + ": " + why);
  }
}
}  // namespace engine
