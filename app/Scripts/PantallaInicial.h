#pragma once
// The screen the start-up screen hands over to: the main menu, unless the run was asked to open
// another one directly (--open, or a web app shortcut's address): the card of the day or the
// journal. Back from there leads to the main menu as usual.
#include "engine/core/Options.h"

#include <string>

class PantallaInicial {
 public:
  static engine::OptionSpec Opcion();
  // The scene to load after the start-up screen.
  static std::string Escena();
};
