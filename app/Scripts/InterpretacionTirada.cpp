#include "Scripts/InterpretacionTirada.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

#include <array>

void InterpretacionTirada::EstablecerInterpretacion() {
  concatenacion_texto +=
      Componer(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada, DatosGenerales::array_indices_tirada);
  if (texto_interpretacion) texto_interpretacion->SetText(concatenacion_texto);
}

std::string InterpretacionTirada::Componer(NumeroCartasTirada numero, TipoTirada tipo,
                                           const std::array<std::int32_t, 7>& indices) {
  std::string texto;
  const std::array<const std::string*, 2> titulos2{&TextoAplicacion::titulo_significado_2c_carta_0,
                                                   &TextoAplicacion::titulo_significado_2c_carta_1};
  const std::array<const std::string*, 3> titulos3{&TextoAplicacion::titulo_significado_3c_carta_0,
                                                   &TextoAplicacion::titulo_significado_3c_carta_1,
                                                   &TextoAplicacion::titulo_significado_3c_carta_2};
  const std::array<const std::string*, 7> titulos7{
      &TextoAplicacion::titulo_significado_7c_carta_0, &TextoAplicacion::titulo_significado_7c_carta_1,
      &TextoAplicacion::titulo_significado_7c_carta_2, &TextoAplicacion::titulo_significado_7c_carta_3,
      &TextoAplicacion::titulo_significado_7c_carta_4, &TextoAplicacion::titulo_significado_7c_carta_5,
      &TextoAplicacion::titulo_significado_7c_carta_6};
  const std::string* const* titulos = titulos7.data();
  std::size_t posiciones = 7;
  if (numero == NumeroCartasTirada::dos) {
    titulos = titulos2.data();
    posiciones = 2;
  } else if (numero == NumeroCartasTirada::tres) {
    titulos = titulos3.data();
    posiciones = 3;
  }
  const bool normal = tipo == TipoTirada::tirada_normal;
  auto& baraja = CartasTarot::baraja;
  for (std::size_t k = 0; k < posiciones; ++k) {
    const int indice = indices[k];
    if (!baraja || indice < 0 || indice >= static_cast<int>(baraja->size())) continue;  // no card drawn there
    const CartasTarot::Carta& carta = (*baraja)[static_cast<std::size_t>(indice)];
    texto += codigo_color_morado;
    texto += carta.GetNombre();
    texto += "</color>\n\n";
    texto += codigo_color_amarillo;
    texto += *titulos[k];
    texto += "</color>\n\n";
    texto += normal ? carta.GetTextoCarta() : carta.GetTextoCartaRelacion();
    texto += "\n\n";
  }
  return texto;
}

void InterpretacionTirada::Registrar() {
  engine::Registry::Define<InterpretacionTirada>("InterpretacionTirada")
      .Field("texto_interpretacion", &InterpretacionTirada::texto_interpretacion);
}
