// The card-text content files from arbitrary bytes: the reader and then the validator, for each of
// the three languages, with the second half of the input read as "another language". Beyond not
// crashing: texts are trimmed as the file format says, every fault names a card and a kind, and a
// file written back from what was read reads the same.
#include "FuzzSupport.h"

#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"
#include "engine/core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
// A line of a text that ends in '\r' cannot survive a rewrite: the reader strips one '\r' per line.
// Bytes that are not UTF-8 are read, and reported again when read back.
bool RewritesCleanly(const std::string& t) {
  return t.find("\r\n") == std::string::npos && (t.empty() || t.back() != '\r') && !engine::FirstInvalidUtf8(t);
}

void CheckText(const std::string& t) {
  if (t.empty()) return;
  FUZZ_CHECK(t.front() != '\n' && t.back() != '\n');
  // A body line starting with '[' or '#' would have been a header or a comment.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i == 0 || t[i - 1] == '\n') FUZZ_CHECK(t[i] != '[' && t[i] != '#');
}

void CheckFaults(const std::vector<FaltaTexto>& faltas, int idioma) {
  for (const auto& f : faltas) {
    FUZZ_CHECK(f.carta >= -1 && f.carta < 78);
    FUZZ_CHECK(f.tipo == "general" || f.tipo == "relationship");
    FUZZ_CHECK(!f.regla.empty());
    FUZZ_CHECK(!f.Describir(idioma == 0 ? "es" : idioma == 1 ? "en" : "fr").empty());
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const ContenidoCartas c = ArchivoTextosCartas::Leer(text);
  const ContenidoCartas otro = ArchivoTextosCartas::Leer(text.substr(size / 2));

  bool clean = true;
  std::string rewritten;
  for (int clase = 0; clase < 2; ++clase)
    for (std::size_t i = 0; i < 78; ++i) {
      const std::string& t = clase == 0 ? c.generales[i] : c.relaciones[i];
      CheckText(t);
      clean = clean && RewritesCleanly(t);
      if (t.empty()) continue;
      rewritten += "[" + std::to_string(i) + (clase == 0 ? " general] X\n" : " relationship] X\n") + t + "\n\n";
    }
  if (clean) {
    const ContenidoCartas again = ArchivoTextosCartas::Leer(rewritten);
    FUZZ_CHECK(again.problemas.empty());
    FUZZ_CHECK(again.generales == c.generales);
    FUZZ_CHECK(again.relaciones == c.relaciones);
  }

  for (int idioma = 0; idioma < 3; ++idioma) {
    CheckFaults(ValidadorTextosCartas::Validar(c, idioma, {&otro, nullptr}), idioma);
  }
  // A text equal to its own other language is always reported.
  bool anyText = false;
  for (const auto& t : c.generales) anyText = anyText || !t.empty();
  for (const auto& t : c.relaciones) anyText = anyText || !t.empty();
  if (anyText) {
    bool reported = false;
    for (const auto& f : ValidadorTextosCartas::Validar(c, 1, {&c}))
      reported = reported || f.regla.find("of another language") != std::string::npos;
    FUZZ_CHECK(reported);
  }
  return 0;
}
