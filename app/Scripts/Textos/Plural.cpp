/*
 * Chooses the singular or plural row from the number and the language, then fills the number into
 * its text.
 */
#include "Scripts/Textos/Plural.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Textos/TextosPropios.h"

FormaPlural Plural::Forma(std::int64_t n, std::int32_t idioma) {
  const bool frances = idioma != 0 && idioma != 1;
  if (n == 1 || (frances && n == 0)) return FormaPlural::uno;
  return FormaPlural::varios;
}

std::string Plural::Texto(std::string_view clave, std::int64_t n, std::int32_t idioma) {
  // For n = 0, language 2 reads the "_uno" row and language 1 the "_varios" row.
  const std::string fila = std::string(clave) + (Forma(n, idioma) == FormaPlural::uno ? "_uno" : "_varios");
  return Plantilla::Rellenar(TextosPropios::Texto(fila, idioma), {{"n", std::to_string(n)}});
}
