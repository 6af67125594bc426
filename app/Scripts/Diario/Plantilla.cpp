/*
 * Copies a text from left to right, swapping each braced name for its value in one pass. Inserted
 * values are not scanned again, so braces inside a value stay literal.
 */
#include "Scripts/Diario/Plantilla.h"

std::string Plantilla::Rellenar(std::string_view texto,
                                const std::vector<std::pair<std::string, std::string>>& valores) {
  std::string out;
  std::size_t i = 0;
  while (i < texto.size()) {
    // With n = 2, "Carta {n}." copies "Carta ", adds "2" and goes on at the full stop. An opening
    // brace that is never closed ends the loop, and the tail is copied as it stands.
    const std::size_t abre = texto.find('{', i);
    if (abre == std::string_view::npos) break;
    const std::size_t cierra = texto.find('}', abre);
    if (cierra == std::string_view::npos) break;
    out.append(texto.substr(i, abre - i));
    const std::string_view nombre = texto.substr(abre + 1, cierra - abre - 1);
    const std::string* valor = nullptr;
    // The search does not stop at a match, so the last of several equal names wins.
    for (const auto& [k, v] : valores)
      if (k == nombre) valor = &v;
    if (valor)
      out += *valor;
    else
      out.append(texto.substr(abre, cierra - abre + 1));
    i = cierra + 1;
  }
  out.append(texto.substr(i));
  return out;
}
