#pragma once
// The reversed card texts: one content file per language beside the upright one, in the same form
// (sections "[N general]" and "[N relationship]", N 0..77), held to the same rules, and each text
// its own: a reversed text that repeats the card's upright text of the same kind is a fault.
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"

#include <filesystem>
#include <string>
#include <vector>

class TextosInvertidos {
 public:
  static std::vector<FaltaTexto> Validar(const ContenidoCartas& invertidos, const ContenidoCartas& derechos, int idioma,
                                         const std::vector<const ContenidoCartas*>& otros = {});
  // The check of `tarot --check` for every language whose reversed file is in the assets; one
  // line each for those whose file is not there yet. `derechos` are the upright contents by index.
  static void Revisar(const std::filesystem::path& assets, const std::vector<ContenidoCartas>& derechos,
                      std::vector<std::string>& faltas);
};
