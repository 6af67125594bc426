#pragma once
// The start-up screen: fixes the interface language, then opens the main menu after 2 seconds.
#include "engine/core/Component.h"

class LogicaEscenaPresentacion : public engine::Component {
 public:
  // The language rule of every start: a saved 0, 1 or 2 is applied and kept; with nothing saved a
  // Spanish device starts in Spanish (nothing saved) and any other in English (1 saved); any other
  // saved value gives English and saves 1.
  static void AplicarIdiomaInicial();
  static void Registrar();

 protected:
  void OnStart() override;
};
