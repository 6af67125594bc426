#pragma once
// The reading state that screens hand to each other, and the saved language.
#include <array>
#include <cstdint>

enum class TipoTirada : std::int32_t { tirada_normal = 0, tirada_relacion = 1 };
enum class TipoBaraja : std::int32_t { baraja_22_cartas = 0, baraja_78_cartas = 1 };
// `diez` is the Celtic Cross, which the app adds to the three sizes of the original menu.
enum class NumeroCartasTirada : std::int32_t { dos = 0, tres = 1, siete = 2, diez = 3 };

// The card drawn for each position of a spread, position 0 first, -1 where none.
using IndicesTirada = std::array<std::int32_t, 10>;

class DatosGenerales {
 public:
  static inline TipoTirada tipo_tirada = TipoTirada::tirada_normal;
  static inline TipoBaraja tipo_baraja = TipoBaraja::baraja_22_cartas;
  static inline NumeroCartasTirada numero_cartas_tirada = NumeroCartasTirada::dos;
  // Created once with room for the largest spread; only its elements change.
  static inline IndicesTirada array_indices_tirada = [] {
    IndicesTirada v;
    v.fill(-1);
    return v;
  }();

  static std::int32_t GetNumeroCartasTirada();
  static void ResetearSeleccionCartas();
  static std::int32_t GetIdiomaSeleccionadoGuardado();
  static void SetIdiomaSeleccionadoGuardado(std::int32_t i);
  // Whether any language was ever saved: a saved 0 and nothing saved both read as 0 above.
  static bool HayIdiomaGuardado();

  static constexpr const char* kClaveIdioma = "Idioma";
};
