#pragma once
// The options screen's rows below the languages: reduced motion, larger text and, where the
// consent rules apply, advert privacy (the consent form again, to change or withdraw the answer).
// Each switch shows its state by its mark and is saved at once.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class SoundSource;
}  // namespace engine

class OpcionesComodidad : public engine::Component {
 public:
  engine::SceneObject* marca_reducir_movimiento = nullptr;
  engine::SceneObject* marca_texto_grande = nullptr;
  engine::SceneObject* fila_privacidad = nullptr;

  void BotonReducirMovimiento();
  void BotonTextoGrande();
  void BotonPrivacidadAnuncios();
  static void Registrar();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MostrarMarcas();
  engine::SoundSource* sonido_boton = nullptr;
};
