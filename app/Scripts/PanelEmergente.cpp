/*
 * Opens and closes the layer by switching its own object, setting the back button's interactable
 * state the opposite way; the open state is read from the object, with no separate flag.
 */
#include "Scripts/PanelEmergente.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

void PanelEmergente::Abrir() {
  Object().SetActive(true);
  if (boton_atras_barra) boton_atras_barra->SetInteractable(false);
}

void PanelEmergente::Cerrar() {
  Object().SetActive(false);
  if (boton_atras_barra) boton_atras_barra->SetInteractable(true);
}

bool PanelEmergente::Abierto() const { return Object().ActiveSelf(); }

void PanelEmergente::Registrar() {
  engine::Registry::Define<PanelEmergente>("PanelEmergente")
      .Field("boton_atras_barra", &PanelEmergente::boton_atras_barra)
      .Op("Cerrar", &PanelEmergente::Cerrar);
}
