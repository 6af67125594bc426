/*
 * Writes a moment as a date by filling the chosen language's format with its local parts. The two
 * public methods differ only in the format they look up; a format uses whichever of the offered
 * fields it names.
 */
#include "Scripts/Diario/FechaLocal.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Textos/TextosPropios.h"

namespace {
std::string Rellenar(std::string_view formato, std::int64_t cuando, std::int32_t idioma) {
  const HoraLocal h = RelojPared::Local(cuando);
  // Appended, not prefixed: GCC's -O3 takes the prefix for an overlapping copy (-Wrestrict).
  auto dos_cifras = [](int n) {
    // 7 starts from "0" and becomes "07"; 23 starts from an empty string and stays "23".
    std::string texto(n < 10 ? 1 : 0, '0');
    return texto += std::to_string(n);
  };
  // French writes the first of the month as an ordinal ("1er février").
  const std::string dia = h.dia == 1 ? std::string(TextosPropios::Texto("fecha_dia_1", idioma)) : std::to_string(h.dia);
  // At 9:05 H is "9", HH is "09" and M is "05": the hour comes in both forms, the minute only
  // padded.
  return Plantilla::Rellenar(formato,
                             {{"d", dia},
                              {"mes", std::string(TextosPropios::Texto("mes_" + std::to_string(h.mes), idioma))},
                              {"a", std::to_string(h.anio)},
                              {"H", std::to_string(h.hora)},
                              {"HH", dos_cifras(h.hora)},
                              {"M", dos_cifras(h.minuto)}});
}
}  // namespace

std::string FechaLocal::Formatear(std::int64_t cuando, std::int32_t idioma) {
  return Rellenar(TextosPropios::Texto("formato_fecha", idioma), cuando, idioma);
}

std::string FechaLocal::FormatearDia(std::int64_t cuando, std::int32_t idioma) {
  return Rellenar(TextosPropios::Texto("formato_dia", idioma), cuando, idioma);
}
