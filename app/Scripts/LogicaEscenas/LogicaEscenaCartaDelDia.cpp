/*
 * Fills the screen of a single card, either one reopened from the journal or today's. The choice
 * depends on the shared DiarioLecturas::entrada_abierta, where 0 means that no entry was asked
 * for. OnPrepareAhead makes the same choice early to set the picture and leaves that id alone,
 * while OnCreate consumes it and fills in everything. Both go through Elegir, so they agree on the
 * card as long as the id and the day stay the same.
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

namespace {
// The journal's entry being opened, else today's card (drawn and kept the first time it is asked for).
CartaDelDia Elegir(bool& del_diario) {
  std::optional<CartaDelDia> elegida;
  // An id whose entry gives no card leaves this empty, and the choice falls back to today's card.
  if (DiarioLecturas::entrada_abierta != 0) elegida = CartaDelDia::DelDiario(DiarioLecturas::entrada_abierta);
  // This reports whether the journal really supplied the card, not merely whether an id was set.
  // After a fallback the back button therefore keeps its usual destination.
  del_diario = elegida.has_value();
  return elegida ? *elegida : CartaDelDia::DeHoy(RelojPared::Ahora());
}
}  // namespace

void LogicaEscenaCartaDelDia::OnCreate() {
  bool del_diario = false;
  const CartaDelDia elegida = Elegir(del_diario);
  // This must follow Elegir, which reads the id. Left set, it would make a later visit for today's
  // card open the old entry again.
  DiarioLecturas::entrada_abierta = 0;  // taken: the next screen that looks finds none
  if (del_diario && barra) barra->escena_atras = "EscenaDiario";
  // Stored before the deck is checked, so the card number is known even when there is no deck to
  // draw it from.
  carta = elegida.carta;
  if (!CartasTarot::baraja) return;
  const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(carta)];
  if (cara) cara->SetPicture(c.GetSprite());
  if (nombre) nombre->SetText(c.GetNombre());
  // The date is the moment of the chosen card, so a reopened entry shows its own day and not
  // today.
  if (fecha) fecha->SetText(FechaLocal::FormatearDia(elegida.cuando, TextosPropios::IdiomaActual()));
  if (texto) texto->SetText(c.GetTextoCarta());
}

bool LogicaEscenaCartaDelDia::OnPrepareAhead() {
  bool del_diario = false;
  const int elegida = Elegir(del_diario).carta;
  // Only the picture is set here; the texts and the back button wait for OnCreate. Without a deck
  // or a valid card nothing is set, and the answer is still true.
  if (cara && CartasTarot::baraja && elegida >= 0 && elegida < static_cast<int>(CartasTarot::baraja->size()))
    cara->SetPicture((*CartasTarot::baraja)[static_cast<std::size_t>(elegida)].GetSprite());
  return true;
}

void LogicaEscenaCartaDelDia::Registrar() {
  engine::Registry::Define<LogicaEscenaCartaDelDia>("LogicaEscenaCartaDelDia")
      .Field("cara", &LogicaEscenaCartaDelDia::cara)
      .Field("nombre", &LogicaEscenaCartaDelDia::nombre)
      .Field("fecha", &LogicaEscenaCartaDelDia::fecha)
      .Field("texto", &LogicaEscenaCartaDelDia::texto)
      .Field("barra", &LogicaEscenaCartaDelDia::barra);
}
