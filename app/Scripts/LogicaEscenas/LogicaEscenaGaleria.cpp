/*
 * Answers a tap on a card of the gallery. The tap is first offered to EleccionCartasPropias; if it
 * is not taken there, the card's face, name and two texts are put into the detail panel, which is
 * then opened, measured and scrolled to its start. All cards share that one panel, so each tap has
 * to replace everything the last one left.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaGaleria.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/EleccionCartasPropias.h"
#include "Scripts/Herramientas.h"
#include "Scripts/PanelContenido.h"
#include "Scripts/PanelEmergente.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

void LogicaEscenaGaleria::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void LogicaEscenaGaleria::BotonCarta(int indice) {
  // True means the tap was used for the choice: no sound and no detail panel.
  if (EleccionCartasPropias::TocarCarta(indice)) return;  // picking one's own cards
  if (!CartasTarot::baraja || indice < 0 || indice >= CartasTarot::kNumeroCartas) return;
  Herramientas::ActivarSonido(sonido_boton);
  const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(indice)];
  if (cara) cara->SetPicture(c.GetSprite());
  if (nombre) nombre->SetText(c.GetNombre());
  if (texto) {
    // The headings in the position titles' colour of the interpretation.
    texto->SetText("<color=#FFFF96>" + std::string(TextosPropios::Texto("galeria_significado")) + "</color>\n\n" +
                   c.GetTextoCarta() + "\n\n<color=#FFFF96>" + std::string(TextosPropios::Texto("galeria_relacion")) +
                   "</color>\n\n" + c.GetTextoCartaRelacion());
  }
  // The new text is already set here, so the measure that follows sees this card's length and not
  // the previous one's. The scroll offset is reset last, against the new height.
  if (detalle) detalle->Abrir();
  // The panel measures its text once by itself; a second card needs a new measure, from the top.
  if (contenido_texto) contenido_texto->AjustarPanelContenido();
  if (vista_texto) vista_texto->SetOffset(0);
}

void LogicaEscenaGaleria::Registrar() {
  engine::Registry::Define<LogicaEscenaGaleria>("LogicaEscenaGaleria")
      .Field("detalle", &LogicaEscenaGaleria::detalle)
      .Field("cara", &LogicaEscenaGaleria::cara)
      .Field("nombre", &LogicaEscenaGaleria::nombre)
      .Field("texto", &LogicaEscenaGaleria::texto)
      .Field("contenido_texto", &LogicaEscenaGaleria::contenido_texto)
      .Field("vista_texto", &LogicaEscenaGaleria::vista_texto)
      .Op("BotonCarta", &LogicaEscenaGaleria::BotonCarta);
}
