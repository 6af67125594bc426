#include "Scripts/Textos/NombresBotones.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <charconv>
#include <string_view>

std::string NombreBotonSinTexto(const engine::SceneObject& boton) {
  const std::string& nombre = boton.Name();
  if (nombre == "BotonAtras") return std::string(TextosPropios::Texto("voz_boton_atras"));
  // An advert's close control, and the veil that closes a card shown large or a notice.
  if (nombre == "Close" || nombre == "Velo") return std::string(TextosPropios::Texto("voz_boton_cerrar"));
  if (nombre == "BotonOpciones") return std::string(TextosPropios::Texto("voz_boton_opciones"));
  if (nombre == "Borrar") return std::string(TextosPropios::Texto("voz_boton_borrar_lectura"));  // a journal row's
  if (nombre == "BotonGaleria") return std::string(TextosPropios::Texto("boton_galeria"));
  // A card's face (the gallery, a kept reading) is read as the card's name in the current language.
  if (const auto* imagen = boton.Get<engine::Image>(); imagen && imagen->GetPicture() && CartasTarot::baraja)
    for (const auto& carta : *CartasTarot::baraja)
      if (carta.GetSprite() == imagen->GetPicture()) return carta.GetNombre();
  // The deck's cards: Carta0, Carta1... in the deck panel, counted from one as a person counts.
  constexpr std::string_view kCarta = "Carta";
  if (boton.Parent() && boton.Parent()->Name() == "PanelBaraja" && nombre.starts_with(kCarta)) {
    int indice = -1;
    const char* desde = nombre.data() + kCarta.size();
    auto [fin, error] = std::from_chars(desde, nombre.data() + nombre.size(), indice);
    if (error == std::errc{} && fin == nombre.data() + nombre.size() && indice >= 0) {
      std::string texto(TextosPropios::Texto("voz_carta_boca_abajo"));
      if (auto at = texto.find("{n}"); at != std::string::npos) texto.replace(at, 3, std::to_string(indice + 1));
      return texto;
    }
  }
  return {};
}
