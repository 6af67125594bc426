#pragma once
// Shows one of the app's own texts (TextosPropios) in the label of its object, in the current
// language: when its screen starts and again after any button press that changed the language.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

class TextoPropio : public engine::Component {
 public:
  std::string clave;
  static void Registrar();

 protected:
  void OnEnable() override;
  void OnStart() override { Mostrar(); }

 private:
  void Mostrar();
  std::int32_t idioma_mostrado = -1;
};
