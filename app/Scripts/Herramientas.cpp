#include "Scripts/Herramientas.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Preparation.h"

namespace {
// Holds the guard for a waiting request; gives it back if the request dies before asking for its load.
struct GuardaCarga {
  bool liberada = false;
  GuardaCarga() = default;
  GuardaCarga(const GuardaCarga&) = delete;
  GuardaCarga& operator=(const GuardaCarga&) = delete;
  ~GuardaCarga() {
    if (!liberada) Herramientas::cargando_escena = false;
  }
};
}  // namespace

engine::Sequence Herramientas::CargarEscena(std::string escena, float retardo) {
  if (cargando_escena) co_return;
  cargando_escena = true;
  GuardaCarga guarda;
  // The wait is the time to get the next screen's pictures ready, so its first frame only draws.
  engine::Preparation::PrepareScene(escena);
  co_await engine::WaitSeconds(retardo);
  engine::Scenes::Load(escena);
  cargando_escena = false;
  guarda.liberada = true;
}

void Herramientas::ActivarSonido(engine::SoundSource* sonido) {
  if (sonido) sonido->PlayOneShot(1.0f);
}

Herramientas::Color Herramientas::ModificarAlphaGUI(Color color_gui, float alpha) {
  color_aux = color_gui;
  color_aux.a = alpha;
  return color_aux;
}

engine::SoundSource* Herramientas::BuscarSonidoBoton() {
  engine::SceneObject* o = engine::Scenes::Find("SonidoBoton");
  return o ? o->Get<engine::SoundSource>() : nullptr;
}

float Herramientas::DuracionClip(const engine::SoundSource* sonido) {
  return sonido && sonido->GetClip() ? sonido->GetClip()->length : 0.0f;
}
