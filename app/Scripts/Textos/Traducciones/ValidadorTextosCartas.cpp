/*
 * Checks the form, length, typography and uniqueness of a language's card texts. Validar goes
 * through the general texts and then the relationship ones, gathering faults instead of stopping
 * at the first, and takes its limits from MedidasIdioma. The lengths of the texts present are
 * collected along the way for a median check per kind, and a last pass compares the two texts of
 * each card. FaltaTexto::Describir turns a fault into a readable line.
 */
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace {
const char* kTipos[2] = {"general", "relationship"};

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Besides ASCII blanks it looks for U+00A0, the bytes C2 A0, at either end. The size test keeps
// the subtraction from wrapping on a one-byte text.
bool EmpiezaOTerminaEnBlanco(const std::string& s) {
  if (s.empty()) return false;
  auto nbsp = [](const std::string& t, std::size_t at) { return t.compare(at, 2, "\xC2\xA0") == 0; };
  return EsBlanco(s.front()) || EsBlanco(s.back()) || nbsp(s, 0) || (s.size() >= 2 && nbsp(s, s.size() - 2));
}

// Cuts at each "\n\n" and always returns at least one piece. "A\n\n\nB" gives "A" and "\nB", so
// the extra line break shows up as leading white space.
std::vector<std::string> Parrafos(const std::string& t) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (true) {
    std::size_t f = t.find("\n\n", pos);
    out.push_back(t.substr(pos, f == std::string::npos ? std::string::npos : f - pos));
    if (f == std::string::npos) break;
    pos = f + 2;
  }
  return out;
}

// Markup looks like a tag: '<' followed by a letter, '/' or '!'.
bool TieneMarcado(const std::string& t) {
  // Stops one byte early because it looks at the next one. "a < b" passes, since a space follows
  // the sign.
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == '<' && (std::isalpha(static_cast<unsigned char>(t[i + 1])) || t[i + 1] == '/' || t[i + 1] == '!'))
      return true;
  return false;
}

// French typography: U+00A0 (or U+202F) before ; : ! ? and », after «.
bool TipografiaFrancesa(std::string_view t) {
  auto espacio_fino = [&](std::size_t fin) {  // the code point ending just before byte `fin`
    return (fin >= 2 && t.compare(fin - 2, 2, "\xC2\xA0") == 0) ||
           (fin >= 3 && t.compare(fin - 3, 3, "\xE2\x80\xAF") == 0);
  };
  // Each sign is judged on its own, so "?!" fails at the second one, which follows '?' and not a
  // no-break space.
  for (std::size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == ';' || c == ':' || c == '!' || c == '?') {
      if (i == 0 || !espacio_fino(i)) return false;
    } else if (t.compare(i, 2, "\xC2\xBB") == 0) {  // »
      if (!espacio_fino(i)) return false;
    } else if (t.compare(i, 2, "\xC2\xAB") == 0) {  // «
      // The two bytes of « have matched, so i + 2 is at most the text's size and compare stays in
      // range.
      bool ok = t.compare(i + 2, 2, "\xC2\xA0") == 0 || t.compare(i + 2, 3, "\xE2\x80\xAF") == 0;
      if (!ok) return false;
    }
  }
  return true;
}
}  // namespace

// Spanish has no rule here, English only the apostrophe rule, and French both.
std::vector<std::string> ValidadorTextosCartas::Tipografia(std::string_view texto, int idioma) {
  std::vector<std::string> reglas;
  if (idioma != 0 && texto.find('\'') != std::string_view::npos)
    reglas.push_back("typography: a straight apostrophe, where ’ is written");
  if (idioma != 0 && idioma != 1 && !TipografiaFrancesa(texto))
    reglas.push_back("French typography: a no-break space is needed before ; : ! ? and inside « »");
  return reglas;
}

// Counts the bytes that do not continue a sequence: "é" is two bytes but one code point. Byte
// lengths would make accented texts seem longer.
std::size_t ValidadorTextosCartas::PuntosDeCodigo(const std::string& s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

MedidasIdioma MedidasIdioma::Para(int idioma) {
  switch (idioma) {
    case 0:
      return {193, 490, 1189, 93, 291.5, 843};
    case 1:
      return {180, 440, 1151, 75, 268, 789};
    default:
      return {123, 515.5, 1311, 112, 313.5, 972};
  }
}

// A carta of -1 marks a fault of the whole set: "fr: general texts: ..." instead of "fr: card 5,
// general text: ...".
std::string FaltaTexto::Describir(const std::string& idioma) const {
  std::string s = idioma + ": ";
  if (carta >= 0) s += "card " + std::to_string(carta) + ", ";
  s += tipo + " text";
  s += carta >= 0 ? ": " : "s: ";
  return s + regla;
}

std::vector<FaltaTexto> ValidadorTextosCartas::Validar(const ContenidoCartas& c, int idioma,
                                                       const std::vector<const ContenidoCartas*>& otros) {
  std::vector<FaltaTexto> faltas;
  MedidasIdioma m = MedidasIdioma::Para(idioma);
  const double minimos[2] = {m.general_min, m.relacion_min}, maximos[2] = {m.general_max, m.relacion_max};
  const double medianas[2] = {m.general_mediana, m.relacion_mediana};
  // A general text may have up to 6 paragraphs, a relationship text up to 3.
  const std::size_t max_parrafos[2] = {6, 3};
  // Maps each text to the card and kind that used it first. Shared by both kinds, so a general
  // text reused as another card's relationship text is found.
  std::map<std::string, std::pair<int, int>> vistos;
  for (int tipo = 0; tipo < 2; ++tipo) {
    std::vector<double> longitudes;
    for (int i = 0; i < 78; ++i) {
      const std::string& t =
          tipo == 0 ? c.generales[static_cast<std::size_t>(i)] : c.relaciones[static_cast<std::size_t>(i)];
      auto falta = [&](std::string regla) { faltas.push_back({i, kTipos[tipo], std::move(regla)}); };
      // An empty text gets this one fault and stays out of the median, which would otherwise be
      // pulled down.
      if (t.empty()) {
        falta("missing");
        continue;
      }
      if (TieneMarcado(t)) falta("contains markup");
      if (t.find("\n\n\n") != std::string::npos) falta("paragraphs separated by more than one empty line");
      for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] != '\n') continue;
        // A line break is allowed only next to another one: "A\nB" is a fault, "A\n\nB" is not.
        // One report per text is enough.
        bool doble = (k + 1 < t.size() && t[k + 1] == '\n') || (k > 0 && t[k - 1] == '\n');
        if (!doble) {
          falta("a line break inside a paragraph");
          break;
        }
      }
      if (t.find('\r') != std::string::npos || t.find('\t') != std::string::npos) falta("a carriage return or tab");
      if (EmpiezaOTerminaEnBlanco(t)) falta("leading or trailing white space");
      auto ps = Parrafos(t);
      for (auto& p : ps)
        if (p.empty() || EmpiezaOTerminaEnBlanco(p)) {
          falta("a paragraph with leading or trailing white space, or empty");
          break;
        }
      if (ps.size() < 1 || ps.size() > max_parrafos[tipo])
        falta(std::to_string(ps.size()) + " paragraphs, expected 1 to " + std::to_string(max_parrafos[tipo]));
      double n = static_cast<double>(PuntosDeCodigo(t));
      longitudes.push_back(n);
      if (n < minimos[tipo] || n > maximos[tipo])
        falta("length " + std::to_string(static_cast<long>(n)) + " outside " +
              std::to_string(static_cast<long>(minimos[tipo])) + " to " +
              std::to_string(static_cast<long>(maximos[tipo])));
      for (auto& regla : Tipografia(t, idioma)) falta(std::move(regla));
      // try_emplace keeps the first holder, so later copies all name that card.
      auto [it, nuevo] = vistos.try_emplace(t, i, tipo);
      if (!nuevo)
        falta("the same text as card " + std::to_string(it->second.first) + "'s " + kTipos[it->second.second] +
              " text");
      // Both kinds of the other language are searched, and only the first matching card of each
      // language is reported.
      for (const ContenidoCartas* o : otros) {
        if (!o) continue;
        for (std::size_t j = 0; j < 78; ++j)
          if (o->generales[j] == t || o->relaciones[j] == t) {
            falta("the same text as card " + std::to_string(j) + " of another language");
            break;
          }
      }
    }
    if (!longitudes.empty()) {
      std::sort(longitudes.begin(), longitudes.end());
      std::size_t k = longitudes.size();
      // With an even count the two middle values are averaged: for 4 lengths, those at positions 1
      // and 2.
      double mediana = k % 2 ? longitudes[k / 2] : (longitudes[k / 2 - 1] + longitudes[k / 2]) / 2;
      // For an expected median of 490 the margin is 73.5, so 416.5 to 563.5 is accepted.
      if (std::fabs(mediana - medianas[tipo]) > 0.15 * medianas[tipo])
        faltas.push_back(
            {-1, kTipos[tipo],
             "median length " + std::to_string(mediana) + " is not within 15% of " + std::to_string(medianas[tipo])});
    }
  }
  // The map above names only the first card with a text; this pass still reports a card's own
  // matching pair when an earlier card had that text.
  for (int i = 0; i < 78; ++i) {
    const auto& g = c.generales[static_cast<std::size_t>(i)];
    if (!g.empty() && g == c.relaciones[static_cast<std::size_t>(i)])
      faltas.push_back({i, "relationship", "the same as the card's general text"});
  }
  return faltas;
}
