#pragma once
// Reads at start only the card texts of the saved card language: the catalogue components of the
// start-up screen sit on inactive objects, and this one, starting after the start-up logic has
// fixed the language, switches on the object of that language, so its component is created then
// and writes its texts. Languages chosen later are read by the options screen, which carries all
// three catalogues.
#include "engine/core/Component.h"

class SelectorTextosCartas : public engine::Component {
 public:
  engine::SceneObject* textos_es = nullptr;
  engine::SceneObject* textos_en = nullptr;
  engine::SceneObject* textos_fr = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};
