#pragma once
// A reading from the person's own deck. On the spread screen, before its first card, "With my own
// cards" opens the gallery to pick each position's card in order (and, with reversed cards on, how
// it lies). Once the last is picked the spread screen deals exactly those cards: the same composer,
// journal and sharing as a drawn reading, the reading marked as entered by hand. The question asked
// before the gallery opened goes with it, and comes back if the person leaves the gallery instead.
#include "Scripts/CartasInvertidas.h"
#include "Scripts/DatosGenerales.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SoundSource;
}

class CartasPropias : public engine::Component {
 public:
  engine::SceneObject* boton = nullptr;
  ~CartasPropias() override;

  // The spread screen's button: picking starts for its spread, deck and question.
  void BotonCartasPropias();
  static void Registrar();

  // While the gallery picks: the position picked next (0 first) of how many.
  static bool Eligiendo() { return estado == Estado::eligiendo; }
  static std::int32_t Posicion() { return static_cast<std::int32_t>(elegidas.size()); }
  static std::int32_t Total();
  // Takes card `indice` for the next position; false when it is no card or is picked already.
  // The last one makes the picking complete.
  static bool Elegir(std::int32_t indice);
  static bool Completa() { return estado == Estado::completa; }
  // How the next card lies (reversed only while reversed cards are on); back upright after a pick.
  static bool SiguienteInvertida() { return siguiente_invertida; }
  static void AlternarInvertida();
  // Leaving the gallery before the end: nothing is dealt, the question comes back.
  static void Cancelar();

  // For the spread screen when it starts: the picked cards and how they lie, once; the reading
  // under way is then entered by hand. Nothing when none were picked.
  static std::optional<std::vector<std::int32_t>> Tomar(CartasInvertidas::Orientaciones& invertidas);
  // The question to show again on the spread screen, once.
  static std::optional<std::string> TomarPregunta();
  // Whether the reading under way was entered by hand (set when the spread screen starts).
  static bool ActualAMano() { return actual_a_mano; }
  // A reading's title with the mark, in the current interface language, when it was entered by hand.
  static std::string ConMarca(std::string titulo, bool a_mano);
  static void Reiniciar();
  // The first card closes the way in, as it closes the question.
  static void CerrarBoton();

 protected:
  void OnCreate() override;

 private:
  enum class Estado { ninguno, eligiendo, completa };
  static inline Estado estado = Estado::ninguno;
  static inline std::vector<std::int32_t> elegidas;
  static inline CartasInvertidas::Orientaciones invertidas_elegidas{};
  static inline bool siguiente_invertida = false;
  static inline std::optional<std::string> pregunta;
  static inline bool actual_a_mano = false;
  engine::SoundSource* sonido_boton = nullptr;
  static inline CartasPropias* en_pantalla = nullptr;
};
