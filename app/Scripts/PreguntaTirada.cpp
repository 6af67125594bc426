#include "Scripts/PreguntaTirada.h"

#include "Scripts/CartasPropias.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextField.h"

namespace {
// A word joiner after '<' keeps "<color=" and "</color>" typed by the person from reading as markup;
// it has no width, so the question shows as typed.
constexpr std::string_view kSeparador = "\u2060";
}  // namespace

void PreguntaTirada::OnCreate() {
  actual.clear();
  abierta = this;
}

PreguntaTirada::~PreguntaTirada() {
  if (abierta == this) abierta = nullptr;
}

void PreguntaTirada::OnStart() {
  if (!campo) return;
  campo->maxCodePoints = kMaximo;
  campo->SetPlaceholder(std::string(TextosPropios::Texto("pregunta_marcador")));
  campo->onChange = [](const std::string& texto) { actual = texto; };
  // Back from picking one's own cards: the question asked before.
  if (auto antes = CartasPropias::TomarPregunta()) {
    campo->SetText(*antes);
    actual = campo->Text();
  }
}

bool PreguntaTirada::Abierta() { return abierta && abierta->campo && !abierta->campo->Locked(); }

void PreguntaTirada::Cerrar() {
  if (!abierta || !abierta->campo) return;
  abierta->campo->SetLocked(true);
  abierta->campo->Object().SetActive(false);
}

std::string PreguntaTirada::Bloque(const std::string& pregunta) {
  if (pregunta.empty()) return {};
  std::string escapada;
  for (char c : pregunta) {
    escapada += c;
    if (c == '<') escapada += kSeparador;
  }
  return "<color=#E8C872>" + escapada + "</color>\n\n";
}

std::string PreguntaTirada::SinEscape(std::string texto) {
  for (std::size_t p = texto.find(kSeparador); p != std::string::npos; p = texto.find(kSeparador, p))
    texto.erase(p, kSeparador.size());
  return texto;
}

void PreguntaTirada::Registrar() {
  engine::Registry::Define<PreguntaTirada>("PreguntaTirada").Field("campo", &PreguntaTirada::campo);
}
