/*
 * Builds the shared deck when its screen starts and fills in names and texts for a language. Faces
 * come from the scene's picture list and texts from the language's tables, so the language can
 * change without rebuilding the cards.
 */
#include "Scripts/CartasTarot.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Textos/Idiomas.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

void CartasTarot::OnStart() { ConstruirBaraja(); }

void CartasTarot::ConstruirBaraja() {
  // The deck must exist before the texts are set, because that step returns early without one.
  // Whoever still holds the old pointer keeps the old deck.
  baraja = std::make_shared<std::vector<Carta>>(kNumeroCartas);
  for (std::size_t i = 0; i < kNumeroCartas; ++i) {
    (*baraja)[i] = Carta();
    // Only the first 78 pictures are used; a missing one leaves the card without a face.
    (*baraja)[i].SetSprite(i < array_imagenes_cartas.size() ? array_imagenes_cartas[i] : nullptr);
  }
  EstablecerTextosCartas(DatosGenerales::GetIdiomaSeleccionadoGuardado());
}

void CartasTarot::EstablecerTextosCartas(std::int32_t indice_idioma) {
  if (!baraja) return;
  const Idioma& idioma = Idiomas::De(indice_idioma);
  const auto* nombres = idioma.nombres;
  const auto* textos = idioma.textos;
  const auto* relaciones = idioma.textos_relacion;
  // The tables are read by card index without a size check, so each needs at least 78 entries.
  for (std::size_t i = 0; i < kNumeroCartas; ++i) {
    Carta& carta = (*baraja)[i];
    carta.SetNombre((*nombres)[i]);
    carta.SetTextoCarta((*textos)[i]);
    carta.SetTextoCartaRelacion((*relaciones)[i]);
  }
}

void CartasTarot::Registrar() {
  engine::Registry::Define<CartasTarot>("CartasTarot")
      .Custom("array_imagenes_cartas", [](CartasTarot& c, const engine::Json& v, engine::LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected a list of pictures");
        c.array_imagenes_cartas.clear();
        for (auto& p : v) c.array_imagenes_cartas.push_back(engine::ReadPicture(p, ctx));
      });
}
