/*
 * Carries a reading picked by hand from the spread screen to the gallery and back. The state is
 * static because the component goes away with its screen while the picks must outlast it. The
 * button starts the picking and keeps the question, Elegir fills the positions until the spread is
 * complete, and Tomar then hands over the cards once. Cancelar drops the picks instead.
 */
#include "Scripts/CartasPropias.h"

#include "Scripts/Herramientas.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <utility>

void CartasPropias::OnCreate() {
  sonido_boton = Herramientas::BuscarSonidoBoton();
  en_pantalla = this;
}

CartasPropias::~CartasPropias() {
  if (en_pantalla == this) en_pantalla = nullptr;
}

void CartasPropias::CerrarBoton() {
  if (en_pantalla && en_pantalla->boton) en_pantalla->boton->SetActive(false);
}

void CartasPropias::BotonCartasPropias() {
  // Only before the first card: the question closes then, and this button with it.
  if (!PreguntaTirada::Abierta()) return;
  Herramientas::ActivarSonido(sonido_boton);
  estado = Estado::eligiendo;
  elegidas.clear();
  invertidas_elegidas.fill(false);
  siguiente_invertida = false;
  pregunta = PreguntaTirada::Actual();
  StartSequence(Herramientas::CargarEscena("EscenaGaleria", Herramientas::DuracionClip(sonido_boton)));
}

std::int32_t CartasPropias::Total() { return Tiradas::Actual().cartas; }

bool CartasPropias::Elegir(std::int32_t indice) {
  if (estado != Estado::eligiendo || indice < 0 || indice >= 78) return false;
  if (std::find(elegidas.begin(), elegidas.end(), indice) != elegidas.end()) return false;
  // The size is read before the card is added, so the third pick writes slot 2, the same index its
  // card gets.
  invertidas_elegidas[elegidas.size()] = siguiente_invertida;
  elegidas.push_back(indice);
  siguiente_invertida = false;
  // Once complete, Elegir refuses more cards, which keeps the picks within the spread's size.
  if (Posicion() >= Total()) estado = Estado::completa;
  return true;
}

void CartasPropias::AlternarInvertida() { siguiente_invertida = CartasInvertidas::Activadas() && !siguiente_invertida; }

void CartasPropias::Cancelar() {
  // The question is left alone, so TomarPregunta can give it back.
  if (estado != Estado::eligiendo) return;
  estado = Estado::ninguno;
  elegidas.clear();
}

std::optional<std::vector<std::int32_t>> CartasPropias::Tomar(CartasInvertidas::Orientaciones& invertidas) {
  // Set on every call, so a drawn reading clears the mark left by an earlier one. Without a
  // complete pick, invertidas is not touched.
  actual_a_mano = estado == Estado::completa;
  if (!actual_a_mano) return std::nullopt;
  estado = Estado::ninguno;
  invertidas = invertidas_elegidas;
  // A card beyond the Major Arcana makes it a reading of the whole deck, whatever deck was chosen.
  if (std::any_of(elegidas.begin(), elegidas.end(), [](std::int32_t c) { return c >= 22; }))
    DatosGenerales::tipo_baraja = TipoBaraja::baraja_78_cartas;
  std::vector<std::int32_t> cartas = std::exchange(elegidas, {});
  return cartas;
}

std::optional<std::string> CartasPropias::TomarPregunta() {
  // While picking is under way the question is kept and not used up.
  if (estado == Estado::eligiendo) return std::nullopt;
  return std::exchange(pregunta, std::nullopt);
}

std::string CartasPropias::ConMarca(std::string titulo, bool a_mano) {
  if (a_mano) titulo += " · " + std::string(TextosPropios::Texto("marca_a_mano"));
  return titulo;
}

void CartasPropias::Reiniciar() {
  estado = Estado::ninguno;
  elegidas.clear();
  pregunta.reset();
  actual_a_mano = false;
  siguiente_invertida = false;
}

void CartasPropias::Registrar() {
  engine::Registry::Define<CartasPropias>("CartasPropias")
      .Field("boton", &CartasPropias::boton)
      .Op("BotonCartasPropias", &CartasPropias::BotonCartasPropias);
}
