#pragma once
// The French card catalogue: the 78 names (fixed) and, once a component of this class has been
// created, the 78 general and 78 relationship texts read from content/cartas_fr.txt.
#include "engine/core/Component.h"

#include <array>
#include <string>

class TextoCartasFR : public engine::Component {
 public:
  static const std::array<std::string, 78> NombresCartas;
  static inline std::array<std::string, 78> TextosCartas{};
  static inline std::array<std::string, 78> TextosCartasRelacion{};
  static constexpr const char* kArchivo = "content/cartas_fr.txt";
  static void Registrar();

 protected:
  void OnCreate() override;
};
