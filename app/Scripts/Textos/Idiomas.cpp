/*
 * Builds the language table once, on first use, and hands it out by reference; its entries point
 * to the catalogues instead of copying them.
 */
#include "Scripts/Textos/Idiomas.h"

#include "Scripts/Textos/Traducciones/TextoCartasEN.h"
#include "Scripts/Textos/Traducciones/TextoCartasES.h"
#include "Scripts/Textos/Traducciones/TextoCartasFR.h"

const std::array<Idioma, Idiomas::kCantidad>& Idiomas::Todos() {
  // Each entry must stand at the position given by its index, since De uses that number as a
  // subscript.
  static const std::array<Idioma, kCantidad> todos{{
      {0, "es", "Español", TextoCartasES::kArchivo, "content/cartas_invertidas_es.txt", &TextoCartasES::NombresCartas,
       &TextoCartasES::TextosCartas, &TextoCartasES::TextosCartasRelacion},
      {1, "en", "English", TextoCartasEN::kArchivo, "content/cartas_invertidas_en.txt", &TextoCartasEN::NombresCartas,
       &TextoCartasEN::TextosCartas, &TextoCartasEN::TextosCartasRelacion},
      {2, "fr", "Français", TextoCartasFR::kArchivo, "content/cartas_invertidas_fr.txt", &TextoCartasFR::NombresCartas,
       &TextoCartasFR::TextosCartas, &TextoCartasFR::TextosCartasRelacion},
  }};
  return todos;
}

const Idioma& Idiomas::De(std::int32_t indice) {
  const auto& todos = Todos();
  // Values outside the table, such as -1 or 7, also end at entry 2, so the subscript stays in
  // range.
  return todos[indice == 0 ? 0 : indice == 1 ? 1 : 2];
}
