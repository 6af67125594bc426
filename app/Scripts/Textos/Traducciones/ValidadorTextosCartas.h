#pragma once
// Rules for the card texts of the content files, used by `tarot --check` and by tests. Every fault
// names the card, the kind of text and the rule.
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"

#include <string>
#include <string_view>
#include <vector>

struct FaltaTexto {
  int carta = -1;    // -1: a fault of the whole set (the median)
  std::string tipo;  // "general" or "relationship"
  std::string regla;
  std::string Describir(const std::string& idioma) const;
};

struct MedidasIdioma {
  double general_min, general_mediana, general_max;
  double relacion_min, relacion_mediana, relacion_max;
  static MedidasIdioma Para(int idioma);  // 0 Spanish, 1 English, 2 French
};

class ValidadorTextosCartas {
 public:
  // Checks one language's texts. `otros` are the other languages' contents, for the rule that no
  // text stands in two languages. Missing texts are reported as such and skipped by the other rules.
  static std::vector<FaltaTexto> Validar(const ContenidoCartas& contenido, int idioma,
                                         const std::vector<const ContenidoCartas*>& otros = {});
  static std::size_t PuntosDeCodigo(const std::string& s);
  // The typography our own texts follow, as rules (none when right): English and French write the
  // typographic apostrophe (’); French puts a no-break space (U+00A0 or the narrow U+202F) before
  // ; : ! ? and » and after «.
  static std::vector<std::string> Tipografia(std::string_view texto, int idioma);
};
