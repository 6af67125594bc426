#pragma once
// The gallery while it picks the cards of a reading from one's own deck (CartasPropias): a bar at
// its foot says which position is picked next and, with reversed cards on, offers how the card
// lies; a tap on a card takes it for that position instead of showing it large. After the last
// card the spread screen deals them. The top bar's back leaves the picking for the spread screen.
// Without a picking under way the bar stays hidden and the gallery is as ever.
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {
class Label;
class LayoutRect;
class SoundSource;
}  // namespace engine
class BarraSuperior;

class EleccionCartasPropias : public engine::Component {
 public:
  engine::SceneObject* barra = nullptr;
  engine::Label* indicacion = nullptr;
  engine::SceneObject* boton_invertida = nullptr;
  engine::Label* texto_invertida = nullptr;
  // The grid's content, made longer by the bar so that its last row can scroll clear of it.
  engine::LayoutRect* contenido = nullptr;
  float alto_barra = 0;
  BarraSuperior* barra_superior = nullptr;

  // From the gallery's tap on card `indice`: true when the picking took the tap.
  static bool TocarCarta(std::int32_t indice);
  void BotonInvertida();
  static void Registrar();
  ~EleccionCartasPropias() override;

 protected:
  void OnCreate() override;

 private:
  void Mostrar(bool repetida);
  bool Elegir(std::int32_t indice);
  engine::SoundSource* sonido_boton = nullptr;
  static inline EleccionCartasPropias* activa = nullptr;
};
