/*
 * Runs the picking of one's own cards inside the gallery. OnCreate makes this component the active
 * one only while CartasPropias is picking, and the static TocarCarta passes taps to it. Each
 * accepted card moves the prompt to the next position, and the last one starts the change to the
 * spread screen. The picks themselves live in CartasPropias, so this class only shows and advances
 * them.
 */
#include "Scripts/EleccionCartasPropias.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <string>

void EleccionCartasPropias::OnCreate() {
  sonido_boton = Herramientas::BuscarSonidoBoton();
  const bool eligiendo = CartasPropias::Eligiendo();
  if (barra) barra->SetActive(eligiendo);
  if (!eligiendo) return;
  // Set only after the check above, so in an ordinary visit to the gallery TocarCarta returns
  // false and the tap keeps its usual meaning.
  activa = this;
  if (contenido) {
    engine::Vec2 t = contenido->SizeDelta();
    contenido->SetSizeDelta({t.x, t.y + alto_barra});
  }
  if (barra_superior) barra_superior->escena_atras = "EscenaTiradaCartas";
  if (boton_invertida) boton_invertida->SetActive(CartasInvertidas::Activadas());
  Mostrar(false);
}

EleccionCartasPropias::~EleccionCartasPropias() {
  // A component that never became active, or is no longer the active one, must not cancel a
  // picking that belongs to another.
  if (activa != this) return;
  activa = nullptr;
  CartasPropias::Cancelar();  // left before the last card: nothing is dealt
}

bool EleccionCartasPropias::TocarCarta(std::int32_t indice) { return activa && activa->Elegir(indice); }

bool EleccionCartasPropias::Elegir(std::int32_t indice) {
  // Once all cards are taken the picking is over but the scene change still waits for the sound.
  // Returning true then swallows further taps, so no card opens in large during that wait.
  if (!CartasPropias::Eligiendo()) return CartasPropias::Completa();  // the last one taken: taps wait
  Herramientas::ActivarSonido(sonido_boton);
  // A refused card leaves the position as it was. The prompt is shown again with the text for a
  // repeated card, and the tap still counts as handled.
  if (!CartasPropias::Elegir(indice)) {
    Mostrar(true);
    return true;
  }
  if (!CartasPropias::Completa()) {
    Mostrar(false);
    return true;
  }
  // The delay is the length of the button sound, so it can be heard before the scene changes. The
  // sequence runs on this component and ends with it.
  StartSequence(Herramientas::CargarEscena("EscenaTiradaCartas", Herramientas::DuracionClip(sonido_boton)));
  return true;
}

void EleccionCartasPropias::BotonInvertida() {
  if (!CartasPropias::Eligiendo()) return;
  Herramientas::ActivarSonido(sonido_boton);
  CartasPropias::AlternarInvertida();
  // The toggle changes how the next card will lie, so the texts are written again from the new
  // state.
  Mostrar(false);
}

void EleccionCartasPropias::Mostrar(bool repetida) {
  const Tirada& tirada = Tiradas::Actual();
  // Positions count from 0 and the prompt from 1: at position 0 of a three card spread, n is "1"
  // and total is "3". The check below keeps a position without a title from being read.
  const auto k = static_cast<std::size_t>(CartasPropias::Posicion());
  if (indicacion && k < tirada.titulos.size()) {
    std::string texto =
        Plantilla::Rellenar(TextosPropios::Texto("cartas_propias_posicion"), {{"n", std::to_string(k + 1)},
                                                                              {"total", std::to_string(tirada.cartas)},
                                                                              {"titulo", tirada.titulos[k].Actual()}});
    texto += "\n";
    texto += TextosPropios::Texto(repetida ? "cartas_propias_repetida" : "cartas_propias_toca");
    indicacion->SetText(texto);
  }
  // This label is set apart from the prompt, so it follows the orientation even when there is no
  // prompt to write.
  if (texto_invertida)
    texto_invertida->SetText(std::string(TextosPropios::Texto(
        CartasPropias::SiguienteInvertida() ? "cartas_propias_del_reves" : "cartas_propias_al_derecho")));
}

void EleccionCartasPropias::Registrar() {
  engine::Registry::Define<EleccionCartasPropias>("EleccionCartasPropias")
      .Field("barra", &EleccionCartasPropias::barra)
      .Field("indicacion", &EleccionCartasPropias::indicacion)
      .Field("boton_invertida", &EleccionCartasPropias::boton_invertida)
      .Field("texto_invertida", &EleccionCartasPropias::texto_invertida)
      .Field("contenido", &EleccionCartasPropias::contenido)
      .Field("alto_barra", &EleccionCartasPropias::alto_barra)
      .Field("barra_superior", &EleccionCartasPropias::barra_superior)
      .Op("BotonInvertida", &EleccionCartasPropias::BotonInvertida);
}
