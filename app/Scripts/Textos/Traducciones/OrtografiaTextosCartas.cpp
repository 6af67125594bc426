/*
 * Splits card texts into words and reports those that are refused or unknown. ListaPalabras
 * supplies the accepted and refused words of each language; Palabras cuts a text into words,
 * RevisarTexto judges them against the list and the dictionary, and Revisar runs that over both
 * kinds of text of the 78 cards. A refusal outranks both the accepted words and the dictionary.
 * Text is handled as UTF-8 bytes throughout, so the lengths here are byte counts.
 */
#include "Scripts/Textos/Traducciones/OrtografiaTextosCartas.h"

#include "engine/core/FileStore.h"
#include "engine/platform/Platform.h"

#include <cctype>

namespace {
// Letters are ASCII letters and every non-ASCII code point except the punctuation we write
// (U+2019 apostrophe, U+2013/U+2014 dashes, « », the no-break spaces, ellipsis, quotes).
bool EsPuntuacionNoAscii(std::string_view s, std::size_t i, std::size_t* largo) {
  // Compared as whole UTF-8 sequences, since several signs share their first bytes. A sign left
  // out of this table is treated as a letter.
  static const char* kSignos[] = {"\u2019", "\u2018", "\u201C", "\u201D", "\u2013", "\u2014", "\u2026",
                                  "\u00AB", "\u00BB", "\u00A0", "\u202F", "\u00BF", "\u00A1"};
  for (const char* k : kSignos) {
    std::string_view v(k);
    if (s.substr(i, v.size()) == v) {
      *largo = v.size();
      return true;
    }
  }
  return false;
}
// The lead byte gives the length of the sequence: 0xC3, which begins "é", gives 2. A stray
// continuation byte counts as 1, so the caller still moves forward.
std::size_t LargoUtf8(unsigned char c) { return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// Works byte by byte, so in the default C locale only ASCII letters change: "Gray" becomes "gray",
// but "É" stays as it is.
std::string Minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

ListaPalabras ListaPalabras::Leer(std::string_view texto) {
  ListaPalabras l;
  int seccion = -1;
  std::size_t numero = 0, pos = 0;
  while (pos < texto.size()) {
    std::size_t fin = texto.find('\n', pos);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string linea(texto.substr(pos, fin - pos));
    pos = fin + 1;
    ++numero;
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ')) linea.pop_back();
    if (linea.empty() || linea[0] == '#') continue;
    if (linea == "[es]" || linea == "[en]" || linea == "[fr]") {
      seccion = linea == "[es]" ? 0 : linea == "[en]" ? 1 : 2;
      continue;
    }
    // Refuses a word placed before the first section header, an entry with a space inside and a
    // lone "!". Trailing spaces are already gone by now.
    if (seccion < 0 || linea.find(' ') != std::string::npos || linea == "!") {
      l.problemas.push_back("line " + std::to_string(numero) + ": expected one word under [es], [en] or [fr]");
      continue;
    }
    auto idx = static_cast<std::size_t>(seccion);
    // Refused words are stored in lower case and accepted ones as written: "!gray" also refuses
    // "Gray", while accepting "Tarot" does not accept "tarot".
    if (linea[0] == '!')
      l.rechazadas[idx].insert(Minusculas(linea.substr(1)));
    else
      l.aceptadas[idx].insert(linea);
  }
  return l;
}

ListaPalabras ListaPalabras::LeerArchivo(const std::filesystem::path& archivo) {
  auto files = engine::OpenFileStore();
  engine::FileStore& store = *files;
  std::string error;
  auto texto = engine::ReadCapped(store, archivo, 256 * 1024, &error);
  if (!texto) {
    ListaPalabras l;
    l.problemas.push_back(archivo.string() + ": " + error);
    return l;
  }
  ListaPalabras l = Leer(*texto);
  for (auto& p : l.problemas) p = archivo.string() + ": " + p;
  return l;
}

// Builds each word in actual and closes it at the first character that can't belong to it.
// "«peut-être»," yields "peut-être", and "l’amour" stays one word.
std::vector<std::string> OrtografiaTextosCartas::Palabras(std::string_view t) {
  std::vector<std::string> out;
  std::string actual;
  auto cerrar = [&] {
    // An apostrophe or hyphen only joins letters: trailing ones are punctuation.
    while (!actual.empty() && (actual.back() == '\'' || actual.back() == '-')) actual.pop_back();
    // U+2019 takes three bytes in UTF-8, so it is cut off as a unit; removing single bytes would
    // leave a broken sequence.
    if (actual.size() >= 3 && actual.compare(actual.size() - 3, 3, "\u2019") == 0) actual.resize(actual.size() - 3);
    if (!actual.empty()) out.push_back(actual);
    actual.clear();
  };
  for (std::size_t i = 0; i < t.size();) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    std::size_t largo = 0;
    if (std::isalpha(c)) {
      actual += static_cast<char>(c);
      ++i;
    } else if (c >= 0x80 && EsPuntuacionNoAscii(t, i, &largo)) {
      // The typographic apostrophe continues a word already begun; at the start of one it is a
      // quote mark. This branch comes before the general non-ASCII one, which would take « or a
      // dash for a letter.
      if (t.substr(i, largo) == "\u2019" && !actual.empty())
        actual += t.substr(i, largo);
      else
        cerrar();
      i += largo;
    } else if (c >= 0x80) {
      // Limited to the bytes left, so a sequence cut short at the end does not carry i past the
      // text.
      largo = std::min(LargoUtf8(c), t.size() - i);
      actual += t.substr(i, largo);
      i += largo;
    } else if ((c == '\'' || c == '-') && !actual.empty()) {
      actual += static_cast<char>(c);
      ++i;
    } else {
      // Digits also end a word: "3rd" is checked as "rd".
      cerrar();
      ++i;
    }
  }
  cerrar();
  return out;
}

std::vector<std::string> OrtografiaTextosCartas::RevisarTexto(std::string_view texto, int idioma,
                                                              engine::SpellDictionary& diccionario,
                                                              const ListaPalabras& lista) {
  // An index other than 0 and 1 uses the French lists, and this also keeps the array access in
  // range.
  const auto idx = static_cast<std::size_t>(idioma < 0 || idioma > 2 ? 2 : idioma);
  const auto& aceptadas = lista.aceptadas[idx];
  const auto& rechazadas = lista.rechazadas[idx];
  auto conocida = [&](const std::string& w) { return aceptadas.count(w) > 0 || diccionario.Knows(w); };
  std::vector<std::string> reglas;
  std::set<std::string> informadas;
  for (const std::string& w : Palabras(texto)) {
    std::string regla;
    // Tested first, so that a spelling the dictionary knows can still be refused.
    if (rechazadas.count(Minusculas(w))) {
      regla = "spelling: \"" + w + "\" is refused by our word list";
    } else if (!conocida(w)) {
      // Compounds the dictionary lacks as a whole pass when every part is known.
      bool partes = w.find('-') != std::string::npos;
      // "well-known" is tried as "well" and then "known". A word without a hyphen skips the loop
      // with partes false, and an empty part, as in "a--b", fails the whole word.
      for (std::size_t from = 0; partes && from <= w.size();) {
        std::size_t to = w.find('-', from);
        if (to == std::string::npos) to = w.size();
        std::string parte = w.substr(from, to - from);
        partes = !parte.empty() && !rechazadas.count(Minusculas(parte)) && conocida(parte);
        from = to + 1;
      }
      if (!partes) regla = "spelling: unknown word \"" + w + "\"";
    }
    // Repeats are recognised by exact spelling, so "Foo" and "foo" are reported separately.
    if (!regla.empty() && informadas.insert(w).second) reglas.push_back(regla);
  }
  return reglas;
}

// Goes through the general texts first, then the relationship ones. An empty text has no words and
// so gives no fault here.
std::vector<FaltaTexto> OrtografiaTextosCartas::Revisar(const ContenidoCartas& c, int idioma,
                                                        engine::SpellDictionary& diccionario,
                                                        const ListaPalabras& lista) {
  std::vector<FaltaTexto> faltas;
  for (int tipo = 0; tipo < 2; ++tipo)
    for (std::size_t i = 0; i < 78; ++i)
      for (auto& regla : RevisarTexto(tipo == 0 ? c.generales[i] : c.relaciones[i], idioma, diccionario, lista))
        faltas.push_back({static_cast<int>(i), tipo == 0 ? "general" : "relationship", std::move(regla)});
  return faltas;
}
