/*
 * Settles the language, then starts the timed move to the scene that PantallaInicial names. The
 * language comes first so that it is in force when that scene loads.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaPresentacion.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/PantallaInicial.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Device.h"
#include "engine/core/Registry.h"

void LogicaEscenaPresentacion::AplicarIdiomaInicial() {
  // The device's language counts only when nothing is saved: a Spanish device with a saved 7 falls
  // through to English.
  if (DatosGenerales::HayIdiomaGuardado()) {
    std::int32_t guardado = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    if (guardado >= 0 && guardado <= 2) {
      TextoAplicacion::EstablecerIdioma(guardado);
      return;
    }
  } else if (engine::Device::Language() == "es") {
    TextoAplicacion::EstablecerIdioma(0);
    return;
  }
  TextoAplicacion::EstablecerIdioma(1);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(1);
}

void LogicaEscenaPresentacion::OnStart() {
  AplicarIdiomaInicial();
  StartSequence(Herramientas::CargarEscena(PantallaInicial::Escena(), 2.0f));
}

void LogicaEscenaPresentacion::Registrar() {
  engine::Registry::Define<LogicaEscenaPresentacion>("LogicaEscenaPresentacion");
}
