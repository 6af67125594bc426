#pragma once
// The card gallery: the 78 faces in a scrolling grid in card index order (the Major Arcana, then
// each suit). A tap shows the face large with its name and both of its texts in the current
// language, over the grid; a tap on the veil or the back key closes it.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
class ScrollView;
class SoundSource;
}  // namespace engine
class PanelContenido;
class PanelEmergente;

class LogicaEscenaGaleria : public engine::Component {
 public:
  PanelEmergente* detalle = nullptr;
  engine::Image* cara = nullptr;
  engine::Label* nombre = nullptr;
  engine::Label* texto = nullptr;
  PanelContenido* contenido_texto = nullptr;
  engine::ScrollView* vista_texto = nullptr;

  void BotonCarta(int indice);
  static void Registrar();

 protected:
  void OnCreate() override;

 private:
  engine::SoundSource* sonido_boton = nullptr;
};
