#pragma once
// The journal as one file the user keeps and brings back: JSON, described in
// docs/journal-export.md. It carries what the journal stores (when, kind, deck, spread, the cards in
// position order, which lie reversed, a card of the day's calendar day, the question and the note);
// a reading's interpretation is never in it, so an imported reading reopens with the same one as
// the reading exported. Readers ignore keys they do not know, so that later versions can add to an
// entry without changing the format's version; the version changes only when an older reader would
// misread it.
#include "services/journal/Journal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

struct Exchange {
  static constexpr const char* kFormat = "tarot-journal";
  static constexpr int kVersion = 1;
  // An export holds at most this much; a larger file is refused unread.
  static constexpr std::size_t kMaxBytes = 32u * 1024 * 1024;
  // A question or a note longer than this is not one the app wrote.
  static constexpr std::size_t kMaxTextBytes = 64u * 1024;

  // The entries, oldest first as given, as the export's text.
  static std::string Write(const std::vector<Entry>& entries, std::int64_t exportedAt);
  // The entries of an export, or nothing with the reason in *why (in English): not JSON, another
  // program's file, a newer version, or an entry that is not one the journal could hold.
  static std::optional<std::vector<Entry>> Read(std::string_view text, std::string* why);
};

}  // namespace journal
