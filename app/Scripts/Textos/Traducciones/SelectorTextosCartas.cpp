/*
 * Switches on one of three objects by the saved card language. It switches none off, so the other
 * two must already be inactive in the scene.
 */
#include "Scripts/Textos/Traducciones/SelectorTextosCartas.h"

#include "Scripts/DatosGenerales.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

void SelectorTextosCartas::OnStart() {
  // The language index as the deck reads it: 0 Spanish, 1 English, anything else French.
  const std::int32_t idioma = DatosGenerales::GetIdiomaSeleccionadoGuardado();
  engine::SceneObject* objeto = idioma == 0 ? textos_es : idioma == 1 ? textos_en : textos_fr;
  // With no object set for the language nothing is switched on, and no other language takes its
  // place.
  if (objeto) objeto->SetActive(true);
}

void SelectorTextosCartas::Registrar() {
  engine::Registry::Define<SelectorTextosCartas>("SelectorTextosCartas")
      .Field("textos_es", &SelectorTextosCartas::textos_es)
      .Field("textos_en", &SelectorTextosCartas::textos_en)
      .Field("textos_fr", &SelectorTextosCartas::textos_fr);
}
