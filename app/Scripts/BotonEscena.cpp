/*
 * Plays the button sound, then starts the load of the scene named in the scene data, passing the
 * clip's length as the delay.
 */
#include "Scripts/BotonEscena.h"

#include "Scripts/Herramientas.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"

void BotonEscena::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void BotonEscena::BotonAbrir() {
  Herramientas::ActivarSonido(sonido_boton);
  StartSequence(Herramientas::CargarEscena(escena, Herramientas::DuracionClip(sonido_boton)));
}

void BotonEscena::Registrar() {
  engine::Registry::Define<BotonEscena>("BotonEscena")
      .Custom("escena",
              [](BotonEscena& b, const engine::Json& v, engine::LoadContext& ctx) {
                // An unknown scene name is reported while loading, not when the button is pressed.
                if (!v.is_string() || !engine::Scenes::Exists(v.get<std::string>()))
                  ctx.Fail("expected the name of a scene");
                b.escena = v.get<std::string>();
              })
      .Op("BotonAbrir", &BotonEscena::BotonAbrir);
}
