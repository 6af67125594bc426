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
