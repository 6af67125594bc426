#pragma once
// Sizes the scrolling content to its label once, when its object first becomes active: height =
// the label's preferred height + |the label's vertical offset|; the width term is kept.
#include "engine/core/Component.h"

namespace engine {
class LayoutRect;
class Label;
}  // namespace engine

class PanelContenido : public engine::Component {
 public:
  engine::LayoutRect* contentRect = nullptr;
  engine::Label* texto = nullptr;

  void AjustarPanelContenido();
  static void Registrar();

 protected:
  void OnStart() override { AjustarPanelContenido(); }
};
