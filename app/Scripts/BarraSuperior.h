#pragma once
// The top bar: the screen's title (set once, when the bar is created) and the back button.
#include "Scripts/DatosGenerales.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class SoundSource;
class Scene;
class Label;
}  // namespace engine

class BarraSuperior : public engine::Component {
 public:
  engine::SoundSource* sonido_boton = nullptr;
  engine::Scene* escena = nullptr;
  engine::Label* titulo = nullptr;
  // For the screens added beside the original ones: the title's key in TextosPropios, and the
  // screen the back button returns to (the main menu when empty).
  std::string clave_titulo;
  std::string escena_atras;

  void EstablecerTituloEscena();
  // The spread menu's name of a spread, in the current interface language.
  static std::string TituloDeTirada(NumeroCartasTirada numero, TipoTirada tipo);
  void BotonAtras();
  static void Registrar();

 protected:
  void OnCreate() override;
};
