#pragma once
// A closer look at one card of a spread: its face large with its name, over the screen. Any tap
// or the back key closes it (the layer's veil takes every tap).
#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
class SoundSource;
}  // namespace engine
class PanelEmergente;

class VistaCercanaCarta : public engine::Component {
 public:
  PanelEmergente* panel = nullptr;
  engine::Image* cara = nullptr;
  engine::Label* nombre = nullptr;

  // `indice` is a card index; on the spread screen a card of the reading under way shows as it lies.
  void Mostrar(int indice);
  // A reversed card shows upside down and its name says so.
  void MostrarOrientada(int indice, bool invertida);
  static void Registrar();

 protected:
  void OnCreate() override;

 private:
  engine::SoundSource* sonido_boton = nullptr;
};

// On the spread screen, inside the interpretation panel, so that it starts when the panel shows:
// from then on each drawn card takes taps again and opens the closer look at its card. (Until
// then a drawn card ignores taps, as the spread screen wants.)
class CartasTocables : public engine::Component {
 public:
  VistaCercanaCarta* vista_cercana = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};
