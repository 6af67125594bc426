/*
 * Checks that these texts follow the language set through TextoAplicacion, and that an unknown key
 * throws.
 */
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TextosPropios, FollowTheLanguageTheFixedTableShows) {
  const char* esperado[3] = {"Choisissez {n} cartes", "Elige {n} cartas", "Choose {n} cards"};
  for (int idioma : {2, 0, 1}) {
    TextoAplicacion::EstablecerIdioma(idioma);
    EXPECT_EQ(TextosPropios::IdiomaActual(), idioma);
    // The expected texts start with French, so the index is shifted: 2 gives 0, 0 gives 1, 1 gives
    // 2.
    EXPECT_EQ(TextosPropios::Texto("pista_elige_cartas"), esperado[(idioma + 1) % 3]);
  }
  EXPECT_EQ(TextosPropios::Texto("pista_elige_cartas", 9), "Choisissez {n} cartes") << "other indices are French";
  // The language setting outlives this test, so it ends on 0.
  TextoAplicacion::EstablecerIdioma(0);
}

TEST(TextosPropios, AnUnknownKeyIsAnErrorNotAnEmptyText) {
  EXPECT_FALSE(TextosPropios::Existe("no_such_text"));
  EXPECT_THROW(TextosPropios::Texto("no_such_text"), std::out_of_range);
}
