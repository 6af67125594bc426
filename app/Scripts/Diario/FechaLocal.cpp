#include "Scripts/Diario/FechaLocal.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Textos/TextosPropios.h"

namespace {
std::string Rellenar(std::string_view formato, std::int64_t cuando, std::int32_t idioma) {
  const HoraLocal h = RelojPared::Local(cuando);
  const int h12 = h.hora % 12 == 0 ? 12 : h.hora % 12;
  const std::string minuto = (h.minuto < 10 ? "0" : "") + std::to_string(h.minuto);
  return Plantilla::Rellenar(
      formato, {{"d", std::to_string(h.dia)},
                {"mes", std::string(TextosPropios::Texto("mes_" + std::to_string(h.mes), idioma))},
                {"a", std::to_string(h.anio)},
                {"H", std::to_string(h.hora)},
                {"h12", std::to_string(h12)},
                {"M", minuto},
                {"ampm", std::string(TextosPropios::Texto(h.hora < 12 ? "fecha_am" : "fecha_pm", idioma))}});
}
}  // namespace

std::string FechaLocal::Formatear(std::int64_t cuando, std::int32_t idioma) {
  return Rellenar(TextosPropios::Texto("formato_fecha", idioma), cuando, idioma);
}

std::string FechaLocal::FormatearDia(std::int64_t cuando, std::int32_t idioma) {
  return Rellenar(TextosPropios::Texto("formato_dia", idioma), cuando, idioma);
}
