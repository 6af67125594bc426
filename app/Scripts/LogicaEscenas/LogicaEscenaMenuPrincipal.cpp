/*
 * Starts a new reading from a clean selection and leads on to three other screens. The deck choice
 * is left in DatosGenerales, where LogicaEscenaTiradaCartas picks it up when the cards are dealt.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaMenuPrincipal.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "engine/core/Registry.h"

void LogicaEscenaMenuPrincipal::OnCreate() {
  DatosGenerales::ResetearSeleccionCartas();
  sonido_boton = Herramientas::BuscarSonidoBoton();
}

void LogicaEscenaMenuPrincipal::BotonBaraja(int indice_tirada) {
  Herramientas::ActivarSonido(sonido_boton);
  // Only 0 selects the 22-card deck; 1, or any other value, selects the 78-card one.
  DatosGenerales::tipo_baraja = indice_tirada == 0 ? TipoBaraja::baraja_22_cartas : TipoBaraja::baraja_78_cartas;
  // The length of the click sound is passed as the delay, so the sound can finish before the scene
  // changes.
  StartSequence(Herramientas::CargarEscena("MenuTiradas", Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaMenuPrincipal::BotonArcanos() {
  Herramientas::ActivarSonido(sonido_boton);
  StartSequence(Herramientas::CargarEscena("EscenaExplicacionArcanos", Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaMenuPrincipal::BotonOpciones() {
  Herramientas::ActivarSonido(sonido_boton);
  StartSequence(Herramientas::CargarEscena("EscenaOpciones", Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaMenuPrincipal::Registrar() {
  engine::Registry::Define<LogicaEscenaMenuPrincipal>("LogicaEscenaMenuPrincipal")
      .Op("BotonBaraja", &LogicaEscenaMenuPrincipal::BotonBaraja)
      .Op("BotonArcanos", &LogicaEscenaMenuPrincipal::BotonArcanos)
      .Op("BotonOpciones", &LogicaEscenaMenuPrincipal::BotonOpciones);
}
