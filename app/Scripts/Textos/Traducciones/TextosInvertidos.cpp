/*
 * Checks the reversed card texts against the general rules and against the upright texts. Revisar
 * first reads the reversed files that exist, then validates each one with the others at hand,
 * because Validar also looks for texts repeated between languages. Faults of form and of content
 * end up in the same list, while an absent file only prints a line.
 */
#include "Scripts/Textos/Traducciones/TextosInvertidos.h"

#include "Scripts/Textos/Idiomas.h"

#include <cstdio>
#include <optional>

std::vector<FaltaTexto> TextosInvertidos::Validar(const ContenidoCartas& invertidos, const ContenidoCartas& derechos,
                                                  int idioma, const std::vector<const ContenidoCartas*>& otros) {
  std::vector<FaltaTexto> faltas = ValidadorTextosCartas::Validar(invertidos, idioma, otros);
  for (std::size_t i = 0; i < invertidos.generales.size(); ++i) {
    const int carta = static_cast<int>(i);
    // Two empty texts are equal but not a repetition; the validator already reports them as
    // missing.
    if (!invertidos.generales[i].empty() && invertidos.generales[i] == derechos.generales[i])
      faltas.push_back({carta, "general", "the same text as the upright card's"});
    if (!invertidos.relaciones[i].empty() && invertidos.relaciones[i] == derechos.relaciones[i])
      faltas.push_back({carta, "relationship", "the same text as the upright card's"});
  }
  return faltas;
}

void TextosInvertidos::Revisar(const std::filesystem::path& assets, const std::vector<ContenidoCartas>& derechos,
                               std::vector<std::string>& faltas) {
  // An empty optional means the file is absent. A file that exists but can't be read still gets a
  // value, with its problem and empty texts.
  std::vector<std::optional<ContenidoCartas>> leidos(Idiomas::kCantidad);
  for (const Idioma& idioma : Idiomas::Todos()) {
    const std::filesystem::path archivo = assets / idioma.archivo_cartas_invertidas;
    // With the error_code overload a failed lookup counts as absent instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(archivo, ec)) {
      std::printf("check: the reversed %s card texts are not written yet (%s)\n", std::string(idioma.codigo).c_str(),
                  std::string(idioma.archivo_cartas_invertidas).c_str());
      continue;
    }
    leidos[static_cast<std::size_t>(idioma.indice)] = ArchivoTextosCartas::LeerArchivo(archivo);
    for (auto& p : leidos[static_cast<std::size_t>(idioma.indice)]->problemas) faltas.push_back(p);
  }
  for (const Idioma& idioma : Idiomas::Todos()) {
    const auto i = static_cast<std::size_t>(idioma.indice);
    if (!leidos[i] || i >= derechos.size()) continue;
    std::vector<const ContenidoCartas*> otros;
    // The pointers refer into leidos, which must not be resized while they are in use.
    for (std::size_t j = 0; j < leidos.size(); ++j)
      if (j != i && leidos[j]) otros.push_back(&*leidos[j]);
    for (auto& f : Validar(*leidos[i], derechos[i], idioma.indice, otros))
      faltas.push_back(std::string(idioma.archivo_cartas_invertidas) + ": " + f.Describir(std::string(idioma.codigo)));
  }
}
