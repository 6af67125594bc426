#pragma once
// A reading as the journal keeps it and as the reading screens need it again: deck, spread (count
// and kind) and the card of each position. The journal keeps the spread's code (Tiradas).
#include "Scripts/CartasInvertidas.h"
#include "Scripts/DatosGenerales.h"
#include "services/journal/Journal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TiradaGuardada {
  TipoBaraja tipo_baraja = TipoBaraja::baraja_22_cartas;
  NumeroCartasTirada numero_cartas = NumeroCartasTirada::dos;
  TipoTirada tipo_tirada = TipoTirada::tirada_normal;
  IndicesTirada indices = [] {
    IndicesTirada v;
    v.fill(-1);
    return v;
  }();

  std::string pregunta;  // asked before the cards were drawn; empty: none
  std::string nota;      // written later on the reading's page; empty: none
  CartasInvertidas::Orientaciones invertidas{};
  bool a_mano = false;  // entered card by card from the person's own deck

  std::int32_t NumeroCartas() const;
  static std::int32_t CodigoTirada(NumeroCartasTirada numero, TipoTirada tipo);

  // The finished reading of the reading state, as a journal entry taken at `cuando`.
  static journal::Entry EntradaDeLaTiradaActual(std::int64_t cuando);
  // Nothing when the entry is not a reading this app could have made (a damaged or foreign row):
  // an unknown deck or spread, a wrong number of cards, a card out of the deck or twice.
  static std::optional<TiradaGuardada> Desde(const journal::Entry& entrada);
};
