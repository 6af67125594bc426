#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Comodidad/PistaTirada.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Tiradas.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Preparation.h"

#include <algorithm>

void LogicaEscenaTiradaCartas::OnStart() {
  numero_cartas_baraja = DatosGenerales::tipo_baraja == TipoBaraja::baraja_22_cartas ? 22 : 78;
  const std::size_t disposicion = Tiradas::Actual().disposicion;
  const std::vector<engine::SceneObject*>* objetivos = &Huecos(disposicion);
  array_objetivos.assign(objetivos->size(), nullptr);
  for (std::size_t i = 0; i < objetivos->size(); ++i) {
    engine::SceneObject* hueco = (*objetivos)[i];
    if (!hueco) continue;
    array_objetivos[i] = hueco->Get<engine::LayoutRect>();
    if (auto* imagen = hueco->Get<engine::Image>()) imagen->SetEnabled(false);
  }
  for (std::size_t i = 0; i < tiradas.size(); ++i)
    if (tiradas[i]) tiradas[i]->SetActive(i == disposicion);
  // The spread's cards are drawn now, in position order, so that where faces arrive over a network
  // each is asked for while the person is still tapping and is there when its card lands; each face
  // is also prepared at its slot's size, so the frame a card turns in only draws.
  cartas_previstas.clear();
  CartasInvertidas::actuales.fill(false);
  // Cards picked from one's own deck are the spread's, dealt by themselves; nothing is drawn.
  if (auto propias = CartasPropias::Tomar(CartasInvertidas::actuales)) {
    cartas_previstas = std::move(*propias);
    numero_cartas_baraja = DatosGenerales::tipo_baraja == TipoBaraja::baraja_22_cartas ? 22 : 78;
    for (std::int32_t c : cartas_previstas)
      if (CartasTarot::baraja && c < static_cast<std::int32_t>(CartasTarot::baraja->size()))
        if (const engine::Picture& cara = (*CartasTarot::baraja)[static_cast<std::size_t>(c)].GetSprite())
          engine::OnDemandFiles::Want(cara->path);
    StartSequence(RepartirPropias());
    return;
  }
  for (std::int32_t k = 0; k < DatosGenerales::GetNumeroCartasTirada(); ++k) {
    std::int32_t a = engine::Random::Range(0, numero_cartas_baraja);
    while (std::find(cartas_previstas.begin(), cartas_previstas.end(), a) != cartas_previstas.end())
      a = engine::Random::Range(0, numero_cartas_baraja);
    cartas_previstas.push_back(a);
    CartasInvertidas::actuales[static_cast<std::size_t>(k)] = CartasInvertidas::Sortear();
    if (CartasTarot::baraja && a < static_cast<std::int32_t>(CartasTarot::baraja->size()))
      if (const engine::Picture& cara = (*CartasTarot::baraja)[static_cast<std::size_t>(a)].GetSprite()) {
        engine::OnDemandFiles::Want(cara->path);
        const auto posicion = static_cast<std::size_t>(k);
        if (posicion < array_objetivos.size() && array_objetivos[posicion])
          engine::Preparation::PreparePicture(cara, array_objetivos[posicion]->WorldRect());
      }
  }
}

const std::vector<engine::SceneObject*>& LogicaEscenaTiradaCartas::Huecos(std::size_t disposicion) const {
  const std::vector<engine::SceneObject*>* conjuntos[] = {&array_objetivos_2_cartas, &array_objetivos_3_cartas,
                                                          &array_objetivos_7_cartas, &array_objetivos_10_cartas};
  return *conjuntos[std::min(disposicion, std::size(conjuntos) - 1)];
}

void LogicaEscenaTiradaCartas::BotonCarta() {
  // Cards picked from one's own deck are being dealt: taps wait.
  if (tirada_completada || repartiendo_propias) return;
  Repartir(engine::Input::CurrentSelected());
}

engine::Sequence LogicaEscenaTiradaCartas::RepartirPropias() {
  repartiendo_propias = true;
  // After the first frame, once every component of the screen has started (the question among them).
  co_await engine::NextFrame();
  std::vector<engine::SceneObject*> boca_abajo;
  engine::Scenes::ForEachObject([&](engine::SceneObject& o) {
    if (auto* e = o.Get<EfectoCarta>(); e && !e->Enabled() && o.ActiveInHierarchy()) boca_abajo.push_back(&o);
  });
  for (engine::SceneObject* carta : boca_abajo) {
    if (tirada_completada) break;
    Repartir(carta);
    for (PistaTirada* pista : engine::Scenes::FindAll<PistaTirada>()) pista->Mostrar();
    co_await engine::WaitSeconds(0.15f);
  }
  repartiendo_propias = false;
}

void LogicaEscenaTiradaCartas::Repartir(engine::SceneObject* pulsada) {
  if (tirada_completada) return;
  EfectoCarta* efecto = pulsada ? pulsada->Get<EfectoCarta>() : nullptr;
  engine::Image* imagen = pulsada ? pulsada->Get<engine::Image>() : nullptr;
  // A layout with fewer slots than the spread's count would index past its end.
  const auto posicion = static_cast<std::size_t>(contador_cartas_seleccionadas);
  if (!efecto || posicion >= array_objetivos.size() || !array_objetivos[posicion]) return;
  // A card in flight or landed was drawn already, whatever pressed it again (a second Return, the
  // read-aloud page's button, a script): its flight, once started, never stops.
  if (efecto->Enabled()) return;
  if (imagen) imagen->SetCatchesTaps(false);
  if (contador_cartas_seleccionadas == 0) {  // asked, or begun by hand, before the first card only
    PreguntaTirada::Cerrar();
    CartasPropias::CerrarBoton();
  }
  engine::Vec3 destino = array_objetivos[posicion]->LocalPosition();
  efecto->SetPosicionObjetivo({destino.x, destino.y});
  const engine::Image* hueco = array_objetivos[posicion]->Object().Get<engine::Image>();
  // A reversed card lands upside down: half a turn more than its slot lies.
  const int giro = (hueco ? hueco->QuarterTurns() : 0) +
                   (posicion < CartasInvertidas::actuales.size() && CartasInvertidas::actuales[posicion] ? 2 : 0);
  efecto->SetFormaObjetivo(array_objetivos[posicion]->SizeDelta(), giro);
  efecto->SetIndiceCarta(SeleccionarCarta(numero_cartas_baraja));
  efecto->SetEnabled(true);
  ++contador_cartas_seleccionadas;
  if (contador_cartas_seleccionadas >= DatosGenerales::GetNumeroCartasTirada()) {
    tirada_completada = true;
    if (script_interpretacion_tirada) script_interpretacion_tirada->EstablecerInterpretacion();
    // Kept at the moment it is composed, so leaving before the panel shows loses nothing.
    DiarioLecturas::GuardarTiradaActual();
    StartSequence(ActivarPanelInperpretacion());
  }
}

std::int32_t LogicaEscenaTiradaCartas::SeleccionarCarta(std::int32_t numero_cartas) {
  const auto posicion = static_cast<std::size_t>(contador_cartas_seleccionadas);
  // The card drawn for this position at the start, unless it does not fit this deck.
  std::int32_t a = posicion < cartas_previstas.size() && cartas_previstas[posicion] < numero_cartas
                       ? cartas_previstas[posicion]
                       : engine::Random::Range(0, numero_cartas);
  // The indexes prepared in OnStart differ from one another, so a clash needs an earlier or
  // present fallback draw. If position 0 fell back to a random 5 and position 1 was prepared as 5,
  // position 1 draws anew.
  while (std::find(cartas_seleccionadas.begin(), cartas_seleccionadas.end(), a) != cartas_seleccionadas.end())
    a = engine::Random::Range(0, numero_cartas);
  cartas_seleccionadas.push_back(a);
  // The place in the array is the position in the spread: if the second card is 14, element 1
  // becomes 14.
  DatosGenerales::array_indices_tirada[static_cast<std::size_t>(contador_cartas_seleccionadas)] = a;
  return a;
}

engine::Sequence LogicaEscenaTiradaCartas::ActivarPanelInperpretacion() {
  // This suspends the sequence without blocking, so the screen goes on running while the last card
  // is on its way.
  co_await engine::WaitSeconds(2.0f);
  if (panel_baraja) panel_baraja->SetActive(false);
  if (panel_interpretacion) panel_interpretacion->SetActive(true);
}

void LogicaEscenaTiradaCartas::Registrar() {
  engine::Registry::Define<LogicaEscenaTiradaCartas>("LogicaEscenaTiradaCartas")
      .Field("panel_baraja", &LogicaEscenaTiradaCartas::panel_baraja)
      .Field("panel_interpretacion", &LogicaEscenaTiradaCartas::panel_interpretacion)
      .Field("tiradas", &LogicaEscenaTiradaCartas::tiradas)
      .Field("array_objetivos_2_cartas", &LogicaEscenaTiradaCartas::array_objetivos_2_cartas)
      .Field("array_objetivos_3_cartas", &LogicaEscenaTiradaCartas::array_objetivos_3_cartas)
      .Field("array_objetivos_7_cartas", &LogicaEscenaTiradaCartas::array_objetivos_7_cartas)
      .Field("array_objetivos_10_cartas", &LogicaEscenaTiradaCartas::array_objetivos_10_cartas)
      .Field("script_interpretacion_tirada", &LogicaEscenaTiradaCartas::script_interpretacion_tirada)
      .Op("BotonCarta", &LogicaEscenaTiradaCartas::BotonCarta);
}
