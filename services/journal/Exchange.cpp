/*
 * Converts journal entries to the export's JSON text and back. Write leaves out optional fields
 * that are empty, and Read takes a missing one as its default. Read checks the header before the
 * entries and is all or nothing: the first bad entry ends it with a reason and no list.
 */
#include "services/journal/Exchange.h"

#include "engine/core/SafeJson.h"

#include <utility>

namespace journal {
namespace {
constexpr const char* kReading = "reading";
constexpr const char* kDailyCard = "daily-card";

// Checks the form and not the calendar: four digits, two and two with dashes between, so
// 2024-13-40 passes.
bool IsDay(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i != 4 && i != 7 && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

// Accepts a JSON integer from low to high, both included, and leaves `out` untouched otherwise.
// The range is checked in 64 bits before the cast: with a high of 1000, 4294967297 is refused,
// where a cast to a 32-bit int first would have made it 1.
template <typename T>
bool Whole(const engine::Json& entry, const char* key, T low, T high, T& out) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  if (v < static_cast<std::int64_t>(low) || v > static_cast<std::int64_t>(high)) return false;
  out = static_cast<T>(v);
  return true;
}
}  // namespace

std::string Exchange::Write(const std::vector<Entry>& entries, std::int64_t exportedAt) {
  engine::Json list = engine::Json::array();
  for (const auto& e : entries) {
    engine::Json j = {{"kind", e.kind == Kind::DailyCard ? kDailyCard : kReading},
                      {"when", e.when},
                      {"deck", e.deck},
                      {"spread", e.spread},
                      {"cards", e.cards}};
    if (!e.day.empty()) j["day"] = e.day;
    if (!e.question.empty()) j["question"] = e.question;
    if (!e.note.empty()) j["note"] = e.note;
    if (!e.reversed.empty()) j["reversed"] = e.reversed;
    if (e.byHand) j["byHand"] = true;
    list.push_back(std::move(j));
  }
  const engine::Json doc = {
      {"format", kFormat}, {"version", kVersion}, {"exported", exportedAt}, {"entries", std::move(list)}};
  return doc.dump(1) + "\n";
}

std::optional<std::vector<Entry>> Exchange::Read(std::string_view text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::vector<Entry>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::string error;
  auto doc = engine::ParseJsonGuarded(text, kMaxBytes, 8, &error);
  if (!doc) return fail("not JSON");
  if (!doc->is_object() || doc->value("format", std::string()) != kFormat) return fail("not a journal export");
  auto version = doc->find("version");
  if (version == doc->end() || !version->is_number_integer() || version->get<std::int64_t>() < 1)
    return fail("no format version");
  // Checked before the entries, so a file of format 2 is reported as newer and not as having a bad
  // entry.
  if (version->get<std::int64_t>() > kVersion)
    return fail("written by a newer version (format " + std::to_string(version->get<std::int64_t>()) + ")");
  auto entries = doc->find("entries");
  if (entries == doc->end() || !entries->is_array()) return fail("no list of entries");
  std::vector<Entry> out;
  out.reserve(entries->size());
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const auto& j = (*entries)[i];
    // Counted from 1 for the reader, so index 0 is reported as "entry 1".
    const std::string where = "entry " + std::to_string(i + 1) + ": ";
    if (!j.is_object()) return fail(where + "not an object");
    Entry e;
    const std::string kind = j.value("kind", std::string());
    if (kind != kReading && kind != kDailyCard) return fail(where + "unknown kind");
    e.kind = kind == kDailyCard ? Kind::DailyCard : Kind::Reading;
    // The upper bound is 2 to the power 40, or 1099511627776, and the typed bounds make the check
    // match the 64-bit field.
    if (!Whole(j, "when", std::int64_t{0}, std::int64_t{1} << 40, e.when)) return fail(where + "no time");
    if (!Whole(j, "deck", 0, 1000, e.deck) || !Whole(j, "spread", 0, 1000, e.spread))
      return fail(where + "no deck or spread");
    auto cards = j.find("cards");
    if (cards == j.end() || !cards->is_array() || cards->empty() || cards->size() > 100)
      return fail(where + "no list of cards");
    for (const auto& c : *cards) {
      if (!c.is_number_integer() || c.get<std::int64_t>() < 0 || c.get<std::int64_t>() > 1000)
        return fail(where + "a card that is not a card number");
      e.cards.push_back(c.get<int>());
    }
    auto day = j.find("day");
    // The day is required here because Journal::Merge recognises a card of the day by its day
    // alone. For a reading, a "day" key is ignored.
    if (e.kind == Kind::DailyCard) {
      if (day == j.end() || !day->is_string() || !IsDay(day->get<std::string>()))
        return fail(where + "a card of the day without its day");
      e.day = day->get<std::string>();
    }
    // Each key is paired with the field it fills, so both texts share one check. The limit counts
    // bytes, so an accented letter in UTF-8 takes more than one.
    for (auto [key, field] : {std::pair{"question", &e.question}, std::pair{"note", &e.note}}) {
      auto it = j.find(key);
      if (it == j.end()) continue;
      if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxTextBytes)
        return fail(where + "a " + key + " that is not a text");
      *field = it->get<std::string>();
    }
    if (auto it = j.find("reversed"); it != j.end()) {
      // Needs the cards read above, as there must be one flag for each: with three cards, [0,1,0]
      // marks the second as reversed. An empty list is refused, because an entry has at least one
      // card.
      if (!it->is_array() || it->size() != e.cards.size()) return fail(where + "reversed cards that do not match");
      for (const auto& r : *it) {
        if (!r.is_number_integer() || (r.get<std::int64_t>() != 0 && r.get<std::int64_t>() != 1))
          return fail(where + "reversed cards that do not match");
        e.reversed.push_back(r.get<int>());
      }
    }
    if (auto it = j.find("byHand"); it != j.end()) {
      if (!it->is_boolean()) return fail(where + "a byHand that is not true or false");
      e.byHand = it->get<bool>();
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace journal
