#pragma once
// Reversed cards: an option (off unless the person turns it on, saved like the others). With it on,
// each card the spread screen draws lies reversed with probability one half, drawn from the
// engine's generator right after the card itself, so a seed deals the same cards and orientations
// everywhere; with it off nothing more is drawn and the readings are exactly as without it. A
// reversed card lands upside down, speaks with its reversed text and says so in its heading.
#include "Scripts/DatosGenerales.h"
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

class CartasInvertidas {
 public:
  static constexpr const char* kClave = "CartasInvertidas";
  using Orientaciones = std::array<bool, std::tuple_size_v<IndicesTirada>>;

  static bool Activadas();
  static void Activar(bool activadas);
  // Whether the next card drawn lies reversed (draws only when the option is on).
  static bool Sortear();
  // The orientation of each position of the reading under way.
  static inline Orientaciones actuales{};

  // The reversed texts of a card language (read from its file once; empty where it has none).
  static const ContenidoCartas& Textos(std::int32_t idioma);
  static void UsarTextos(std::int32_t idioma, ContenidoCartas textos);
  // A reversed card's heading: its name and the word for reversed, in the interface language.
  static std::string Encabezado(const std::string& nombre);
};
