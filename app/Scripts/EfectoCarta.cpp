#include "Scripts/EfectoCarta.h"

#include "Scripts/CartasTarot.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"

#include <cmath>
#include <limits>

void EfectoCarta::OnCreate() {
  rectangulo_carta = GetComponent<engine::LayoutRect>();
  SetEnabled(false);
}

void EfectoCarta::SetPosicionObjetivo(engine::Vec2 pos) {
  posicion_objetivo = pos;
  if (rectangulo_carta) rectangulo_carta->SetParentKeepWorld(panel_tirada);
}

void EfectoCarta::AplicarEfectoCartaSeleccionada() {
  if (!rectangulo_carta) return;
  engine::Vec3 p = rectangulo_carta->LocalPosition();
  // With reduced motion the whole way is one step: the card lands in the frame it is sent.
  const float paso =
      engine::Motion::Reduced() ? std::numeric_limits<float>::infinity() : velocidad * engine::Time::Delta();
  const float tx = posicion_objetivo.x, ty = posicion_objetivo.y;
  const float dx = tx - p.x, dy = ty - p.y;
  const float d2 = dx * dx + dy * dy;
  float nx, ny;
  if (d2 == 0 || (paso >= 0 && d2 <= paso * paso)) {
    nx = tx;
    ny = ty;
  } else {
    const float d = std::sqrt(d2);
    nx = p.x + paso * dx / d;
    ny = p.y + paso * dy / d;
  }
  rectangulo_carta->SetLocalPosition({nx, ny, 0});
  engine::Vec3 q = rectangulo_carta->LocalPosition();
  const float distancia = std::sqrt((q.x - tx) * (q.x - tx) + (q.y - ty) * (q.y - ty) + q.z * q.z);
  if (distancia < 0.2f) {
    rectangulo_carta->SetLocalPosition({tx, ty, 0});
    if (const engine::Picture* cara = CaraCarta(); imagen_carta && cara) imagen_carta->SetPicture(*cara);
  }
}

const engine::Picture* EfectoCarta::CaraCarta() const {
  auto& baraja = CartasTarot::baraja;
  if (!baraja || indice_carta < 0 || indice_carta >= static_cast<int>(baraja->size())) return nullptr;
  return &(*baraja)[static_cast<std::size_t>(indice_carta)].GetSprite();
}

bool EfectoCarta::NeedsFrame() const {
  if (!rectangulo_carta) return false;
  const engine::Vec3 p = rectangulo_carta->LocalPosition();
  if (p.x != posicion_objetivo.x || p.y != posicion_objetivo.y || p.z != 0) return true;
  const engine::Picture* cara = CaraCarta();
  return imagen_carta && cara && imagen_carta->GetPicture() != *cara;
}

void EfectoCarta::Registrar() {
  engine::Registry::Define<EfectoCarta>("EfectoCarta")
      .Field("panel_tirada", &EfectoCarta::panel_tirada)
      .Field("imagen_carta", &EfectoCarta::imagen_carta);
}
