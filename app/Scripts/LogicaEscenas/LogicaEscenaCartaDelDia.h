#pragma once
// The card of the day, large, with its name, its day and its general text. Opened from the main
// menu it shows today's card; opened from the journal, the card of that entry, and the top bar's
// back returns to the journal.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class BarraSuperior;

class LogicaEscenaCartaDelDia : public engine::Component {
 public:
  engine::Image* cara = nullptr;
  engine::Label* nombre = nullptr;
  engine::Label* fecha = nullptr;
  engine::Label* texto = nullptr;
  BarraSuperior* barra = nullptr;
  static void Registrar();

  int Carta() const { return carta; }

 protected:
  // The text is in place before the content panel measures it in the first frame.
  void OnCreate() override;
  // The face of the card OnCreate will choose, on the copy prepared while the move waits.
  bool OnPrepareAhead() override;

 private:
  int carta = -1;
};
