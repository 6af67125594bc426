#include "Scripts/DatosGenerales.h"

#include "Scripts/Tiradas.h"
#include "engine/core/Settings.h"

std::int32_t DatosGenerales::GetNumeroCartasTirada() { return Tiradas::Actual().cartas; }

void DatosGenerales::ResetearSeleccionCartas() { array_indices_tirada.fill(-1); }

std::int32_t DatosGenerales::GetIdiomaSeleccionadoGuardado() { return engine::Settings::GetInt(kClaveIdioma, 0); }

// The store writes at the end of the frame; nothing is written inside this call.
void DatosGenerales::SetIdiomaSeleccionadoGuardado(std::int32_t i) { engine::Settings::SetInt(kClaveIdioma, i); }

bool DatosGenerales::HayIdiomaGuardado() { return engine::Settings::Has(kClaveIdioma); }
