/*
 * Shares a reading as a picture and a text. Pressing the button gathers the reading into one
 * TiradaGuardada, either from the reopened journal entry or from the static state of the spread
 * screen, so the rest of the method treats both alike. It then pairs each card's picture with its
 * place on screen and passes these, with the title, date and composed text, to CompartirLectura. A
 * message can come back at once or later through a callback, and both end in Avisar.
 */
#include "Scripts/BotonCompartir.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/CompartirLectura.h"
#include "Scripts/Diario/FechaLocal.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/Herramientas.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaLecturaGuardada.h"
#include "Scripts/PanelEmergente.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

void BotonCompartir::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void BotonCompartir::BotonCompartirLectura() {
  Herramientas::ActivarSonido(sonido_boton);
  TiradaGuardada t;
  std::int64_t cuando = RelojPared::Ahora();
  if (lectura_guardada) {
    // A journal screen without a reading shares nothing, though the button has already sounded.
    if (!lectura_guardada->Tirada()) return;
    t = *lectura_guardada->Tirada();
    cuando = lectura_guardada->Cuando();
  } else {
    t.numero_cartas = DatosGenerales::numero_cartas_tirada;
    t.tipo_tirada = DatosGenerales::tipo_tirada;
    t.indices = DatosGenerales::array_indices_tirada;
    t.pregunta = PreguntaTirada::Actual();
    t.invertidas = CartasInvertidas::actuales;
    t.a_mano = CartasPropias::ActualAMano();
  }
  const Tirada& tirada = Tiradas::De(t.numero_cartas, t.tipo_tirada);
  const int n = tirada.cartas;
  const std::vector<engine::SceneObject*>* conjuntos[] = {&lugares_2_cartas, &lugares_3_cartas, &lugares_7_cartas,
                                                          &lugares_10_cartas};
  // The layout number picks the list and is capped at the last one: 0 gives the two-card places,
  // while 3 or more gives the ten-card places.
  const auto& lugares = *conjuntos[std::min(tirada.disposicion, std::size(conjuntos) - 1)];
  std::vector<CaraCompartida> caras;
  for (int k = 0; k < n && k < static_cast<int>(lugares.size()); ++k) {
    const int c = t.indices[static_cast<std::size_t>(k)];
    auto* rect = lugares[static_cast<std::size_t>(k)] ? lugares[static_cast<std::size_t>(k)]->Get<engine::LayoutRect>()
                                                      : nullptr;
    // Positions without a placed rectangle, a built deck or a valid card index are left out of the
    // picture. The text below is still composed from all the indices.
    if (!rect || !CartasTarot::baraja || c < 0 || c >= CartasTarot::kNumeroCartas) continue;
    // A place lies upright or across (the face shown there may already be turned over as well); a
    // reversed card adds the half turn.
    const auto* imagen = rect->Object().Get<engine::Image>();
    // Counted in quarter turns. An image turned 3 quarters counts as 1 (across), and a reversed
    // card adds 2, giving 3. An image turned 2 quarters counts as 0, so a face already turned over
    // is not turned twice.
    const int giro = (imagen ? imagen->QuarterTurns() % 2 : 0) + (t.invertidas[static_cast<std::size_t>(k)] ? 2 : 0);
    caras.push_back({(*CartasTarot::baraja)[static_cast<std::size_t>(c)].GetSprite(), rect->WorldRect(), giro});
  }
  // An answer that comes later is shown only while this button's screen is still there.
  activo = this;
  const std::string mensaje = CompartirLectura::Compartir(
      CartasPropias::ConMarca(tirada.nombre.Actual(), t.a_mano),
      FechaLocal::Formatear(cuando, TextosPropios::IdiomaActual()), caras,
      PreguntaTirada::Bloque(t.pregunta) +
          InterpretacionTirada::Componer(t.numero_cartas, t.tipo_tirada, t.indices, t.invertidas),
      cuando, [yo = this](const std::string& despues) {
        // The comparison comes before yo is used, because the button may be gone by then. If
        // another button was pressed since, the late answer is dropped.
        if (activo == yo) yo->Avisar(despues);
      });
  if (!mensaje.empty()) Avisar(mensaje);
}

BotonCompartir::~BotonCompartir() {
  // Clears the pointer only if it is still this button's, since a newer one may have taken it
  // over.
  if (activo == this) activo = nullptr;
}

void BotonCompartir::Avisar(const std::string& mensaje) {
  if (texto_aviso) texto_aviso->SetText(mensaje);
  if (aviso) aviso->Abrir();
}

void BotonCompartir::Registrar() {
  engine::Registry::Define<BotonCompartir>("BotonCompartir")
      .Field("lectura_guardada", &BotonCompartir::lectura_guardada)
      .Field("lugares_2_cartas", &BotonCompartir::lugares_2_cartas)
      .Field("lugares_3_cartas", &BotonCompartir::lugares_3_cartas)
      .Field("lugares_7_cartas", &BotonCompartir::lugares_7_cartas)
      .Field("lugares_10_cartas", &BotonCompartir::lugares_10_cartas)
      .Field("aviso", &BotonCompartir::aviso)
      .Field("texto_aviso", &BotonCompartir::texto_aviso)
      .Op("BotonCompartirLectura", &BotonCompartir::BotonCompartirLectura);
  engine::Registry::Define<ActivarAlEmpezar>("ActivarAlEmpezar").Field("objetos", &ActivarAlEmpezar::objetos);
}

// Null entries in the list are skipped.
void ActivarAlEmpezar::OnStart() {
  for (auto* o : objetos)
    if (o) o->SetActive(true);
}
