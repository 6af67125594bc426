/*
 * Converts between the reading state and journal entries. EntradaDeLaTiradaActual writes the
 * current reading as small number codes; Desde checks an entry and rebuilds the reading, giving
 * nothing at the first value that does not fit. CodigoTirada and the table in Desde map the same
 * codes in opposite directions, so they have to change together.
 */
#include "Scripts/Diario/TiradaGuardada.h"

#include <algorithm>

std::int32_t TiradaGuardada::NumeroCartas() const {
  return numero_cartas == NumeroCartasTirada::dos ? 2 : numero_cartas == NumeroCartasTirada::tres ? 3 : 7;
}

// Two cards have a single code whatever the type; for three and seven the type chooses between two
// codes.
std::int32_t TiradaGuardada::CodigoTirada(NumeroCartasTirada numero, TipoTirada tipo) {
  const bool relacion = tipo != TipoTirada::tirada_normal;
  if (numero == NumeroCartasTirada::dos) return 0;
  if (numero == NumeroCartasTirada::tres) return relacion ? 3 : 1;
  return relacion ? 4 : 2;
}

journal::Entry TiradaGuardada::EntradaDeLaTiradaActual(std::int64_t cuando) {
  journal::Entry e;
  e.when = cuando;
  e.deck = DatosGenerales::tipo_baraja == TipoBaraja::baraja_22_cartas ? 0 : 1;
  e.spread = CodigoTirada(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada);
  const int n = DatosGenerales::GetNumeroCartasTirada();
  for (int k = 0; k < n; ++k) e.cards.push_back(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)]);
  return e;
}

std::optional<TiradaGuardada> TiradaGuardada::Desde(const journal::Entry& entrada) {
  if (entrada.kind != journal::Kind::Reading || entrada.deck < 0 || entrada.deck > 1) return std::nullopt;
  // Indexed by spread code: 1 and 3 are both three cards, 2 and 4 both seven. The type is
  // recovered separately, from the code being 3 or more.
  static constexpr NumeroCartasTirada kNumeros[5] = {NumeroCartasTirada::dos, NumeroCartasTirada::tres,
                                                     NumeroCartasTirada::siete, NumeroCartasTirada::tres,
                                                     NumeroCartasTirada::siete};
  // Has to come before kNumeros is indexed with the code.
  if (entrada.spread < 0 || entrada.spread > 4) return std::nullopt;
  TiradaGuardada t;
  t.tipo_baraja = entrada.deck == 0 ? TipoBaraja::baraja_22_cartas : TipoBaraja::baraja_78_cartas;
  t.numero_cartas = kNumeros[entrada.spread];
  t.tipo_tirada = entrada.spread >= 3 ? TipoTirada::tirada_relacion : TipoTirada::tirada_normal;
  const int limite = entrada.deck == 0 ? 22 : 78;
  // Besides matching the spread, this keeps k within the seven places of indices in the loop
  // below.
  if (static_cast<int>(entrada.cards.size()) != t.NumeroCartas()) return std::nullopt;
  for (std::size_t k = 0; k < entrada.cards.size(); ++k) {
    const int c = entrada.cards[k];
    // Counting each card over the whole list refuses duplicates: in 4, 9, 4 the first 4 is counted
    // twice and the entry is dropped.
    if (c < 0 || c >= limite || std::count(entrada.cards.begin(), entrada.cards.end(), c) != 1) return std::nullopt;
    t.indices[k] = c;
  }
  return t;
}
