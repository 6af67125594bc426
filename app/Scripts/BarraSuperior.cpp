#include "Scripts/BarraSuperior.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"

void BarraSuperior::OnCreate() {
  sonido_boton = Herramientas::BuscarSonidoBoton();
  escena = engine::Scenes::Active();
  EstablecerTituloEscena();
}

void BarraSuperior::EstablecerTituloEscena() {
  if (!titulo) return;
  const std::string nombre = escena ? escena->Name() : std::string();
  if (nombre == "EscenaTiradaCartas") {
    const bool relacion = DatosGenerales::tipo_tirada != TipoTirada::tirada_normal;
    const auto n = DatosGenerales::numero_cartas_tirada;
    if (!relacion) {
      if (n == NumeroCartasTirada::dos) titulo->SetText(TextoAplicacion::texto_boton_tirada_2_cartas);
      else if (n == NumeroCartasTirada::tres) titulo->SetText(TextoAplicacion::texto_boton_tirada_3_cartas);
      else titulo->SetText(TextoAplicacion::texto_boton_tirada_7_cartas);
    } else {
      if (n == NumeroCartasTirada::tres) titulo->SetText(TextoAplicacion::texto_boton_tirada_3_cartas_relacion);
      else titulo->SetText(TextoAplicacion::texto_boton_tirada_7_cartas_relacion);
    }
  } else if (nombre == "EscenaExplicacionArcanos") {
    titulo->SetText(TextoAplicacion::texto_boton_informacion_arcanos);
  } else {
    titulo->Object().SetActive(false);
  }
}

void BarraSuperior::BotonAtras() {
  Herramientas::ActivarSonido(sonido_boton);
  const bool tirada = escena && escena->Name() == "EscenaTiradaCartas";
  StartSequence(Herramientas::CargarEscena(tirada ? "EscenaIntermediaIntersticial" : "MenuInicio",
                                           Herramientas::DuracionClip(sonido_boton)));
}

void BarraSuperior::Registrar() {
  engine::Registry::Define<BarraSuperior>("BarraSuperior")
      .Field("titulo", &BarraSuperior::titulo)
      .Op("BotonAtras", &BarraSuperior::BotonAtras);
}
