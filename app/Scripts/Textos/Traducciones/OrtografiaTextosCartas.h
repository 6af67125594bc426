#pragma once
// The spelling check of the card texts: every word must be known to the language's dictionary
// (hunspell's es_ES, en_GB, fr_FR) or stand in our own word list (tarot terms the dictionaries
// lack). The list can also refuse spellings a dictionary allows, so English stays British
// ("toward", "gray" and "-ize" forms pass en_GB).
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"
#include "engine/platform/SpellDictionary.h"

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// content/ortografia.txt: sections [es], [en], [fr]; one word a line; "!word" refuses a spelling;
// lines starting with '#' are comments.
struct ListaPalabras {
  std::array<std::set<std::string>, 3> aceptadas;
  std::array<std::set<std::string>, 3> rechazadas;  // in lower case
  std::vector<std::string> problemas;
  static ListaPalabras Leer(std::string_view texto);
  static ListaPalabras LeerArchivo(const std::filesystem::path& archivo);
};

class OrtografiaTextosCartas {
 public:
  static constexpr const char* kArchivoLista = "content/ortografia.txt";
  static constexpr std::array<const char*, 3> kDiccionarios{"es_ES", "en_GB", "fr_FR"};

  // The words of a text: runs of letters, with apostrophes (' or U+2019) and hyphens inside them.
  static std::vector<std::string> Palabras(std::string_view texto);
  // The unknown or refused words of one text, each once, as rules ("spelling: ...").
  static std::vector<std::string> RevisarTexto(std::string_view texto, int idioma, engine::SpellDictionary& diccionario,
                                               const ListaPalabras& lista);
  // One fault per text and unknown or refused word.
  static std::vector<FaltaTexto> Revisar(const ContenidoCartas& contenido, int idioma,
                                         engine::SpellDictionary& diccionario, const ListaPalabras& lista);
};
