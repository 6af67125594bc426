#pragma once
// The About screen: the version, the licence, the fonts' credits and licences, where the settings
// and the journal are kept, and the keys. Opened from the options screen, or by the help key (F1)
// from any screen but the start-up and pause screens; its back button returns where it came from.
#include "engine/core/Component.h"

#include <filesystem>
#include <string>

namespace engine {
class Label;
}

class LogicaEscenaAcercaDe : public engine::Component {
 public:
  static constexpr const char* kEscena = "EscenaAcercaDe";
  engine::Label* texto = nullptr;

  // The settings folder, as the host found it at start.
  static inline std::filesystem::path carpeta_ajustes;
  // The help key's answer: opens this screen, remembering the one to return to.
  static void PedirAyuda();
  // The screen's text in the current language.
  static std::string Componer();
  static void Registrar();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline std::string volver_a;
};
