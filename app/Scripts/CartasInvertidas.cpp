/*
 * Keeps the reversed-cards option in the settings, draws a card's orientation and supplies the
 * reversed texts, which are read from file on first use for each language.
 */
#include "Scripts/CartasInvertidas.h"

#include "Scripts/Textos/Idiomas.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

#include <optional>

namespace {
// One slot per language, empty until first read or set by UsarTextos. Textos returns a reference
// into this array, so a later UsarTextos changes what its holder sees.
std::array<std::optional<ContenidoCartas>, Idiomas::kCantidad>& Cargados() {
  static std::array<std::optional<ContenidoCartas>, Idiomas::kCantidad> cargados;
  return cargados;
}
}  // namespace

bool CartasInvertidas::Activadas() { return engine::Settings::GetInt(kClave, 0) != 0; }

void CartasInvertidas::Activar(bool activadas) { engine::Settings::SetInt(kClave, activadas ? 1 : 0); }

// The option is tested first, so that no number is used up when it is off.
bool CartasInvertidas::Sortear() { return Activadas() && engine::Random::Range(0, 2) == 1; }

const ContenidoCartas& CartasInvertidas::Textos(std::int32_t idioma) {
  const Idioma& i = Idiomas::De(idioma);
  auto& cargado = Cargados()[static_cast<std::size_t>(i.indice)];
  if (!cargado)
    cargado = ArchivoTextosCartas::LeerArchivo(ArchivoTextosCartas::directorio_assets / i.archivo_cartas_invertidas);
  return *cargado;
}

void CartasInvertidas::UsarTextos(std::int32_t idioma, ContenidoCartas textos) {
  Cargados()[static_cast<std::size_t>(Idiomas::De(idioma).indice)] = std::move(textos);
}

std::string CartasInvertidas::Encabezado(const std::string& nombre) {
  return nombre + " " + std::string(TextosPropios::Texto("carta_invertida"));
}
