#pragma once
// A reading reopened from the journal: the spread's faces in their layout, the spread's name in
// the top bar, and the interpretation composed by the same composer as a fresh reading, in the
// languages current now. The top bar's back returns to the journal.
#include "Scripts/Diario/TiradaGuardada.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine
class VistaCercanaCarta;

class LogicaEscenaLecturaGuardada : public engine::Component {
 public:
  std::vector<engine::SceneObject*> tiradas;   // the 2-, 3- and 7-card layouts
  std::vector<engine::Image*> caras_2_cartas;  // the faces of each layout, in position order
  std::vector<engine::Image*> caras_3_cartas;
  std::vector<engine::Image*> caras_7_cartas;
  std::vector<engine::Image*> caras_10_cartas;
  engine::Label* texto_interpretacion = nullptr;
  engine::Label* titulo = nullptr;
  VistaCercanaCarta* vista_cercana = nullptr;

  // A tap on the face of position k: the closer look at its card.
  void BotonCara(int posicion);
  static void Registrar();

  const std::optional<TiradaGuardada>& Tirada() const { return tirada; }
  std::int64_t Cuando() const { return cuando; }
  std::int64_t Id() const { return id; }

 protected:
  // The text is in place before the content panel measures it in the first frame.
  void OnCreate() override;
  // After the top bar has set itself up (it hides titles it does not know).
  void OnStart() override;
  // The entry's faces on the copy prepared while the move waits, as OnCreate lays them.
  bool OnPrepareAhead() override;

 private:
  void PonerCaras(const TiradaGuardada& t);
  std::optional<TiradaGuardada> tirada;
  std::int64_t cuando = 0;
  std::int64_t id = 0;
};
