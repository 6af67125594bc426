/*
 * Turns the count of chosen cards into the label's text. The component's start, each button press
 * and outside callers reach Mostrar, which gathers total, count and language and leaves the
 * wording to the static Texto, which needs no instance.
 */
#include "Scripts/Comodidad/PistaTirada.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/Textos/Plural.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
// Replaces the first {n} only; a template without one comes back unchanged.
std::string ConNumero(std::string_view plantilla, std::int32_t n) {
  std::string texto(plantilla);
  if (auto at = texto.find("{n}"); at != std::string::npos) texto.replace(at, 3, std::to_string(n));
  return texto;
}
}  // namespace

std::string PistaTirada::Texto(std::int32_t total, std::int32_t elegidas, std::int32_t idioma) {
  const std::int32_t quedan = total - elegidas;
  // With 7 of 7 chosen nothing is left, and the empty string clears the label.
  if (quedan <= 0) return {};
  if (elegidas <= 0) return ConNumero(TextosPropios::Texto("pista_elige_cartas", idioma), total);
  return Plural::Texto("pista_quedan_cartas", quedan, idioma);
}

void PistaTirada::OnEnable() {
  engine::Button::Pressed().Connect(Life(), [this](engine::Button&) { Mostrar(); });
}

void PistaTirada::Mostrar() {
  auto* etiqueta = GetComponent<engine::Label>();
  if (!etiqueta) return;
  // Without `logica` the count is 0, so the label asks for the whole spread.
  const auto elegidas = logica ? static_cast<std::int32_t>(logica->CartasSeleccionadas().size()) : 0;
  etiqueta->SetText(Texto(DatosGenerales::GetNumeroCartasTirada(), elegidas, TextosPropios::IdiomaActual()));
}

void PistaTirada::Registrar() {
  engine::Registry::Define<PistaTirada>("PistaTirada").Field("logica", &PistaTirada::logica);
}
