/*
 * Keeps the selection borders, the interface language and the saved choice in step. OnStart shows
 * the state that is saved; BotonIdioma changes it and also switches the card texts.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaOpciones.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/Idiomas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosEscenas.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

void LogicaEscenaOpciones::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

// Does nothing for a language that has no border in the scene, so the loops can run over all
// languages.
void LogicaEscenaOpciones::MostrarBorde(std::size_t i, bool visible) {
  if (i < array_bordes_seleccion_idiomas.size() && array_bordes_seleccion_idiomas[i])
    array_bordes_seleccion_idiomas[i]->Object().SetActive(visible);
}

void LogicaEscenaOpciones::OnStart() {
  const std::int32_t guardado = DatosGenerales::GetIdiomaSeleccionadoGuardado();
  // The saved number goes through the language table, and the border and the interface both use
  // the result, so they agree whatever was saved.
  const std::int32_t aplicado = Idiomas::De(guardado).indice;
  for (std::size_t i = 0; i < Idiomas::kCantidad; ++i) MostrarBorde(i, static_cast<std::int32_t>(i) == aplicado);
  TextoAplicacion::EstablecerIdioma(aplicado);
}

void LogicaEscenaOpciones::BotonIdioma(int indice_idioma) {
  if (indice_idioma < 0 || static_cast<std::size_t>(indice_idioma) >= Idiomas::kCantidad) return;
  Herramientas::ActivarSonido(sonido_boton);
  CartasTarot::EstablecerTextosCartas(indice_idioma);
  // All borders go off before one goes on, so the previous language need not be known.
  for (std::size_t i = 0; i < Idiomas::kCantidad; ++i) MostrarBorde(i, false);
  MostrarBorde(static_cast<std::size_t>(indice_idioma), true);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(indice_idioma);
  TextoAplicacion::EstablecerIdioma(indice_idioma);
  // Last, as the labels are to be written in the language just set.
  if (script_texto_escena_opciones) script_texto_escena_opciones->EstablecerTexto();
}

void LogicaEscenaOpciones::Registrar() {
  engine::Registry::Define<LogicaEscenaOpciones>("LogicaEscenaOpciones")
      .Field("script_texto_escena_opciones", &LogicaEscenaOpciones::script_texto_escena_opciones)
      .Field("array_bordes_seleccion_idiomas", &LogicaEscenaOpciones::array_bordes_seleccion_idiomas)
      .Op("BotonIdioma", &LogicaEscenaOpciones::BotonIdioma);
}
