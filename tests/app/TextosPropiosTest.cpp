/*
 * Checks the app's own keyed texts and the choice between singular and plural forms. The language
 * is shared state: setting it through TextoAplicacion must change what TextosPropios returns, so
 * the test that switches it puts index 0 back at the end. The plural tests pass the language as an
 * argument instead, and the last one walks the whole table of keys to see that counted texts come
 * in pairs.
 */
#include "Scripts/Textos/Plural.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TextosPropios, FollowTheLanguageTheFixedTableShows) {
  // The texts come back with {n} still in place; nothing has filled in a count here.
  const char* esperado[3] = {"Choisissez {n} cartes", "Elige {n} cartas", "Choose {n} cards"};
  for (int idioma : {2, 0, 1}) {
    TextoAplicacion::EstablecerIdioma(idioma);
    EXPECT_EQ(TextosPropios::IdiomaActual(), idioma);
    // The expected texts stand in the order the loop visits the languages: 2 gives (2 + 1) % 3 =
    // 0, French; 0 gives 1, Spanish; 1 gives 2, English.
    EXPECT_EQ(TextosPropios::Texto("pista_elige_cartas"), esperado[(idioma + 1) % 3]);
  }
  // English is the current language by now, so the French answer comes from the index passed in
  // and not from the current language.
  EXPECT_EQ(TextosPropios::Texto("pista_elige_cartas", 9), "Choisissez {n} cartes") << "other indices are French";
  TextoAplicacion::EstablecerIdioma(0);
}

TEST(TextosPropios, AnUnknownKeyIsAnErrorNotAnEmptyText) {
  EXPECT_FALSE(TextosPropios::Existe("no_such_text"));
  EXPECT_THROW(TextosPropios::Texto("no_such_text"), std::out_of_range);
}

// The row for 21 shows that the last digit does not count, and the row for -1 that French takes
// the singular for 0 and 1, not for whatever lies below 2.
TEST(Plural, EachLanguageTakesItsOwnFormForACount) {
  // French counts 0 with 1 ("0 entrée"); Spanish and English take the singular for 1 alone.
  const struct {
    std::int64_t n;
    FormaPlural es, en, fr;
  } casos[] = {
      {0, FormaPlural::varios, FormaPlural::varios, FormaPlural::uno},
      {1, FormaPlural::uno, FormaPlural::uno, FormaPlural::uno},
      {2, FormaPlural::varios, FormaPlural::varios, FormaPlural::varios},
      {21, FormaPlural::varios, FormaPlural::varios, FormaPlural::varios},
      {-1, FormaPlural::varios, FormaPlural::varios, FormaPlural::varios},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Plural::Forma(c.n, 0), c.es) << c.n;
    EXPECT_EQ(Plural::Forma(c.n, 1), c.en) << c.n;
    EXPECT_EQ(Plural::Forma(c.n, 2), c.fr) << c.n;
  }
}

TEST(Plural, TheJournalsDeleteAllQuestionReadsRightForOneEntryAndForMany) {
  const struct {
    std::int32_t idioma;
    std::int64_t n;
    const char* texto;
  } casos[] = {
      {0, 1, "¿Borrar la única entrada del diario? No se puede deshacer."},
      {0, 2, "¿Borrar las 2 entradas del diario? No se puede deshacer."},
      {1, 1, "Delete the journal’s only entry? This cannot be undone."},
      {1, 12, "Delete all 12 journal entries? This cannot be undone."},
      {2, 1, "Effacer la seule entrée du journal\u202f? C’est définitif."},
      {2, 3, "Effacer les 3 entrées du journal\u202f? C’est définitif."},
  };
  for (const auto& c : casos) EXPECT_EQ(Plural::Texto("diario_confirmar_borrar_todo", c.n, c.idioma), c.texto);
}

TEST(Plural, EveryCountedTextHasBothForms) {
  for (const auto& [clave, textos] : TextosPropios::Filas()) {
    for (const char* sufijo : {"_uno", "_varios"}) {
      const std::string_view s(sufijo);
      // Passes over keys without this ending, and a key that is nothing but the ending, whose base
      // would be empty.
      if (clave.size() <= s.size() || clave.substr(clave.size() - s.size()) != s) continue;
      // A key "x_uno" gives the base "x", and then both "x_uno" and "x_varios" must exist. Trying
      // both endings also catches a plural left without its singular.
      const std::string base(clave.substr(0, clave.size() - s.size()));
      EXPECT_TRUE(TextosPropios::Existe(base + "_uno") && TextosPropios::Existe(base + "_varios")) << clave;
    }
  }
}
