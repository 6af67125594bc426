#pragma once
// The toolbox: the guarded, delayed scene loader, the button-sound player and a colour helper.
//
// A load request (CargarEscena) does nothing until started on a component. When started:
//  1. at once, inside the starting call: if the guard is taken the request ends there (dropped, not
//     queued); otherwise it takes the guard and waits `retardo` seconds of game time;
//  2. on the first frame after the wait (the next frame at the earliest, even for 0 s) it asks for
//     the scene, releases the guard, and ends.
// A request abandoned while waiting (its component destroyed) releases the guard, so later taps
// are not dropped for good.
#include "engine/core/Sequence.h"

#include <string>

namespace engine {
class SoundSource;
}

// An RGBA colour of four floats.
struct ColorGui {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const ColorGui&, const ColorGui&) = default;
};

class Herramientas {
 public:
  using Color = ColorGui;
  static inline Color color_aux{};
  static inline bool cargando_escena = false;

  static engine::Sequence CargarEscena(std::string escena, float retardo);
  static void ActivarSonido(engine::SoundSource* sonido);
  static Color ModificarAlphaGUI(Color color_gui, float alpha);

  // The sound source of the scene object "SonidoBoton", or nullptr.
  static engine::SoundSource* BuscarSonidoBoton();
  // Length in seconds of the source's clip (0 without one).
  static float DuracionClip(const engine::SoundSource* sonido);
};
