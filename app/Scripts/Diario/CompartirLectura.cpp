/*
 * Lays a reading out as one tall picture, saves it and passes its text on. Compartir first settles
 * the folder, then gives SavePicture two callbacks: one measures through Componer and returns the
 * height, the other draws from the same Composicion. Only a saved picture is handed to the
 * platform; if that is not taken up, the text goes to the clipboard. Failures before that point
 * end in one translated message, with the reason in the log.
 */
#include "Scripts/Diario/CompartirLectura.h"

#include "Scripts/PreguntaTirada.h"

#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sharing.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kMargen = 60;
constexpr engine::Rgba kFondo{13, 10, 42, 255};
constexpr engine::Rgba kOro{232, 200, 114, 255};
constexpr engine::Rgba kTexto{243, 233, 210, 255};
constexpr engine::Rgba kFecha{185, 174, 219, 255};
const engine::FontKey kFuenteTitulo{"serif", 64};
const engine::FontKey kFuenteFecha{"sans", 34};
const engine::FontKey kFuenteTexto{"sans", 38};

// Where everything goes on the picture, from one graphics' measures: measured once, drawn once.
struct Composicion {
  float alto = 0;
  // `desplazamiento` is added to the screen y of each card, so the spread keeps its shape and only
  // moves up or down.
  float y_caras = 0, desplazamiento = 0;
  float y_texto = 0, alto_linea = 0;
  engine::TextLayoutResult texto;
};

Composicion Componer(engine::Graphics& g, const std::vector<CaraCompartida>& caras, const std::string& interpretacion) {
  Composicion c;
  c.y_caras = kMargen + g.LineHeight(kFuenteTitulo) + g.LineHeight(kFuenteFecha) + 40;
  // Starting values that the first card replaces: the loop finds the top edge of the highest card
  // and the bottom edge of the lowest.
  float arriba = 1e9f, abajo = 0;
  for (const auto& cara : caras) {
    arriba = std::min(arriba, cara.lugar.y);
    abajo = std::max(abajo, cara.lugar.y + cara.lugar.h);
  }
  // Without cards `arriba` would still be 1e9 and throw the text far off the picture; with both at
  // 0 the text starts 50 below `y_caras`.
  if (caras.empty()) arriba = abajo = 0;
  // If the highest card is at 300 and `y_caras` is 220, the shift is -80; a spread ending at 900
  // then ends at 820 and the text starts at 870.
  c.desplazamiento = c.y_caras - arriba;
  c.y_texto = abajo + c.desplazamiento + 50;
  c.alto_linea = g.LineHeight(kFuenteTexto) * 1.12f;
  // The lines may be 1080 - 2 * 60 = 960 wide, measured with the font they are later drawn in, so
  // the breaks fit the drawing.
  c.texto = engine::LayoutText(engine::ParseColorTags(interpretacion, kTexto),
                               static_cast<float>(CompartirLectura::kAncho) - 2 * kMargen, c.alto_linea,
                               [&g](std::string_view s) { return g.Measure(kFuenteTexto, s); });
  // The height follows from the text, so a long interpretation makes a taller picture instead of
  // being cut.
  c.alto = c.y_texto + c.texto.Height() + kMargen;
  return c;
}

void Centrado(engine::Graphics& g, const engine::FontKey& f, const std::string& texto, engine::Rgba color, float y) {
  if (texto.empty()) return;
  auto img = g.RenderText(f, texto, color);
  // A text 480 wide starts at (1080 - 480) / 2 = 300.
  if (img) g.DrawText(*img, {(static_cast<float>(CompartirLectura::kAncho) - img->width) / 2, y}, 1);
}
}  // namespace

std::string CompartirLectura::TextoPlano(const std::string& titulo, const std::string& interpretacion) {
  std::string texto = titulo + "\n\n";
  // The colour passed in has no effect here, as only the text of each run is used; escapes are
  // undone run by run, after the tags have been parsed.
  for (const auto& tramo : engine::ParseColorTags(interpretacion, kTexto))
    texto += PreguntaTirada::SinEscape(tramo.text);
  while (!texto.empty() && texto.back() == '\n') texto.pop_back();
  // With the trailing line breaks removed first, the text ends in exactly one.
  return texto + "\n";
}

std::string CompartirLectura::Nombre(std::int64_t cuando) {
  const HoraLocal h = RelojPared::Local(cuando);
  char base[64];
  std::snprintf(base, sizeof base, "tarot-%04d%02d%02d-%02d%02d", h.anio, h.mes, h.dia, h.hora, h.minuto);
  return base;
}

std::string CompartirLectura::Compartir(const std::string& titulo, const std::string& fecha,
                                        const std::vector<CaraCompartida>& caras, const std::string& interpretacion,
                                        std::int64_t cuando, std::function<void(const std::string&)> avisar_despues) {
  engine::Sharing* s = engine::Sharing::Current();
  // The reason goes to the log only; the user gets the general message in the current language.
  auto error = [](const std::string& motivo) {
    engine::Log::Error("The reading could not be shared: " + motivo);
    return std::string(TextosPropios::Texto("compartir_error"));
  };
  if (!s) return error("no picture support in this run");
  // The data folder only when it outlives the run: a path in a folder removed at exit would be a
  // picture the user never finds.
  auto carpeta = s->PicturesFolder();
  if (!carpeta && !engine::Options::Get("data-dir-temporary")) carpeta = DiarioLecturas::Carpeta();
  if (!carpeta) return error("no pictures folder in this run");
  std::error_code ec;
  // This form reports a failure in `ec` instead of throwing; the outcome is judged by SavePicture
  // below.
  std::filesystem::create_directories(*carpeta, ec);
  // Declared outside both callbacks because the measuring one fills it and the drawing one reads
  // it, so measuring has to come first.
  Composicion c;
  std::string problema;
  const auto archivo = s->SavePicture(
      kAncho,
      [&](engine::Graphics& g) {
        c = Componer(g, caras, interpretacion);
        return c.alto;
      },
      [&](engine::Graphics& g) {
        g.FillRect({0, 0, static_cast<float>(kAncho), c.alto}, kFondo);
        Centrado(g, kFuenteTitulo, titulo, kOro, kMargen);
        // Title and date take up the same line heights that Componer counted into `y_caras`; a
        // change here needs the same change there.
        Centrado(g, kFuenteFecha, fecha, kFecha, kMargen + g.LineHeight(kFuenteTitulo));
        for (const auto& cara : caras) {
          // Only y is shifted; x, width and height stay as on the screen.
          const engine::RectF lugar{cara.lugar.x, cara.lugar.y + c.desplazamiento, cara.lugar.w, cara.lugar.h};
          if (cara.cara && cara.cuartos_de_vuelta % 4 != 0)
            g.DrawPictureTurned(*cara.cara, lugar, {255, 255, 255, 255}, cara.cuartos_de_vuelta);
          else if (cara.cara)
            g.DrawPicture(*cara.cara, lugar, {255, 255, 255, 255});
        }
        for (std::size_t i = 0; i < c.texto.lines.size(); ++i) {
          // Centres the glyphs in the wider line: with a font line of 50, `alto_linea` is 56 and
          // the text starts 3 below the line's top.
          const float y =
              c.y_texto + static_cast<float>(i) * c.alto_linea + (c.alto_linea - g.LineHeight(kFuenteTexto)) / 2;
          for (const auto& tramo : c.texto.lines[i].segments)
            if (auto img = g.RenderText(kFuenteTexto, tramo.text, tramo.color))
              g.DrawText(*img, {kMargen + tramo.x, y}, 1);
        }
      },
      *carpeta, Nombre(cuando), &problema);
  if (!archivo) return error(problema);
  const std::string texto = TextoPlano(titulo, interpretacion);
  // Without a callback HandOn is not even tried, since nobody could be told the outcome. When it
  // accepts, the empty result means that the message comes later through `avisar`.
  if (avisar_despues && s->HandOn(*archivo, texto, [avisar = std::move(avisar_despues)](engine::Sharing::Outcome o) {
        using O = engine::Sharing::Outcome;
        // An outcome not named here counts as failed.
        const char* clave = o == O::kShared                 ? "compartir_compartido"
                            : o == O::kDownloadedTextCopied ? "compartir_descargado_copiado"
                            : o == O::kDownloaded           ? "compartir_descargado"
                            : o == O::kCancelled            ? "compartir_cancelado"
                                                            : "compartir_fallido";
        engine::Log::Info(std::string("The reading was handed on: ") + clave + ".");
        avisar(std::string(TextosPropios::Texto(clave)));
      }))
    return {};
  // Reached without a callback or when HandOn declined. The picture is already saved, so a failed
  // copy only changes the message.
  const bool copiado = s->CopyText(texto);
  engine::Log::Info("The reading was saved as " + archivo->string() + (copiado ? " and its text copied." : "."));
  return Plantilla::Rellenar(TextosPropios::Texto(copiado ? "compartir_hecho" : "compartir_hecho_sin_portapapeles"),
                             {{"archivo", archivo->filename().string()}});
}
