#pragma once
// The question asked before a spread: an optional line typed on the spread screen before its first
// card, at most 200 characters, shown above the interpretation, kept in the journal and shared with
// the reading. The first card closes it (the field goes and the question stays as asked).
#include "engine/core/Component.h"

#include <string>

namespace engine {
class TextField;
}

class PreguntaTirada : public engine::Component {
 public:
  static constexpr int kMaximo = 200;
  ~PreguntaTirada() override;
  engine::TextField* campo = nullptr;

  // The question of the reading under way (empty: none asked).
  static const std::string& Actual() { return actual; }
  static void Cerrar();
  // Whether the question can still be typed: on the spread screen, before its first card.
  static bool Abierta();
  // The block that goes above the interpretation: the question in its own colour, with any text
  // that the labels would take for colour markup shown as typed. Empty for no question.
  static std::string Bloque(const std::string& pregunta);
  // Back from Bloque's escaping, for plain text.
  static std::string SinEscape(std::string texto);
  static void Registrar();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline std::string actual;
  static inline PreguntaTirada* abierta = nullptr;
};
