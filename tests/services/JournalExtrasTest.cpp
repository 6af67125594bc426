#include "ServiceTestSupport.h"
#include "services/journal/Journal.h"

#include <gtest/gtest.h>

using journal::Entry;
using journal::Journal;
using service_tests::ScratchDir;

namespace {
Entry Lectura(std::int64_t when, std::vector<int> cards) {
  Entry e;
  e.when = when;
  e.deck = 1;
  e.spread = 5;
  e.cards = std::move(cards);
  return e;
}
}  // namespace

// What the person wrote (a question, a note) and how the cards lay are kept with a reading and read
// back whole after the journal is closed and opened again; a note can be written later, and
// deleting the reading takes them along.
TEST(JournalExtras, QuestionNoteAndOrientationsSurviveAReopenAndGoWithTheirReading) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  Entry conPregunta = Lectura(100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  conPregunta.question = "¿Qué me espera? <color=#ff0000>ñ</color> ' \" ;DROP";
  conPregunta.reversed = {0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  const Entry sinNada = Lectura(200, {10, 11});
  std::int64_t id1 = 0, id2 = 0;
  {
    Journal j;
    j.Open(file);
    id1 = j.Add(conPregunta, nullptr).value_or(0);
    id2 = j.Add(sinNada, nullptr).value_or(0);
    ASSERT_GT(id1, 0);
    ASSERT_GT(id2, 0);
    ASSERT_TRUE(j.SetNote(id2, "Written later.\nTwo lines.", nullptr));
    ASSERT_TRUE(j.SetNote(id1, "First note", nullptr));
    ASSERT_TRUE(j.SetNote(id1, "Second note", nullptr)) << "a note is replaced, not added to";
  }
  Journal j;
  ASSERT_EQ(j.Open(file).state, journal::OpenState::Opened);
  auto a = j.Get(id1);
  auto b = j.Get(id2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->question, conPregunta.question);
  EXPECT_EQ(a->reversed, conPregunta.reversed);
  EXPECT_EQ(a->note, "Second note");
  EXPECT_EQ(a->cards, conPregunta.cards);
  EXPECT_EQ(b->question, "");
  EXPECT_TRUE(b->reversed.empty());
  EXPECT_EQ(b->note, "Written later.\nTwo lines.");
  auto newest = j.Newest(0, 10);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0].id, id2) << "still newest first with the extras joined";
  EXPECT_EQ(newest[1].question, conPregunta.question);

  EXPECT_FALSE(j.SetNote(id1 + 100, "nobody's", nullptr) && j.Get(id1 + 100)) << "no reading, no note";
  ASSERT_TRUE(j.Remove(id1, nullptr));
  EXPECT_FALSE(j.Get(id1));
  // A new reading that takes the freed id does not inherit the old one's words.
  auto id3 = j.Add(Lectura(300, {4, 5}), nullptr);
  ASSERT_TRUE(id3);
  EXPECT_EQ(j.Get(*id3)->question, "");
  EXPECT_EQ(j.Get(*id3)->note, "");
}

// A journal the previous version wrote (its readings' extras without the by-hand mark) opens with
// its words intact and its readings not by hand, and keeps the mark of a reading entered by hand.
TEST(JournalExtras, AFileOfTheVersionBeforeTheMarkKeepsItsWordsAndTakesTheMark) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  {
    journal::Connection c;
    std::string error;
    ASSERT_TRUE(c.Open(file.string(), true, &error)) << error;
    ASSERT_TRUE(
        c.Exec("PRAGMA journal_mode = WAL;"
               "CREATE TABLE readings (id INTEGER PRIMARY KEY, taken_at INTEGER NOT NULL, deck INTEGER NOT NULL,"
               " spread INTEGER NOT NULL, cards TEXT NOT NULL, kind INTEGER NOT NULL DEFAULT 0, day TEXT);"
               "CREATE INDEX readings_newest ON readings (taken_at DESC, id DESC);"
               "CREATE UNIQUE INDEX daily_card_once ON readings (day) WHERE kind = 1;"
               "CREATE TABLE reading_extras (id INTEGER PRIMARY KEY, question TEXT NOT NULL DEFAULT '',"
               " note TEXT NOT NULL DEFAULT '', reversed TEXT NOT NULL DEFAULT '');"
               "INSERT INTO readings (id, taken_at, deck, spread, cards) VALUES (1, 100, 1, 1, '4,9,21');"
               "INSERT INTO reading_extras (id, question, reversed) VALUES (1, 'Why?', '0,1,0');"
               "PRAGMA user_version = 3;",
               &error))
        << error;
  }
  Journal j;
  ASSERT_EQ(j.Open(file).state, journal::OpenState::Opened);
  auto old = j.Get(1);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->question, "Why?");
  EXPECT_EQ(old->reversed, (std::vector<int>{0, 1, 0}));
  EXPECT_FALSE(old->byHand);
  Entry hand = Lectura(200, {7, 8});
  hand.byHand = true;
  const auto id = j.Add(hand, nullptr);
  ASSERT_TRUE(id);
  j.Close();
  ASSERT_EQ(j.Open(file).state, journal::OpenState::Opened);
  EXPECT_TRUE(j.Get(*id)->byHand);
  EXPECT_EQ(j.Get(*id)->cards, (std::vector<int>{7, 8}));
  EXPECT_FALSE(j.Get(1)->byHand);
}
