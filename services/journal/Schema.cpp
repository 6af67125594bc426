#include "services/journal/Schema.h"

#include "services/journal/Sql.h"

namespace journal {

const char* Schema::Step(int to) {
  switch (to) {
    case 1:
      return "CREATE TABLE readings ("
             " id INTEGER PRIMARY KEY,"
             " taken_at INTEGER NOT NULL,"
             " deck INTEGER NOT NULL,"
             " spread INTEGER NOT NULL,"
             " cards TEXT NOT NULL);"
             "CREATE INDEX readings_newest ON readings (taken_at DESC, id DESC);";
    case 2:
      return "ALTER TABLE readings ADD COLUMN kind INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE readings ADD COLUMN day TEXT;"
             "CREATE UNIQUE INDEX daily_card_once ON readings (day) WHERE kind = 1;";
    case 3:
      // A table of its own, with a row only for the readings that have any, so that the readings'
      // rows keep their shape.
      return "CREATE TABLE reading_extras ("
             " id INTEGER PRIMARY KEY,"
             " question TEXT NOT NULL DEFAULT '',"
             " note TEXT NOT NULL DEFAULT '',"
             " reversed TEXT NOT NULL DEFAULT '');";
    case 4:
      return "ALTER TABLE reading_extras ADD COLUMN by_hand INTEGER NOT NULL DEFAULT 0;";
    default:
      return nullptr;
  }
}

bool Schema::Migrate(Connection& c, std::string* error) {
  // The version is read inside each step's write transaction: a second copy of the app opening
  // the same file at the same moment then finds the step done instead of doing it again.
  for (;;) {
    Transaction t(c);
    if (!t.Begun()) {
      if (error) *error = c.LastMessage();
      return false;
    }
    const int version = static_cast<int>(c.QueryInt("PRAGMA user_version", -1));
    if (version < 0) {
      if (error) *error = c.LastMessage();
      return false;
    }
    if (version >= kVersion) return t.Commit(error);
    const int to = version + 1;
    if (!c.Exec(Step(to), error) || !c.Exec("PRAGMA user_version = " + std::to_string(to), error) || !t.Commit(error))
      return false;
  }
}

}  // namespace journal
