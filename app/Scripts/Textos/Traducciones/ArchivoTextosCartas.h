#pragma once
// The card-text content files, one per language, written so a translator can edit them without a
// programmer: sections "[N general] NAME" and "[N relationship] NAME", N the card index 0..77; the
// text is the lines below the header, one line per paragraph, paragraphs separated by one empty
// line; lines starting with '#' are comments. Blank lines before the next header are not part of
// the text.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ContenidoCartas {
  std::array<std::string, 78> generales{};
  std::array<std::string, 78> relaciones{};
  std::vector<std::string> problemas;  // faults of the file's form (line numbers included)
};

class ArchivoTextosCartas {
 public:
  static constexpr std::size_t kTamanoMaximo = 2 * 1024 * 1024;

  static ContenidoCartas Leer(std::string_view texto);
  // Reads the file from the assets folder; a missing or unreadable file is one problem.
  static ContenidoCartas LeerArchivo(const std::filesystem::path& archivo);
  // Fills a catalogue's two arrays from its file, index 0 to 77 in order, general texts first.
  // Texts the file lacks stay empty; problems are reported once per file.
  static void EscribirCatalogo(const char* archivo, std::array<std::string, 78>& generales,
                               std::array<std::string, 78>& relaciones);

  static inline std::filesystem::path directorio_assets;
};
