/*
 * Chooses which card of the day to show and fills the screen once, on creation. A non-zero
 * DiarioLecturas::entrada_abierta asks for that journal entry; with zero, or when the entry yields
 * no card, today's card is taken. Widgets that are not connected are skipped.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaCartaDelDia.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/CartaDelDia.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/FechaLocal.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void LogicaEscenaCartaDelDia::OnCreate() {
  std::optional<CartaDelDia> elegida;
  if (DiarioLecturas::entrada_abierta != 0) {
    elegida = CartaDelDia::DelDiario(DiarioLecturas::entrada_abierta);
    // The request is used up here; left set, the next opening from the menu would show the old
    // entry again.
    DiarioLecturas::entrada_abierta = 0;
    if (elegida && barra) barra->escena_atras = "EscenaDiario";
  }
  if (!elegida) elegida = CartaDelDia::DeHoy(RelojPared::Ahora());
  // Set before the deck is checked, so Carta() answers even when there is no deck to draw from.
  carta = elegida->carta;
  if (!CartasTarot::baraja) return;
  const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(carta)];
  if (cara) cara->SetPicture(c.GetSprite());
  if (nombre) nombre->SetText(c.GetNombre());
  // The date is that of the chosen card, which for a journal entry need not be today.
  if (fecha) fecha->SetText(FechaLocal::FormatearDia(elegida->cuando, TextosPropios::IdiomaActual()));
  if (texto) texto->SetText(c.GetTextoCarta());
}

void LogicaEscenaCartaDelDia::Registrar() {
  engine::Registry::Define<LogicaEscenaCartaDelDia>("LogicaEscenaCartaDelDia")
      .Field("cara", &LogicaEscenaCartaDelDia::cara)
      .Field("nombre", &LogicaEscenaCartaDelDia::nombre)
      .Field("fecha", &LogicaEscenaCartaDelDia::fecha)
      .Field("texto", &LogicaEscenaCartaDelDia::texto)
      .Field("barra", &LogicaEscenaCartaDelDia::barra);
}
