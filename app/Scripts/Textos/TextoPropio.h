#pragma once
// Puts one of the app's own interface texts (TextosPropios) into the label of its object, in the
// language current when the object is first shown.
#include "engine/core/Component.h"

#include <string>

class TextoPropio : public engine::Component {
public:
  std::string clave;
  static void Registrar();

protected:
  void OnCreate() override;
};
