#pragma once
// The journal's schema, as a list of steps from an empty file on. The file's version is SQLite's
// user_version; opening brings an older file up to kVersion step by step, each step in its own
// transaction, so a kill during a migration leaves the file at the last finished version.
//   1: readings (when, deck, spread, card indices)
//   2: a kind per entry and the calendar day of a card of the day, kept once per day
//   3: a reading's question, its note and which of its cards lie reversed
#include <string>

namespace journal {
class Connection;

struct Schema {
  static constexpr int kVersion = 4;
  // The statements that take a file from version `to - 1` to version `to` (1 to kVersion).
  static const char* Step(int to);
  // Brings the file to kVersion; false with the reason in *error.
  static bool Migrate(Connection& c, std::string* error);
};
}  // namespace journal
