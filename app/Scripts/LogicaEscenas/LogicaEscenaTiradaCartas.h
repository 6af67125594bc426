#pragma once
// The spread screen: shows the chosen layout, draws the spread's card indexes at the start (their
// faces asked for ahead) and sends the next one to the next slot for each tapped face-down card; after the last card it
// composes the interpretation and, two seconds later, swaps the deck panel for the interpretation panel.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class LayoutRect;
}
class InterpretacionTirada;

class LogicaEscenaTiradaCartas : public engine::Component {
 public:
  engine::SceneObject* panel_baraja = nullptr;
  engine::SceneObject* panel_interpretacion = nullptr;
  std::vector<engine::SceneObject*> tiradas;
  std::vector<engine::SceneObject*> array_objetivos_2_cartas;
  std::vector<engine::SceneObject*> array_objetivos_3_cartas;
  std::vector<engine::SceneObject*> array_objetivos_7_cartas;
  std::vector<engine::SceneObject*> array_objetivos_10_cartas;
  std::vector<engine::LayoutRect*> array_objetivos;
  InterpretacionTirada* script_interpretacion_tirada = nullptr;

  void BotonCarta();
  std::int32_t SeleccionarCarta(std::int32_t numero_cartas);
  engine::Sequence ActivarPanelInperpretacion();
  // The cards picked from one's own deck, dealt one after the other as if tapped.
  engine::Sequence RepartirPropias();
  static void Registrar();

  const std::vector<std::int32_t>& CartasSeleccionadas() const { return cartas_seleccionadas; }
  std::int32_t NumeroCartasBaraja() const { return numero_cartas_baraja; }
  bool TiradaCompletada() const { return tirada_completada; }

 protected:
  void OnCreate() override { cartas_seleccionadas.clear(); }
  // The slot set of a layout, in the order of `tiradas`.
  const std::vector<engine::SceneObject*>& Huecos(std::size_t disposicion) const;
  void OnStart() override;
  // Sends `carta` (a face-down card) with the next position's card to its slot.
  void Repartir(engine::SceneObject* carta);

 private:
  std::vector<std::int32_t> cartas_seleccionadas;
  std::vector<std::int32_t> cartas_previstas;  // drawn at the start, one per position
  std::int32_t numero_cartas_baraja = 22;
  std::int32_t contador_cartas_seleccionadas = 0;
  bool tirada_completada = false;
  bool repartiendo_propias = false;
};
