#pragma once
// The languages of the interface and the cards, one entry each, by language index (0 Spanish,
// 1 English, 2 French: the index saved under "Idioma"). What depends on the language (the content
// files, the catalogues, the interface's current language) is read here, so a language is one
// entry plus its texts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct Idioma {
  std::int32_t indice = 0;
  std::string_view codigo;                     // ISO 639-1, as a device reports its language
  std::string_view nombre_propio;              // the language's name in itself
  std::string_view archivo_cartas;             // the card texts, under the assets
  std::string_view archivo_cartas_invertidas;  // the reversed cards' texts, beside them
  // The catalogue that the card texts are read into (its component writes them at start).
  const std::array<std::string, 78>* nombres = nullptr;
  const std::array<std::string, 78>* textos = nullptr;
  const std::array<std::string, 78>* textos_relacion = nullptr;
};

class Idiomas {
 public:
  static constexpr std::size_t kCantidad = 3;
  static const std::array<Idioma, kCantidad>& Todos();
  // The entry of a language index, read as the deck reads it: 0 and 1 as they are, any other value
  // as French.
  static const Idioma& De(std::int32_t indice);
  // The language the interface shows now (the one EstablecerIdioma last set).
  static std::int32_t Actual() { return actual; }
  static void FijarActual(std::int32_t indice) { actual = indice; }

 private:
  static inline std::int32_t actual = 0;
};
