/*
 * Rebuilds a kept reading from the entry whose id the journal screen left in
 * DiarioLecturas::entrada_abierta. OnPrepareAhead may lay out the faces early without using up
 * that id; OnCreate takes it, keeps the reading in `tirada` and sets faces and text. OnStart adds
 * the title, and BotonCara answers from the same `tirada`. With no usable entry `tirada` stays
 * empty and each of these steps is skipped.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaLecturaGuardada.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Tiradas.h"
#include "Scripts/VistaCercanaCarta.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

void LogicaEscenaLecturaGuardada::OnCreate() {
  auto entrada = DiarioLecturas::Diario().Get(DiarioLecturas::entrada_abierta);
  DiarioLecturas::entrada_abierta = 0;  // taken: the next screen that looks finds none
  tirada = entrada ? TiradaGuardada::Desde(*entrada) : std::nullopt;
  cuando = entrada ? entrada->when : 0;
  id = entrada ? entrada->id : 0;
  if (!tirada) return;
  PonerCaras(*tirada);
  // The question's block goes first, with the interpretation directly after it.
  if (texto_interpretacion)
    texto_interpretacion->SetText(PreguntaTirada::Bloque(tirada->pregunta) +
                                  InterpretacionTirada::Componer(tirada->numero_cartas, tirada->tipo_tirada,
                                                                 tirada->indices, tirada->invertidas));
}

void LogicaEscenaLecturaGuardada::PonerCaras(const TiradaGuardada& t) {
  // The layout number does two jobs: it picks the object to show in `tiradas` and the set of faces
  // to fill, so both must keep the same order.
  const std::size_t disposicion = Tiradas::De(t.numero_cartas, t.tipo_tirada).disposicion;
  for (std::size_t i = 0; i < tiradas.size(); ++i)
    if (tiradas[i]) tiradas[i]->SetActive(i == disposicion);
  const std::vector<engine::Image*>* conjuntos[] = {&caras_2_cartas, &caras_3_cartas, &caras_7_cartas,
                                                    &caras_10_cartas};
  // A number past the last set falls back to the 10-card faces: 5 becomes min(5, 3) = 3.
  const auto& caras = *conjuntos[std::min(disposicion, std::size(conjuntos) - 1)];
  // Stops at the shorter of the two lists, so spare slots keep their picture and spare cards are
  // not shown.
  for (std::size_t k = 0; k < caras.size() && k < t.indices.size(); ++k) {
    const int c = t.indices[k];
    if (caras[k] && CartasTarot::baraja && c >= 0) {
      caras[k]->SetPicture((*CartasTarot::baraja)[static_cast<std::size_t>(c)].GetSprite());
      // Two quarter turns on top of the slot's own: a slot lying at 1 ends at 3. As it adds to the
      // present turn, a second call on the same faces would set reversed cards upright again.
      if (t.invertidas[k]) caras[k]->SetQuarterTurns(caras[k]->QuarterTurns() + 2);
    }
  }
}

// Reads the id but leaves it in place, since OnCreate still has to find it.
bool LogicaEscenaLecturaGuardada::OnPrepareAhead() {
  auto entrada = DiarioLecturas::Diario().Get(DiarioLecturas::entrada_abierta);
  if (auto t = entrada ? TiradaGuardada::Desde(*entrada) : std::nullopt) PonerCaras(*t);
  return true;
}

void LogicaEscenaLecturaGuardada::OnStart() {
  if (!titulo || !tirada) return;
  titulo->SetText(CartasPropias::ConMarca(BarraSuperior::TituloDeTirada(tirada->numero_cartas, tirada->tipo_tirada),
                                          tirada->a_mano));
  titulo->Object().SetActive(true);
}

void LogicaEscenaLecturaGuardada::BotonCara(int posicion) {
  if (!tirada || !vista_cercana || posicion < 0 || posicion >= tirada->NumeroCartas()) return;
  vista_cercana->MostrarOrientada(tirada->indices[static_cast<std::size_t>(posicion)],
                                  tirada->invertidas[static_cast<std::size_t>(posicion)]);
}

void LogicaEscenaLecturaGuardada::Registrar() {
  engine::Registry::Define<LogicaEscenaLecturaGuardada>("LogicaEscenaLecturaGuardada")
      .Field("tiradas", &LogicaEscenaLecturaGuardada::tiradas)
      .Field("caras_2_cartas", &LogicaEscenaLecturaGuardada::caras_2_cartas)
      .Field("caras_3_cartas", &LogicaEscenaLecturaGuardada::caras_3_cartas)
      .Field("caras_7_cartas", &LogicaEscenaLecturaGuardada::caras_7_cartas)
      .Field("caras_10_cartas", &LogicaEscenaLecturaGuardada::caras_10_cartas)
      .Field("texto_interpretacion", &LogicaEscenaLecturaGuardada::texto_interpretacion)
      .Field("titulo", &LogicaEscenaLecturaGuardada::titulo)
      .Field("vista_cercana", &LogicaEscenaLecturaGuardada::vista_cercana)
      .Op("BotonCara", &LogicaEscenaLecturaGuardada::BotonCara);
}
