/*
 * Handles the presses on the comfort rows of the options screen and keeps their marks in step with
 * the saved preferences. Each switch flips the value read from PreferenciasComodidad, and the
 * marks are then drawn from that same source, so no second copy of the state is kept here.
 */
#include "Scripts/Comodidad/OpcionesComodidad.h"

#include "Scripts/Comodidad/PreferenciasComodidad.h"
#include "Scripts/Herramientas.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "services/consent/Consent.h"

void OpcionesComodidad::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void OpcionesComodidad::OnStart() {
  // Decided once, when the screen starts.
  if (fila_privacidad) fila_privacidad->SetActive(consent::RulesApply());
  MostrarMarcas();
}

void OpcionesComodidad::MostrarMarcas() {
  if (marca_reducir_movimiento) marca_reducir_movimiento->SetActive(PreferenciasComodidad::ReducirMovimiento());
  if (marca_texto_grande) marca_texto_grande->SetActive(PreferenciasComodidad::TextoGrande());
}

void OpcionesComodidad::BotonReducirMovimiento() {
  Herramientas::ActivarSonido(sonido_boton);
  // Flips the value in effect, which may come from the platform. If nothing is saved and the
  // platform asks for reduced motion, the first press saves 0 and turns it off.
  PreferenciasComodidad::SetReducirMovimiento(!PreferenciasComodidad::ReducirMovimiento());
  MostrarMarcas();
}

void OpcionesComodidad::BotonTextoGrande() {
  Herramientas::ActivarSonido(sonido_boton);
  // TextoAmpliable reads this when a label is created, so labels already on screen keep their
  // size.
  PreferenciasComodidad::SetTextoGrande(!PreferenciasComodidad::TextoGrande());
  MostrarMarcas();
}

void OpcionesComodidad::BotonPrivacidadAnuncios() {
  Herramientas::ActivarSonido(sonido_boton);
  // The callback captures nothing of this component, so it does not depend on the screen still
  // being there when the answer comes.
  consent::Form::AskAgain([](std::optional<consent::Failure> fallo) {
    if (fallo) engine::Log::Error(fallo->ToString());
  });
}

void OpcionesComodidad::Registrar() {
  engine::Registry::Define<OpcionesComodidad>("OpcionesComodidad")
      .Field("marca_reducir_movimiento", &OpcionesComodidad::marca_reducir_movimiento)
      .Field("marca_texto_grande", &OpcionesComodidad::marca_texto_grande)
      .Field("fila_privacidad", &OpcionesComodidad::fila_privacidad)
      .Op("BotonReducirMovimiento", &OpcionesComodidad::BotonReducirMovimiento)
      .Op("BotonTextoGrande", &OpcionesComodidad::BotonTextoGrande)
      .Op("BotonPrivacidadAnuncios", &OpcionesComodidad::BotonPrivacidadAnuncios);
}
