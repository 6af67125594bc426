/*
 * Resets the global time scale and volume, then runs a sequence that prepares MenuInicio, waits
 * and loads it.
 */
#include "Scripts/Publicidad/EscenaIntermediaIntersticial.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Preparation.h"

void EscenaIntermediaIntersticial::OnStart() {
  // Comes before the sequence because the wait counts game time: at scale 0.5 two seconds would
  // last four.
  engine::Time::SetScale(1.0f);
  engine::Listener::SetVolume(1.0f);
  StartSequence(CargarEscena(2.0f));
}

engine::Sequence EscenaIntermediaIntersticial::CargarEscena(float t) {
  // The pause is the time to get the main menu's pictures ready again.
  engine::Preparation::PrepareScene("MenuInicio");
  co_await engine::WaitSeconds(t);
  engine::Scenes::Load("MenuInicio");
}

void EscenaIntermediaIntersticial::Registrar() {
  engine::Registry::Define<EscenaIntermediaIntersticial>("EscenaIntermediaIntersticial");
}
