// Hunspell's dictionaries as Debian installs them (hunspell-en-gb, hunspell-es, hunspell-fr). When
// DICPATH is set, only its folders are searched, so a run can be pointed at other dictionaries or at
// none.
#include "engine/platform/SpellDictionary.h"

#include <hunspell.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {
namespace {
// Looks words up in a Hunspell dictionary found on disk. Open tries the directories from Folders
// in order and wraps the first handle it gets in this class. The object owns that handle until its
// destructor frees it, so a copy would free it twice.
class HunspellDictionary final : public SpellDictionary {
 public:
  explicit HunspellDictionary(Hunhandle* h) : handle_(h) {}
  ~HunspellDictionary() override { Hunspell_destroy(handle_); }
  HunspellDictionary(const HunspellDictionary&) = delete;
  HunspellDictionary& operator=(const HunspellDictionary&) = delete;
  bool Knows(std::string_view word) override {
    // A string_view need not end in a null, which the C call requires.
    std::string w(word);
    return Hunspell_spell(handle_, w.c_str()) != 0;
  }

 private:
  Hunhandle* handle_;
};

std::vector<std::filesystem::path> Folders() {
  std::vector<std::filesystem::path> out;
  if (const char* env = std::getenv("DICPATH")) {
    std::string s = env;
    std::size_t from = 0;
    while (from <= s.size()) {
      std::size_t to = s.find(':', from);
      // "/a::/b" gives "/a" and "/b": the empty piece at 3 is skipped, and from ends at 7, past
      // the size of 6.
      if (to == std::string::npos) to = s.size();
      if (to > from) out.emplace_back(s.substr(from, to - from));
      from = to + 1;
    }
  }
  if (out.empty()) out.emplace_back("/usr/share/hunspell");
  return out;
}
}  // namespace

std::unique_ptr<SpellDictionary> SpellDictionary::Open(const std::string& locale, std::string* why) {
  for (const auto& dir : Folders()) {
    std::filesystem::path aff = dir / (locale + ".aff"), dic = dir / (locale + ".dic");
    std::error_code ec;
    // Both files must exist; with ec, an unreadable folder is passed over instead of throwing.
    if (!std::filesystem::is_regular_file(aff, ec) || !std::filesystem::is_regular_file(dic, ec)) continue;
    if (Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str())) return std::make_unique<HunspellDictionary>(h);
  }
  if (why) *why = "no hunspell dictionary " + locale + " installed";
  return nullptr;
}
}  // namespace engine
