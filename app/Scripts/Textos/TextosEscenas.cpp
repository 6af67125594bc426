/*
 * Moves strings from TextoAplicacion into the labels of four screens. Registrar ties each binder's
 * label pointers to names in the registry, and the start step then hands each pointer with its
 * string to Poner. The strings are read when that step runs, so whatever sets the language in
 * TextoAplicacion has to run first.
 */
#include "Scripts/Textos/TextosEscenas.h"

#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

namespace {
// A missing label reference is left out rather than stopping the others.
void Poner(engine::Label* etiqueta, const std::string& texto) {
  if (etiqueta) etiqueta->SetText(texto);
}
}  // namespace

void TextoEscenaMenuPrincipal::OnStart() {
  Poner(texto_boton_tirada_22, TextoAplicacion::texto_boton_tirada_arcanos_mayores);
  Poner(texto_boton_tirada_78, TextoAplicacion::texto_boton_tirada_arcanos_menores);
  Poner(texto_informacion_arcanos, TextoAplicacion::texto_boton_informacion_arcanos);
}

// The labels ending in _relacion have strings of their own, so the 3-card and 7-card spreads each
// need two lines here.
void TextoEscenaMenuTiradas::OnStart() {
  Poner(texto_boton_tirada_2_cartas, TextoAplicacion::texto_boton_tirada_2_cartas);
  Poner(texto_boton_tirada_3_cartas, TextoAplicacion::texto_boton_tirada_3_cartas);
  Poner(texto_boton_tirada_7_cartas, TextoAplicacion::texto_boton_tirada_7_cartas);
  Poner(texto_boton_tirada_3_cartas_relacion, TextoAplicacion::texto_boton_tirada_3_cartas_relacion);
  Poner(texto_boton_tirada_7_cartas_relacion, TextoAplicacion::texto_boton_tirada_7_cartas_relacion);
}

void TextoEscenaExplicacionArcanos::OnStart() {
  Poner(texto_explicacion_arcanos, TextoAplicacion::explicacion_arcanos);
}

// Holds the whole start step, so OnStart and the registered operation write the same three labels.
// It reads the strings afresh on each call: change the language in TextoAplicacion first, then
// call this.
void TextoEscenaOpciones::EstablecerTexto() {
  Poner(texto_boton_es, TextoAplicacion::texto_boton_idioma_es);
  Poner(texto_boton_en, TextoAplicacion::texto_boton_idioma_en);
  Poner(texto_boton_fr, TextoAplicacion::texto_boton_idioma_fr);
}

// The quoted names are the keys the fields are registered under. Renaming a member is free as long
// as its key stays; changing a key also means changing the data that uses it.
void TextoEscenaMenuPrincipal::Registrar() {
  engine::Registry::Define<TextoEscenaMenuPrincipal>("TextoEscenaMenuPrincipal")
      .Field("texto_boton_tirada_22", &TextoEscenaMenuPrincipal::texto_boton_tirada_22)
      .Field("texto_boton_tirada_78", &TextoEscenaMenuPrincipal::texto_boton_tirada_78)
      .Field("texto_informacion_arcanos", &TextoEscenaMenuPrincipal::texto_informacion_arcanos);
}
void TextoEscenaMenuTiradas::Registrar() {
  engine::Registry::Define<TextoEscenaMenuTiradas>("TextoEscenaMenuTiradas")
      .Field("texto_boton_tirada_2_cartas", &TextoEscenaMenuTiradas::texto_boton_tirada_2_cartas)
      .Field("texto_boton_tirada_3_cartas", &TextoEscenaMenuTiradas::texto_boton_tirada_3_cartas)
      .Field("texto_boton_tirada_7_cartas", &TextoEscenaMenuTiradas::texto_boton_tirada_7_cartas)
      .Field("texto_boton_tirada_3_cartas_relacion", &TextoEscenaMenuTiradas::texto_boton_tirada_3_cartas_relacion)
      .Field("texto_boton_tirada_7_cartas_relacion", &TextoEscenaMenuTiradas::texto_boton_tirada_7_cartas_relacion);
}
void TextoEscenaExplicacionArcanos::Registrar() {
  engine::Registry::Define<TextoEscenaExplicacionArcanos>("TextoEscenaExplicacionArcanos")
      .Field("texto_explicacion_arcanos", &TextoEscenaExplicacionArcanos::texto_explicacion_arcanos);
}
// Op registers the method by name beside the fields, so it can be reached through the registry as
// well as by a C++ call.
void TextoEscenaOpciones::Registrar() {
  engine::Registry::Define<TextoEscenaOpciones>("TextoEscenaOpciones")
      .Field("texto_boton_es", &TextoEscenaOpciones::texto_boton_es)
      .Field("texto_boton_en", &TextoEscenaOpciones::texto_boton_en)
      .Field("texto_boton_fr", &TextoEscenaOpciones::texto_boton_fr)
      .Op("EstablecerTexto", &TextoEscenaOpciones::EstablecerTexto);
}
