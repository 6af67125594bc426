#pragma once
// A spelling dictionary of one language, for the content checks of `--check` and the tests. Which
// library stands behind it is chosen by the build; a build without one opens no dictionary.
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SpellDictionary {
 public:
  virtual ~SpellDictionary() = default;
  // Whether the word (UTF-8, without surrounding punctuation) is spelt right.
  virtual bool Knows(std::string_view word) = 0;

  // The installed dictionary of a locale such as "en_GB", or nullptr with the reason in *why.
  static std::unique_ptr<SpellDictionary> Open(const std::string& locale, std::string* why);
};
}  // namespace engine
