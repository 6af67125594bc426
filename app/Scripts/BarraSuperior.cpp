/*
 * Sets the title of a screen's top bar and handles its back button. Creation looks up the button
 * sound and the active scene, then picks the title from the scene's name or from a key given in
 * the scene data. Going back plays the sound and starts a scene load that is told how long the
 * clip lasts.
 */
#include "Scripts/BarraSuperior.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"

void BarraSuperior::OnCreate() {
  sonido_boton = Herramientas::BuscarSonidoBoton();
  // Has to come before the title is set, which depends on this scene's name.
  escena = engine::Scenes::Active();
  EstablecerTituloEscena();
}

void BarraSuperior::EstablecerTituloEscena() {
  if (!titulo) return;
  const std::string nombre = escena ? escena->Name() : std::string();
  if (nombre == "EscenaTiradaCartas") {
    // Reads the spread chosen in DatosGenerales, so that choice must be made before this screen is
    // created.
    titulo->SetText(TituloDeTirada(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada));
  } else if (nombre == "EscenaExplicacionArcanos") {
    titulo->SetText(TextoAplicacion::texto_boton_informacion_arcanos);
  } else if (!clave_titulo.empty()) {
    titulo->SetText(std::string(TextosPropios::Texto(clave_titulo)));
  } else {
    // With neither a known scene nor a key, the label's object is hidden, so no placeholder text
    // shows.
    titulo->Object().SetActive(false);
  }
}

std::string BarraSuperior::TituloDeTirada(NumeroCartasTirada n, TipoTirada tipo) {
  return Tiradas::De(n, tipo).nombre.Actual();
}

void BarraSuperior::BotonAtras() {
  Herramientas::ActivarSonido(sonido_boton);
  const bool tirada = escena && escena->Name() == "EscenaTiradaCartas";
  // The spread screen goes by way of the interstitial scene and ignores escena_atras.
  const std::string destino = tirada                 ? "EscenaIntermediaIntersticial"
                              : escena_atras.empty() ? "MenuInicio"
                                                     : escena_atras;
  StartSequence(Herramientas::CargarEscena(destino, Herramientas::DuracionClip(sonido_boton)));
}

void BarraSuperior::Registrar() {
  engine::Registry::Define<BarraSuperior>("BarraSuperior")
      .Field("titulo", &BarraSuperior::titulo)
      .Custom("clave_titulo",
              [](BarraSuperior& b, const engine::Json& v, engine::LoadContext& ctx) {
                // The type is tested first, so the key is looked up only when the value is a
                // string.
                if (!v.is_string() || !TextosPropios::Existe(v.get<std::string>()))
                  ctx.Fail("expected a key of TextosPropios");
                b.clave_titulo = v.get<std::string>();
              })
      .Custom("escena_atras",
              [](BarraSuperior& b, const engine::Json& v, engine::LoadContext& ctx) {
                if (!v.is_string() || !engine::Scenes::Exists(v.get<std::string>()))
                  ctx.Fail("expected the name of a scene");
                b.escena_atras = v.get<std::string>();
              })
      .Op("BotonAtras", &BarraSuperior::BotonAtras);
}
