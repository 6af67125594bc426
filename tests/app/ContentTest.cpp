/*
 * Exercises the card texts at three levels: parsing strings held in memory, validating a content
 * set, and checking the files shipped with the app. The levels meet in ContenidoCartas, which
 * holds a general and a relationship text for each of the 78 cards, plus the problems met while
 * reading. Validator tests start from a set that passes and then spoil it, so an expected fault
 * can be put down to the change. Languages are numbered 0 Spanish, 1 English, 2 French.
 */
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {
// n is the length of the result in bytes, not a number of repetitions: whole copies of s are
// appended until there are enough, then the surplus is cut. With s empty and n above 0 the loop
// would not end.
std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  while (out.size() < n) out += s;
  return out.substr(0, n);
}
// A valid content set: every text distinct, inside the Spanish lengths.
ContenidoCartas Valid() {
  ContenidoCartas c;
  // The index makes the texts distinct. The cut points matter too: 470 is 39 patterns of 12 plus
  // 2, so the filler ends in "ab", and 280 is 23 patterns plus 4, ending in "klmn". The full stop
  // therefore follows a letter, not a space. Card 0 gets 481 and 288 bytes; from card 10 on there
  // is one byte more.
  for (std::size_t i = 0; i < 78; ++i) {
    c.generales[i] = "General " + std::to_string(i) + " " + Repeat("abcde fghij ", 470) + ".";
    c.relaciones[i] = "Love " + std::to_string(i) + " " + Repeat("klmno pqrst ", 280) + ".";
  }
  return c;
}
// Looks for one fault among possibly several, so a change that breaks two rules at once still
// passes. The rule is matched by a fragment of its wording, which ties the callers to the
// validator's messages.
bool Has(const std::vector<FaltaTexto>& faults, int card, const std::string& kind, const std::string& rulePart) {
  for (auto& f : faults)
    if (f.carta == card && f.tipo == kind && f.regla.find(rulePart) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(ContentFile, ReadsSectionsParagraphsCommentsAndReportsBadHeaders) {
  auto c = ArchivoTextosCartas::Leer(
      "# comment\n"
      "[0 general] EL LOCO\n"
      "First.\n\nSecond.\n\n\n"
      "[0 relationship] EL LOCO\r\n"
      "Love.\r\n"
      "[78 general] X\nlost\n"
      "[0 general] again\nduplicate\n");
  EXPECT_EQ(c.generales[0], "First.\n\nSecond.");
  EXPECT_EQ(c.relaciones[0], "Love.");
  // Has to be an ASSERT: the checks after it index four elements.
  ASSERT_EQ(c.problemas.size(), 4u) << c.problemas[0] << " | " << c.problemas.back();
  EXPECT_NE(c.problemas[0].find("line 10: a header"), std::string::npos);
  EXPECT_NE(c.problemas[1].find("line 11: text outside"), std::string::npos);
  EXPECT_NE(c.problemas[2].find("line 12: card 0 has a second general"), std::string::npos);
  EXPECT_NE(c.problemas[3].find("line 13"), std::string::npos) << "text under a rejected header";
}

// A byte-order mark (some editors save UTF-8 with one) is skipped, not read as text outside a
// section; bytes that are not UTF-8 are a problem naming the line and the byte, while any
// well-formed text, accents and signs of four bytes included, is none.
TEST(ContentFile, SkipsAByteOrderMarkAndReportsEveryKindOfInvalidUtf8) {
  auto conMarca = ArchivoTextosCartas::Leer("\xEF\xBB\xBF[0 general] EL LOCO\nTexto.\n");
  EXPECT_TRUE(conMarca.problemas.empty()) << conMarca.problemas[0];
  EXPECT_EQ(conMarca.generales[0], "Texto.");

  // The byte expected is where the malformed sequence starts, not where it turns out to be wrong:
  // ED A0 80 is reported at 1 although A0 is what makes it a surrogate, and in "fin " plus E2 82
  // the lead byte is the fifth.
  const struct {
    const char* nombre;
    std::string linea;
    int byte;  // 1-based position of the first bad byte, 0 when the line is valid
  } casos[] = {
      {"accents and guillemets", "Año, été, «\xC2\xA0paix\xC2\xA0»", 0},
      {"a four-byte sign", "Sol \xF0\x9F\x8C\x9E", 0},
      {"Latin-1 from an old editor", "A\xF1o", 2},
      {"a lone continuation byte", "ab\x80", 3},
      {"an overlong slash", "x\xC0\xAF", 2},
      {"an overlong three-byte form", "\xE0\x80\xAF", 1},
      {"a surrogate", "\xED\xA0\x80", 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 1},
      {"a sequence cut by the end of the line", "fin \xE2\x82", 5},
      {"a byte that never starts one", "\xF8\x88\x80\x80\x80", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The header and a good line come first, so the line under test is number 3.
    auto leido = ArchivoTextosCartas::Leer("[3 general] X\nok\n" + c.linea + "\n");
    if (c.byte == 0) {
      EXPECT_TRUE(leido.problemas.empty()) << leido.problemas[0];
      continue;
    }
    // One problem for the whole line, even where several of its bytes are bad, as in the five
    // bytes starting with F8.
    ASSERT_EQ(leido.problemas.size(), 1u);
    EXPECT_NE(leido.problemas[0].find("line 3, byte " + std::to_string(c.byte) + ": invalid UTF-8"), std::string::npos)
        << leido.problemas[0];
  }
}

TEST(ContentFile, MissingFileIsOneClearProblemAndEmptyTexts) {
  auto c = ArchivoTextosCartas::LeerArchivo("/nonexistent/cartas_xx.txt");
  ASSERT_EQ(c.problemas.size(), 1u);
  EXPECT_NE(c.problemas[0].find("cartas_xx.txt"), std::string::npos);
  EXPECT_TRUE(c.generales[5].empty());
}

TEST(ContentValidator, EachRuleNamesCardKindAndRule) {
  EXPECT_TRUE(ValidadorTextosCartas::Validar(Valid(), 0).empty());
  // Each case spoils a single card of a fresh valid set. The lambdas capture nothing, which is
  // what lets them convert to the plain function pointer.
  struct Case {
    const char* what;
    void (*mutate)(ContenidoCartas&);
    int card;
    const char* kind;
    const char* rule;
  };
  // Some expectations follow from the data: three paragraphs put before the existing one make 4,
  // and "Short." has length 6. A text repeated at cards 9 and 10 is charged to the later card,
  // with the earlier one named in the rule.
  const Case cases[] = {
      {"missing", [](ContenidoCartas& c) { c.generales[3].clear(); }, 3, "general", "missing"},
      {"markup", [](ContenidoCartas& c) { c.relaciones[4] += " <color=#fff>x</color>"; }, 4, "relationship", "markup"},
      {"three line feeds", [](ContenidoCartas& c) { c.generales[5].insert(40, "\n\n\n"); }, 5, "general",
       "more than one empty line"},
      {"single line feed", [](ContenidoCartas& c) { c.generales[6].insert(40, "\n"); }, 6, "general",
       "inside a paragraph"},
      {"trailing space", [](ContenidoCartas& c) { c.relaciones[7] += " "; }, 7, "relationship", "white space"},
      {"same two texts", [](ContenidoCartas& c) { c.relaciones[8] = c.generales[8]; }, 8, "relationship",
       "general text"},
      {"text at two indices", [](ContenidoCartas& c) { c.generales[10] = c.generales[9]; }, 10, "general", "card 9"},
      {"too many paragraphs", [](ContenidoCartas& c) { c.relaciones[11] = "a.\n\nb.\n\nc.\n\n" + c.relaciones[11]; },
       11, "relationship", "4 paragraphs"},
      {"too short", [](ContenidoCartas& c) { c.generales[12] = "Short."; }, 12, "general", "length 6"},
      {"too long", [](ContenidoCartas& c) { c.relaciones[13] = Repeat("word ", 900) + "end."; }, 13, "relationship",
       "length"},
  };
  for (const Case& k : cases) {
    auto c = Valid();
    k.mutate(c);
    auto faults = ValidadorTextosCartas::Validar(c, 0);
    EXPECT_TRUE(Has(faults, k.card, k.kind, k.rule)) << k.what;
    // Stops before faults[0] is read from an empty vector.
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].Describir("es").find("es: "), std::string::npos);
  }
}

TEST(ContentValidator, MedianOutsideFifteenPercentAndTextsSharedAcrossLanguagesAreFaults) {
  auto c = Valid();
  // Repeat counts bytes, so these texts are 302 or 303 bytes long. The median belongs to the whole
  // set and not to a card, hence the -1 looked up below.
  for (std::size_t i = 0; i < 78; ++i) c.generales[i] = std::to_string(i) + Repeat(" xyz", 300) + ".";  // median ~1200
  auto faults = ValidadorTextosCartas::Validar(c, 0);
  EXPECT_TRUE(Has(faults, -1, "general", "median"));
  // Two calls to Valid() give identical sets, so every text is shared; card 0 stands for them all.
  // The other languages are passed as pointers and must outlive the call.
  auto other = Valid();
  auto es = Valid();
  EXPECT_TRUE(Has(ValidadorTextosCartas::Validar(es, 0, {&other}), 0, "general", "another language"));
}

TEST(ContentValidator, FrenchNeedsNoBreakSpacesBeforeDoublePunctuation) {
  auto c = Valid();
  // An ordinary space before the colon breaks the rule.
  c.generales[2] = "Bonjour : " + c.generales[2];
  auto faults = ValidadorTextosCartas::Validar(c, 2);
  EXPECT_TRUE(Has(faults, 2, "general", "French typography"));
  // Starts again from the untouched text, since the bad prefix would otherwise remain. Here
  // no-break spaces stand before the colon and inside the guillemets, while the ordinary space
  // after the colon is accepted.
  c.generales[2] = "Bonjour\u00a0: «\u00a0oui\u00a0» " + Valid().generales[2];
  EXPECT_FALSE(Has(ValidadorTextosCartas::Validar(c, 2), 2, "general", "French typography"));
}

// The shipped texts: every language complete and valid.
TEST(ShippedContent, AllThreeLanguagesPassTheValidatorWithNoTextMissing) {
  const std::string assets = testing_support::AssetsDir();
  ASSERT_FALSE(assets.empty());
  ContenidoCartas all[3];
  const char* files[3] = {"/content/cartas_es.txt", "/content/cartas_en.txt", "/content/cartas_fr.txt"};
  for (int i = 0; i < 3; ++i) {
    // All three languages are read before any is validated, because each is compared with the
    // other two.
    all[i] = ArchivoTextosCartas::LeerArchivo(assets + files[i]);
    EXPECT_TRUE(all[i].problemas.empty()) << files[i];
  }
  for (int i = 0; i < 3; ++i) {
    // The set itself is left out: compared with itself, it would report its own texts as shared.
    std::vector<const ContenidoCartas*> others;
    for (int j = 0; j < 3; ++j)
      if (j != i) others.push_back(&all[j]);
    auto faults = ValidadorTextosCartas::Validar(all[i], i, others);
    // ADD_FAILURE does not stop the test, so one run lists every fault in the three files.
    for (auto& f : faults) ADD_FAILURE() << files[i] << ": " << f.Describir("lang");
  }
  // rfind with position 0 can only match at the start, so a result of 0 means "begins with"
  // without searching the rest of the text.
  EXPECT_EQ(all[0].generales[0].rfind("Te lanzas a lo desconocido", 0), 0u);
  EXPECT_EQ(all[0].relaciones[0].rfind("El amor se vuelve más ligero con el Loco", 0), 0u);
  EXPECT_EQ(all[0].generales[3].rfind("La carta de la Emperatriz", 0), 0u);
}
