#pragma once
// The options screen: three language buttons with selection borders (0 Spanish, 1 English,
// 2 French). A press switches the cards and the interface, saves the choice and relabels the screen.
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class SoundSource;
class Image;
}  // namespace engine
class TextoEscenaOpciones;

class LogicaEscenaOpciones : public engine::Component {
 public:
  TextoEscenaOpciones* script_texto_escena_opciones = nullptr;
  std::vector<engine::Image*> array_bordes_seleccion_idiomas;

  // A value outside 0 to 2 changes nothing.
  void BotonIdioma(int indice_idioma);
  static void Registrar();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MostrarBorde(std::size_t i, bool visible);
  engine::SoundSource* sonido_boton = nullptr;
};
