/*
 * Checks one language's column of a text table, row by row: places are removed first, then
 * typography and, given a dictionary, spelling add their faults to one list.
 */
#include "Scripts/Textos/RevisionTextosPropios.h"

#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"

namespace {
// "{archivo}" and the like are filled in by the program: they are not words of the language.
std::string SinHuecos(std::string_view texto) {
  std::string limpio;
  bool dentro = false;
  for (char c : texto) {
    // The order of the three tests drops both braces with what they enclose, and the space keeps
    // neighbours apart: "a{n}b" becomes "a b". An unclosed brace drops the rest of the text.
    if (c == '{') dentro = true;
    if (!dentro) limpio += c;
    if (c == '}') {
      dentro = false;
      limpio += ' ';
    }
  }
  return limpio;
}
}  // namespace

std::vector<std::string> RevisionTextosPropios::Revisar(Filas filas, int idioma, engine::SpellDictionary* diccionario,
                                                        const ListaPalabras& lista) {
  std::vector<std::string> faltas;
  const std::size_t i = idioma == 0 ? 0 : idioma == 1 ? 1 : 2;
  for (const auto& [clave, textos] : filas) {
    const std::string texto = SinHuecos(textos[i]);
    for (auto& regla : ValidadorTextosCartas::Tipografia(texto, idioma))
      faltas.push_back(std::string(clave) + ": " + regla);
    if (!diccionario) continue;
    for (auto& regla : OrtografiaTextosCartas::RevisarTexto(texto, idioma, *diccionario, lista))
      faltas.push_back(std::string(clave) + ": " + regla);
  }
  return faltas;
}
