/*
 * Turns the index of the pressed button into a spread type and a number of cards, leaves both in
 * DatosGenerales and opens the screen that deals the cards.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaMenuTiradas.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "engine/core/Registry.h"

void LogicaEscenaMenuTiradas::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

// Each case sets both values, so nothing of an earlier choice is left over: after 4 (relationship,
// seven cards), a press of 0 puts back the normal type as well as two cards.
void LogicaEscenaMenuTiradas::BotonTirada(int indice_tirada) {
  switch (indice_tirada) {
    case 0:
      DatosGenerales::tipo_tirada = TipoTirada::tirada_normal;
      DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::dos;
      break;
    case 1:
      DatosGenerales::tipo_tirada = TipoTirada::tirada_normal;
      DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::tres;
      break;
    case 2:
      DatosGenerales::tipo_tirada = TipoTirada::tirada_normal;
      DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::siete;
      break;
    case 3:
      DatosGenerales::tipo_tirada = TipoTirada::tirada_relacion;
      DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::tres;
      break;
    case 4:
      DatosGenerales::tipo_tirada = TipoTirada::tirada_relacion;
      DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::siete;
      break;
    default:
      break;
  }
  Herramientas::ActivarSonido(sonido_boton);
  // The choice has to be stored by now, because the spread screen reads it in its OnStart.
  StartSequence(Herramientas::CargarEscena("EscenaTiradaCartas", Herramientas::DuracionClip(sonido_boton)));
}

void LogicaEscenaMenuTiradas::Registrar() {
  engine::Registry::Define<LogicaEscenaMenuTiradas>("LogicaEscenaMenuTiradas")
      .Op("BotonTirada", &LogicaEscenaMenuTiradas::BotonTirada);
}
