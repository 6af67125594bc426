/*
 * Builds the text of a reading and hands it to a label. EstablecerInterpretacion puts the
 * question's block first and then the card blocks that Componer makes from the global reading
 * state. Componer itself takes the spread, cards and orientations as arguments, so a kept reading
 * can be composed without touching that state. It still reads the shared deck and the current
 * language.
 */
#include "Scripts/InterpretacionTirada.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

#include <algorithm>

void InterpretacionTirada::EstablecerInterpretacion() {
  // Both parts are appended to the stored text, so a second call on the same component would show
  // the question and the cards twice.
  concatenacion_texto += PreguntaTirada::Bloque(PreguntaTirada::Actual());
  concatenacion_texto += Componer(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada,
                                  DatosGenerales::array_indices_tirada, CartasInvertidas::actuales);
  if (texto_interpretacion) texto_interpretacion->SetText(concatenacion_texto);
}

std::string InterpretacionTirada::Componer(NumeroCartasTirada numero, TipoTirada tipo, const IndicesTirada& indices) {
  // Default orientations mark no card as reversed, so this form gives upright texts throughout.
  return Componer(numero, tipo, indices, CartasInvertidas::Orientaciones{});
}

std::string InterpretacionTirada::Componer(NumeroCartasTirada numero, TipoTirada tipo, const IndicesTirada& indices,
                                           const CartasInvertidas::Orientaciones& invertidas) {
  std::string texto;
  const Tirada& tirada = Tiradas::De(numero, tipo);
  // The shorter of the two lists sets the number of positions: three titles with a longer index
  // array give three rounds, and the unused places are not visited.
  const std::size_t posiciones = std::min(tirada.titulos.size(), indices.size());
  // Any kind other than the normal one speaks with the relationship texts.
  const bool normal = tipo == TipoTirada::tirada_normal;
  auto& baraja = CartasTarot::baraja;
  for (std::size_t k = 0; k < posiciones; ++k) {
    const int indice = indices[k];
    // The value -1 marks an empty position. It is skipped whole, title included, and the positions
    // after it keep their own titles because k still advances.
    if (!baraja || indice < 0 || indice >= static_cast<int>(baraja->size())) continue;  // no card drawn there
    const CartasTarot::Carta& carta = (*baraja)[static_cast<std::size_t>(indice)];
    texto += codigo_color_morado;
    // A position beyond the orientations counts as upright.
    const bool invertida = k < invertidas.size() && invertidas[k];
    texto += invertida ? CartasInvertidas::Encabezado(carta.GetNombre()) : carta.GetNombre();
    texto += "</color>\n\n";
    texto += codigo_color_amarillo;
    texto += tirada.titulos[k].Actual();
    texto += "</color>\n\n";
    // Upright texts come from the card itself, reversed ones from a separate table for the saved
    // language, indexed by the same card number. In both cases the kind of spread chooses between
    // general and relationship text. For card 5 reversed in a normal spread this is generales[5].
    if (invertida) {
      const ContenidoCartas& textos = CartasInvertidas::Textos(DatosGenerales::GetIdiomaSeleccionadoGuardado());
      texto += normal ? textos.generales[static_cast<std::size_t>(indice)]
                      : textos.relaciones[static_cast<std::size_t>(indice)];
    } else {
      texto += normal ? carta.GetTextoCarta() : carta.GetTextoCartaRelacion();
    }
    texto += "\n\n";
  }
  return texto;
}

void InterpretacionTirada::Registrar() {
  engine::Registry::Define<InterpretacionTirada>("InterpretacionTirada")
      .Field("texto_interpretacion", &InterpretacionTirada::texto_interpretacion);
}
