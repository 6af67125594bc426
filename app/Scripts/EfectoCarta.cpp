/*
 * Moves a card to its slot frame by frame, changing its size on the way and its picture on
 * landing. The component disables itself on creation; the target, the card index and, if needed,
 * the shape are set before the flight. Each frame works from the card's present local position, so
 * the flight keeps no clock of its own. NeedsFrame compares the card with its target state to tell
 * whether another frame would change something.
 */
#include "Scripts/EfectoCarta.h"

#include "Scripts/CartasTarot.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

void EfectoCarta::OnCreate() {
  rectangulo_carta = GetComponent<engine::LayoutRect>();
  SetEnabled(false);
}

void EfectoCarta::SetPosicionObjetivo(engine::Vec2 pos) {
  posicion_objetivo = pos;
  // The card is moved under the panel without shifting on screen, so that its local position and
  // the target are measured in the same space.
  if (rectangulo_carta) rectangulo_carta->SetParentKeepWorld(panel_tirada);
}

void EfectoCarta::SetFormaObjetivo(engine::Vec2 tamano, int cuartos_de_vuelta) {
  if (!rectangulo_carta) return;
  tamano_inicial = rectangulo_carta->SizeDelta();
  tamano_objetivo = tamano;
  giro_objetivo = cuartos_de_vuelta;
  const engine::Vec3 p = rectangulo_carta->LocalPosition();
  // The starting distance is the measure for the size change. It depends on the target and on the
  // new parent, which is why SetPosicionObjetivo has to come first.
  distancia_inicial = std::hypot(posicion_objetivo.x - p.x, posicion_objetivo.y - p.y);
  cambia_forma = tamano.x != tamano_inicial.x || tamano.y != tamano_inicial.y || cuartos_de_vuelta != 0;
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
  // A step that would reach or pass the target ends on it, so the card never overshoots. An
  // infinite step always takes this branch, which also keeps infinity out of the division below.
  if (d2 == 0 || (paso >= 0 && d2 <= paso * paso)) {
    nx = tx;
    ny = ty;
  } else {
    const float d = std::sqrt(d2);
    // The step is shared out along the direction to the target. For dx 30, dy 40 and a step of 10,
    // the distance is 50 and the card moves by 6 and 8.
    nx = p.x + paso * dx / d;
    ny = p.y + paso * dy / d;
  }
  rectangulo_carta->SetLocalPosition({nx, ny, 0});
  engine::Vec3 q = rectangulo_carta->LocalPosition();
  const float distancia = std::sqrt((q.x - tx) * (q.x - tx) + (q.y - ty) * (q.y - ty) + q.z * q.z);
  if (cambia_forma) {
    // This is the share of the way already gone. With 400 units at the start and 100 left it is
    // 0.75, so a width going from 100 to 60 is now 70. A card that starts on its slot counts as
    // arrived, which avoids dividing by zero.
    const float hecho = distancia_inicial > 0 ? std::clamp(1.0f - distancia / distancia_inicial, 0.0f, 1.0f) : 1.0f;
    rectangulo_carta->SetSizeDelta({tamano_inicial.x + (tamano_objetivo.x - tamano_inicial.x) * hecho,
                                    tamano_inicial.y + (tamano_objetivo.y - tamano_inicial.y) * hecho});
  }
  // Landing sets the exact target values. NeedsFrame compares with exact equality, so a tiny
  // remainder in position or size would keep asking for frames.
  if (distancia < 0.2f) {
    rectangulo_carta->SetLocalPosition({tx, ty, 0});
    if (cambia_forma) {
      rectangulo_carta->SetSizeDelta(tamano_objetivo);
      if (imagen_carta) imagen_carta->SetQuarterTurns(giro_objetivo);
    }
    if (const engine::Picture* cara = CaraCarta(); imagen_carta && cara) imagen_carta->SetPicture(*cara);
  }
}

const engine::Picture* EfectoCarta::CaraCarta() const {
  auto& baraja = CartasTarot::baraja;
  // Without a deck, or with an index outside it, there is no face: the card still lands but keeps
  // the picture it has.
  if (!baraja || indice_carta < 0 || indice_carta >= static_cast<int>(baraja->size())) return nullptr;
  return &(*baraja)[static_cast<std::size_t>(indice_carta)].GetSprite();
}

bool EfectoCarta::NeedsFrame() const {
  if (!rectangulo_carta) return false;
  const engine::Vec3 p = rectangulo_carta->LocalPosition();
  if (p.x != posicion_objetivo.x || p.y != posicion_objetivo.y || p.z != 0) return true;
  if (cambia_forma &&
      (rectangulo_carta->SizeDelta().x != tamano_objetivo.x || rectangulo_carta->SizeDelta().y != tamano_objetivo.y))
    return true;
  const engine::Picture* cara = CaraCarta();
  // A card already on its slot still needs a frame while it shows another picture than its face.
  return imagen_carta && cara && imagen_carta->GetPicture() != *cara;
}

void EfectoCarta::Registrar() {
  engine::Registry::Define<EfectoCarta>("EfectoCarta")
      .Field("panel_tirada", &EfectoCarta::panel_tirada)
      .Field("imagen_carta", &EfectoCarta::imagen_carta);
}
