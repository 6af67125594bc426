#pragma once
// The flight of a drawn card: dormant until the spread screen wakes it, then each frame a straight
// step of 500 layout units per second towards its slot; on arrival (closer than 0.2) it lands
// exactly on the slot and shows the drawn card's face. It never stops itself; once landed its step
// changes nothing, so it tells the loop that it needs no frames and the screen can sleep.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphics.h"

namespace engine {
class LayoutRect;
class Image;
}  // namespace engine

class EfectoCarta : public engine::Component {
 public:
  engine::SceneObject* panel_tirada = nullptr;
  engine::Image* imagen_carta = nullptr;

  void SetPosicionObjetivo(engine::Vec2 pos);
  void SetIndiceCarta(int i) { indice_carta = i; }
  // For a slot of another size or lying across: the card takes the slot's size along its way
  // (in proportion to the way gone) and lands turned as the slot is. Called after
  // SetPosicionObjetivo; a slot of the card's own size and upright changes nothing.
  void SetFormaObjetivo(engine::Vec2 tamano, int cuartos_de_vuelta);
  void AplicarEfectoCartaSeleccionada();
  static void Registrar();

  engine::Vec2 PosicionObjetivo() const { return posicion_objetivo; }
  int IndiceCarta() const { return indice_carta; }

 protected:
  void OnCreate() override;
  void OnFrame() override { AplicarEfectoCartaSeleccionada(); }
  bool NeedsFrame() const override;

 private:
  const engine::Picture* CaraCarta() const;
  float velocidad = 500.0f;
  engine::LayoutRect* rectangulo_carta = nullptr;
  engine::Vec2 posicion_objetivo{};
  bool cambia_forma = false;
  engine::Vec2 tamano_inicial{}, tamano_objetivo{};
  float distancia_inicial = 0;
  int giro_objetivo = 0;
  int indice_carta = 0;
};
