// Makes a journal of N readings for the scrolling benchmark: journal_fill DIR N writes
// DIR/journal.db (one transaction), the spreads and cards varied as real readings are.
#include "services/journal/Journal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR N\n", argv[0]);
    return 2;
  }
  const long n = std::strtol(argv[2], nullptr, 10);
  journal::Journal j;
  auto report = j.Open(std::filesystem::path(argv[1]) / "journal.db");
  if (report.state == journal::OpenState::Unavailable) {
    std::fprintf(stderr, "cannot open the journal: %s\n", report.reason.c_str());
    return 1;
  }
  std::vector<journal::Entry> entries;
  const int sizes[5] = {2, 3, 7, 3, 7};
  for (long i = 0; i < n; ++i) {
    journal::Entry e;
    e.when = 1'700'000'000 + i * 3600;
    e.deck = 1;
    e.spread = static_cast<int>(i % 5);
    for (int k = 0; k < sizes[e.spread]; ++k) e.cards.push_back(static_cast<int>((i * 7 + k * 11) % 78));
    entries.push_back(std::move(e));
  }
  std::string error;
  if (!j.AddAll(entries, &error)) {
    std::fprintf(stderr, "cannot fill the journal: %s\n", error.c_str());
    return 1;
  }
  std::printf("%ld entries in %s/journal.db\n", n, argv[1]);
  return 0;
}
