/*
 * Shows one card enlarged in a panel, and wires the cards of a spread so that a tap opens that
 * view. The wiring goes through the registry: the operation registered as "Mostrar" is found by
 * name and bound to each card's button with its card index.
 */
#include "Scripts/VistaCercanaCarta.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/Herramientas.h"
#include "Scripts/PanelEmergente.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void VistaCercanaCarta::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void VistaCercanaCarta::Mostrar(int indice) {
  bool invertida = false;
  const auto& indices = DatosGenerales::array_indices_tirada;
  // The slot where the card lies also gives its orientation, so both arrays must keep the same
  // order. A card outside the reading shows upright.
  for (std::size_t k = 0; k < indices.size(); ++k)
    if (indices[k] == indice && indice >= 0) invertida = CartasInvertidas::actuales[k];
  MostrarOrientada(indice, invertida);
}

void VistaCercanaCarta::MostrarOrientada(int indice, bool invertida) {
  // Checked before the sound, so a call that cannot show a card makes no noise either.
  if (!CartasTarot::baraja || indice < 0 || indice >= CartasTarot::kNumeroCartas || !panel) return;
  Herramientas::ActivarSonido(sonido_boton);
  const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(indice)];
  if (cara) {
    cara->SetPicture(c.GetSprite());
    // Two quarter turns are 180 degrees; the zero undoes the turn left by an earlier reversed
    // card.
    cara->SetQuarterTurns(invertida ? 2 : 0);
  }
  if (nombre) nombre->SetText(invertida ? CartasInvertidas::Encabezado(c.GetNombre()) : c.GetNombre());
  panel->Abrir();
}

void VistaCercanaCarta::Registrar() {
  engine::Registry::Define<VistaCercanaCarta>("VistaCercanaCarta")
      .Field("panel", &VistaCercanaCarta::panel)
      .Field("cara", &VistaCercanaCarta::cara)
      .Field("nombre", &VistaCercanaCarta::nombre)
      .Op("Mostrar", &VistaCercanaCarta::Mostrar);
  engine::Registry::Define<CartasTocables>("CartasTocables").Field("vista_cercana", &CartasTocables::vista_cercana);
}

void CartasTocables::OnStart() {
  if (!vista_cercana) return;
  const auto* tipo = engine::Registry::Find("VistaCercanaCarta");
  // With no registered type this is an empty iterator, which must not be compared; the next line
  // therefore tests the type first.
  const auto mostrar = tipo ? tipo->operations.find("Mostrar") : decltype(tipo->operations.end()){};
  if (!tipo || mostrar == tipo->operations.end()) return;
  // The flown cards are those whose flight was switched on.
  for (EfectoCarta* efecto : engine::Scenes::FindAll<EfectoCarta>()) {
    if (!efecto->Enabled()) continue;
    auto* imagen = efecto->GetComponent<engine::Image>();
    auto* boton = efecto->GetComponent<engine::Button>();
    if (!imagen || !boton) continue;
    imagen->SetCatchesTaps(true);
    boton->Bind(vista_cercana, &mostrar->second, efecto->IndiceCarta());
  }
}
