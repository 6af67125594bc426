#pragma once
// The line under the spread screen's top bar that says how many cards are still to be chosen:
// "Choose 7 cards" before the first, then "6 left"... and nothing once the spread is complete.
// It refreshes after button presses, so a still screen costs no frames.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

class LogicaEscenaTiradaCartas;

class PistaTirada : public engine::Component {
 public:
  LogicaEscenaTiradaCartas* logica = nullptr;

  // The hint for `elegidas` of `total` cards chosen, in `idioma`.
  static std::string Texto(std::int32_t total, std::int32_t elegidas, std::int32_t idioma);
  static void Registrar();
  // Says it again now (cards dealt without a press: a reading from one's own deck).
  void Mostrar();

 protected:
  void OnEnable() override;
  void OnStart() override { Mostrar(); }
};
