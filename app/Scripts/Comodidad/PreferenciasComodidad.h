#pragma once
// The comfort options the person sets on the options screen, saved with the language in the
// settings store (0 or 1): reduced motion (cards land at once, scrolls stop without gliding) and
// larger text (long texts one step larger). Reduced motion follows the platform's preference
// until the person chooses.

class PreferenciasComodidad {
 public:
  static constexpr const char* kClaveReducirMovimiento = "ReducirMovimiento";
  static constexpr const char* kClaveTextoGrande = "TextoGrande";
  // One step: what "larger" multiplies a long text's font size by.
  static constexpr float kEscalaTextoGrande = 1.2f;

  static bool ReducirMovimiento();
  static void SetReducirMovimiento(bool activo);
  static bool TextoGrande();
  static void SetTextoGrande(bool activo);
  // Hands the saved choice to the engine; at start and after each change.
  static void Aplicar();
  // From now on a change of the platform's preference is applied at once (unless the person chose).
  static void SeguirPlataforma();
};
