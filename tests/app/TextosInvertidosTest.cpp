/*
 * Checks the rules that a deck's reversed card texts must meet beside the upright ones, first on
 * texts in memory and then on files in a folder. Contenido builds a full set of 78 general and 78
 * relationship texts, EnArchivo writes such a set in the sectioned file form, and Tiene looks for
 * one fault by card, kind and rule. The file test works in a temporary folder, which it removes at
 * its end.
 */
#include "Scripts/Textos/Traducciones/TextosInvertidos.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {
std::string Repeat(const std::string& s, std::size_t n) {
  // Repeats `s` past `n` characters and cuts the surplus: 12 characters repeated to 470 give 39
  // whole copies and the first 2 characters of another. `s` must not be empty, or the loop would
  // not end.
  std::string out;
  while (out.size() < n) out += s;
  return out.substr(0, n);
}
// Texts of every card inside the Spanish lengths, distinct per card and per `semilla`.
ContenidoCartas Contenido(const std::string& semilla) {
  ContenidoCartas c;
  for (std::size_t i = 0; i < 78; ++i) {
    // The filler is the same for each card, so the seed and the card number alone keep the texts
    // apart.
    c.generales[i] = semilla + " general " + std::to_string(i) + " " + Repeat("abcde fghij ", 470) + ".";
    c.relaciones[i] = semilla + " love " + std::to_string(i) + " " + Repeat("klmno pqrst ", 280) + ".";
  }
  return c;
}
std::string EnArchivo(const ContenidoCartas& c, int sin_seccion) {
  std::string s = "# Reversed card texts.\n\n";
  for (int i = 0; i < 78; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Leaves out just the general section of card `sin_seccion`; its relationship section is still
    // written.
    if (i != sin_seccion) s += "[" + std::to_string(i) + " general] CARD\n" + c.generales[k] + "\n\n";
    s += "[" + std::to_string(i) + " relationship] CARD\n" + c.relaciones[k] + "\n\n";
  }
  return s;
}
bool Tiene(const std::vector<FaltaTexto>& faltas, int carta, const std::string& tipo, const std::string& regla) {
  // Card and kind must match exactly, but `regla` may be any part of the message, so its wording
  // can grow around the key word.
  for (auto& f : faltas)
    if (f.carta == carta && f.tipo == tipo && f.regla.find(regla) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(TextosInvertidos, HeldToTheUprightRulesAndNeverTheUprightTextAgain) {
  const auto derechos = Contenido("Upright");
  EXPECT_TRUE(TextosInvertidos::Validar(Contenido("Reversed"), derechos, 0).empty());

  auto copia = Contenido("Reversed");
  // Four separate faults on four different cards, so that each can be looked up without another
  // hiding it.
  copia.generales[12] = derechos.generales[12];
  copia.relaciones[40] = derechos.relaciones[40];
  copia.relaciones[3].clear();
  copia.generales[7] += " <color=#fff>x</color>";
  const auto faltas = TextosInvertidos::Validar(copia, derechos, 0);
  EXPECT_TRUE(Tiene(faltas, 12, "general", "upright"));
  EXPECT_TRUE(Tiene(faltas, 40, "relationship", "upright"));
  EXPECT_TRUE(Tiene(faltas, 3, "relationship", "missing"));
  EXPECT_TRUE(Tiene(faltas, 7, "general", "markup"));
  EXPECT_FALSE(Tiene(faltas, 3, "relationship", "upright")) << "a missing text is not also a copy";
}

TEST(TextosInvertidos, TheCheckReadsTheFilesThatAreThereAndNamesTheFileOfEachFault) {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char patron[] = "/tmp/tarot-reversed-test-XXXXXX";
  ASSERT_NE(::mkdtemp(patron), nullptr);
  const std::filesystem::path carpeta = patron;
  std::filesystem::create_directories(carpeta / "content");
  const std::vector<ContenidoCartas> derechos{Contenido("Uno"), Contenido("Two"), Contenido("Trois")};
  std::vector<std::string> faltas;
  TextosInvertidos::Revisar(carpeta, derechos, faltas);
  EXPECT_TRUE(faltas.empty()) << "no reversed file yet: nothing to fault";

  // The temporary stream closes at the end of this statement, so the file is complete before
  // Revisar reads it. It is the English file, checked with card 30's general section left out.
  std::ofstream(carpeta / "content/cartas_invertidas_en.txt") << EnArchivo(Contenido("Reversed"), 30);
  TextosInvertidos::Revisar(carpeta, derechos, faltas);
  ASSERT_FALSE(faltas.empty());
  bool nombrada = false;
  // One message has to hold both the file name and the card number; two messages with one each
  // would not do.
  for (auto& f : faltas)
    nombrada =
        nombrada || (f.find("cartas_invertidas_en.txt") != std::string::npos && f.find("30") != std::string::npos);
  EXPECT_TRUE(nombrada) << faltas.front();
  std::filesystem::remove_all(carpeta);
}
