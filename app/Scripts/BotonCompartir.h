#pragma once
// The share button of a reading (the spread screen once its interpretation shows, and a reading
// reopened from the journal): saves the picture, copies the text, and says where the picture went.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class SoundSource;
}  // namespace engine
class LogicaEscenaLecturaGuardada;
class PanelEmergente;

class BotonCompartir : public engine::Component {
 public:
  // The reopened reading; none on the spread screen, which shares the reading state's reading.
  LogicaEscenaLecturaGuardada* lectura_guardada = nullptr;
  // Where each layout shows the card of each position (slots or faces), in position order.
  std::vector<engine::SceneObject*> lugares_2_cartas;
  std::vector<engine::SceneObject*> lugares_3_cartas;
  std::vector<engine::SceneObject*> lugares_7_cartas;
  std::vector<engine::SceneObject*> lugares_10_cartas;
  PanelEmergente* aviso = nullptr;
  engine::Label* texto_aviso = nullptr;

  ~BotonCompartir() override;
  void BotonCompartirLectura();
  static void Registrar();

 protected:
  void OnCreate() override;

 private:
  void Avisar(const std::string& mensaje);
  engine::SoundSource* sonido_boton = nullptr;
  static inline BotonCompartir* activo = nullptr;  // the last one pressed, while it lives
};

// Shows its objects when its own object starts: inside the interpretation panel, the share button
// appears with the interpretation.
class ActivarAlEmpezar : public engine::Component {
 public:
  std::vector<engine::SceneObject*> objetos;
  static void Registrar();

 protected:
  void OnStart() override;
};
