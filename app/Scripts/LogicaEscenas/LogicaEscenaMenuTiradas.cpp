/*
 * Turns the code of a spread button into the type and card count kept in DatosGenerales, then
 * moves to the spread screen after the button's sound.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaMenuTiradas.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"

void LogicaEscenaMenuTiradas::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void LogicaEscenaMenuTiradas::BotonTirada(int indice_tirada) {
  // Both values are stored before the move starts, because the next screen reads them to choose
  // its layout and number of cards.
  if (const Tirada* tirada = Tiradas::PorCodigo(indice_tirada)) {
    DatosGenerales::tipo_tirada = tirada->tipo;
    DatosGenerales::numero_cartas_tirada = tirada->numero;
  }
  Herramientas::ActivarSonido(sonido_boton);
  StartSequence(Herramientas::CargarEscena("EscenaTiradaCartas", Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaMenuTiradas::Registrar() {
  engine::Registry::Define<LogicaEscenaMenuTiradas>("LogicaEscenaMenuTiradas")
      .Op("BotonTirada", &LogicaEscenaMenuTiradas::BotonTirada);
}
