/*
 * Declares two parallel sets of static strings: constant rows with all the translations, and
 * changeable strings with the one now in use. The two are paired by name, the row carrying the
 * prefix array_ before the name of its current string. Readers use the current strings, and
 * EstablecerIdioma refreshes them from the rows. A label that copied a string earlier does not
 * follow the change by itself.
 */
#pragma once
// Every interface text that is not a card's: the table in three languages (0 Spanish, 1 English,
// 2 French) and, per entry, the current string, switched all at once by EstablecerIdioma.
#include <array>
#include <cstdint>
#include <string>

// All members are static, so the class is used without an object and the whole program shares one
// current language.
class TextoAplicacion {
 public:
  using Entrada = std::array<std::string, 3>;

  // The rows are const and keep the same three texts for the whole run; a switch of language just
  // picks another element from them.
  static const Entrada array_texto_boton_idioma_es;
  static const Entrada array_texto_boton_idioma_en;
  static const Entrada array_texto_boton_idioma_fr;
  static const Entrada array_explicacion_arcanos;
  static const Entrada array_texto_boton_tirada_arcanos_mayores;
  static const Entrada array_texto_boton_tirada_arcanos_menores;
  static const Entrada array_texto_boton_informacion_arcanos;
  static const Entrada array_texto_boton_tirada_2_cartas;
  static const Entrada array_texto_boton_tirada_3_cartas;
  static const Entrada array_texto_boton_tirada_7_cartas;
  static const Entrada array_texto_boton_tirada_3_cartas_relacion;
  static const Entrada array_texto_boton_tirada_7_cartas_relacion;
  // Position titles count from 0 within each draw, so the highest number is one less than the
  // number of cards: a draw of seven ends at carta_6.
  static const Entrada array_titulo_significado_2c_carta_0;
  static const Entrada array_titulo_significado_2c_carta_1;
  static const Entrada array_titulo_significado_3c_carta_0;
  static const Entrada array_titulo_significado_3c_carta_1;
  static const Entrada array_titulo_significado_3c_carta_2;
  static const Entrada array_titulo_significado_7c_carta_0;
  static const Entrada array_titulo_significado_7c_carta_1;
  static const Entrada array_titulo_significado_7c_carta_2;
  static const Entrada array_titulo_significado_7c_carta_3;
  static const Entrada array_titulo_significado_7c_carta_4;
  static const Entrada array_titulo_significado_7c_carta_5;
  static const Entrada array_titulo_significado_7c_carta_6;
  static const Entrada array_titulo_significado_3c_relacion_carta_0;
  static const Entrada array_titulo_significado_3c_relacion_carta_1;
  static const Entrada array_titulo_significado_3c_relacion_carta_2;
  static const Entrada array_titulo_significado_7c_relacion_carta_0;
  static const Entrada array_titulo_significado_7c_relacion_carta_1;
  static const Entrada array_titulo_significado_7c_relacion_carta_2;
  static const Entrada array_titulo_significado_7c_relacion_carta_3;
  static const Entrada array_titulo_significado_7c_relacion_carta_4;
  static const Entrada array_titulo_significado_7c_relacion_carta_5;
  static const Entrada array_titulo_significado_7c_relacion_carta_6;

  // The current strings are public and not const, so any code could assign to them. A value
  // written from outside lasts until the next EstablecerIdioma, which overwrites them all from the
  // rows.
  static std::string texto_boton_idioma_es;
  static std::string texto_boton_idioma_en;
  static std::string texto_boton_idioma_fr;
  static std::string explicacion_arcanos;
  static std::string texto_boton_tirada_arcanos_mayores;
  static std::string texto_boton_tirada_arcanos_menores;
  static std::string texto_boton_informacion_arcanos;
  static std::string texto_boton_tirada_2_cartas;
  static std::string texto_boton_tirada_3_cartas;
  static std::string texto_boton_tirada_7_cartas;
  static std::string texto_boton_tirada_3_cartas_relacion;
  static std::string texto_boton_tirada_7_cartas_relacion;
  // Must stay in step with the rows above: one current string for each row, with the same name
  // after the prefix.
  static std::string titulo_significado_2c_carta_0;
  static std::string titulo_significado_2c_carta_1;
  static std::string titulo_significado_3c_carta_0;
  static std::string titulo_significado_3c_carta_1;
  static std::string titulo_significado_3c_carta_2;
  static std::string titulo_significado_7c_carta_0;
  static std::string titulo_significado_7c_carta_1;
  static std::string titulo_significado_7c_carta_2;
  static std::string titulo_significado_7c_carta_3;
  static std::string titulo_significado_7c_carta_4;
  static std::string titulo_significado_7c_carta_5;
  static std::string titulo_significado_7c_carta_6;
  static std::string titulo_significado_3c_relacion_carta_0;
  static std::string titulo_significado_3c_relacion_carta_1;
  static std::string titulo_significado_3c_relacion_carta_2;
  static std::string titulo_significado_7c_relacion_carta_0;
  static std::string titulo_significado_7c_relacion_carta_1;
  static std::string titulo_significado_7c_relacion_carta_2;
  static std::string titulo_significado_7c_relacion_carta_3;
  static std::string titulo_significado_7c_relacion_carta_4;
  static std::string titulo_significado_7c_relacion_carta_5;
  static std::string titulo_significado_7c_relacion_carta_6;

  // Sets every current string to element indice_idioma of its entry. An index other than 0, 1 or 2
  // throws std::out_of_range before any string has changed.
  static void EstablecerIdioma(std::int32_t indice_idioma);
  // The number of rows, written by hand: 12 captions and general texts plus 22 position titles (2
  // + 3 + 7 + 3 + 7). Adding or removing an entry means changing it here too.
  static constexpr int kNumeroEntradas = 34;
};
