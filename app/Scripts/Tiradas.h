#pragma once
// The spreads the app offers, one entry each, in the spread menu's order. Every screen that deals,
// names, lays out, composes, keeps or shares a spread reads it here: a new spread is one entry plus
// its texts and its layout in the reading screens' scene data.
#include "Scripts/DatosGenerales.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text of the interface: either a current string of the fixed table or a key of our own table.
struct TextoTirada {
  const std::string* fijo = nullptr;
  std::string_view propio;
  // In the current interface language.
  std::string Actual() const;
};

struct Tirada {
  // The spread menu's button number, also the value the journal keeps for the spread.
  std::int32_t codigo = 0;
  NumeroCartasTirada numero = NumeroCartasTirada::dos;
  TipoTirada tipo = TipoTirada::tirada_normal;
  std::int32_t cartas = 0;
  // Which layout of a reading screen shows it: the index into its layouts and slot sets.
  std::size_t disposicion = 0;
  // Its name on the spread menu's button and in the top bar.
  TextoTirada nombre;
  // The title of each position, position 0 first; as many as `cartas`.
  std::vector<TextoTirada> titulos;
  // Whether each card speaks with its relationship text.
  bool relacion = false;
};

class Tiradas {
 public:
  static const std::vector<Tirada>& Todas();
  // Nothing for a number no spread has (a foreign or damaged journal row, an unknown button).
  static const Tirada* PorCodigo(std::int32_t codigo);
  // The spread of the reading state's pair. Values the menu never sets are read as the reading
  // state's readers always have: an unknown count as seven, an unknown kind as relationship, and a
  // pair without a spread of its own (two cards for a relationship) as the spread of that count.
  static const Tirada& De(NumeroCartasTirada numero, TipoTirada tipo);
  static const Tirada& Actual() { return De(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada); }
};
