/*
 * On creation, enlarges the font of the label on the same object if larger text is on.
 */
#include "Scripts/Comodidad/TextoAmpliable.h"

#include "Scripts/Comodidad/PreferenciasComodidad.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

void TextoAmpliable::OnCreate() {
  auto* etiqueta = GetComponent<engine::Label>();
  if (!etiqueta || !PreferenciasComodidad::TextoGrande()) return;
  engine::FontKey fuente = etiqueta->Font();
  // Changes a copy, which SetFont then applies: size 30 becomes 36.
  fuente.size *= PreferenciasComodidad::kEscalaTextoGrande;
  etiqueta->SetFont(fuente);
}

void TextoAmpliable::Registrar() { engine::Registry::Define<TextoAmpliable>("TextoAmpliable"); }
