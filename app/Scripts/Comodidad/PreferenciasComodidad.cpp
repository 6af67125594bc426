/*
 * Reads and writes the comfort preferences in the settings store, and passes reduced motion on to
 * the engine.
 */
#include "Scripts/Comodidad/PreferenciasComodidad.h"

#include "engine/core/Settings.h"
#include "engine/ui/Motion.h"

bool PreferenciasComodidad::ReducirMovimiento() {
  // The platform's wish is only the default: a saved 0 or 1 wins over it.
  return engine::Settings::GetInt(kClaveReducirMovimiento, engine::Motion::PlatformPrefersReduced() ? 1 : 0) != 0;
}

void PreferenciasComodidad::SetReducirMovimiento(bool activo) {
  engine::Settings::SetInt(kClaveReducirMovimiento, activo ? 1 : 0);
  Aplicar();
}

bool PreferenciasComodidad::TextoGrande() { return engine::Settings::GetInt(kClaveTextoGrande, 0) != 0; }

void PreferenciasComodidad::SetTextoGrande(bool activo) { engine::Settings::SetInt(kClaveTextoGrande, activo ? 1 : 0); }

void PreferenciasComodidad::Aplicar() { engine::Motion::SetReduced(ReducirMovimiento()); }

// Aplicar reads the preference afresh, so a platform change has no effect once a choice is saved.
void PreferenciasComodidad::SeguirPlataforma() { engine::Motion::SetOnPlatformChange(&PreferenciasComodidad::Aplicar); }
