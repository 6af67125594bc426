/*
 * Turns the text of a card file into 156 strings plus a list of problems. Leer walks the text line
 * by line in memory, LeerArchivo puts a size-capped read before it and the path before each
 * problem, and EscribirCatalogo copies the outcome into a catalogue's arrays and logs the
 * problems. A fault of form does not stop the reading: it is noted and the sections that parse are
 * kept. EscribirCatalogo joins its file name to directorio_assets, so that path must be set before
 * a catalogue is filled.
 */
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"

#include <charconv>
#include <set>

ContenidoCartas ArchivoTextosCartas::Leer(std::string_view texto) {
  ContenidoCartas c;
  // Some editors begin a UTF-8 file with a byte-order mark: it is not text of the first line.
  texto = engine::WithoutBom(texto);
  // Points at the text of the open section inside c; null before the first header and after a
  // refused one.
  std::string* actual = nullptr;
  std::vector<std::string> cuerpo;
  std::set<std::pair<int, int>> vistos;
  // Joins the body with '\n' after dropping the empty lines at both ends, so the lines "", "A",
  // "", "B", "" become "A\n\nB". It does nothing when no section is open.
  auto cerrar = [&] {
    if (!actual) return;
    while (!cuerpo.empty() && cuerpo.back().empty()) cuerpo.pop_back();
    std::size_t inicio = 0;
    while (inicio < cuerpo.size() && cuerpo[inicio].empty()) ++inicio;
    std::string t;
    for (std::size_t i = inicio; i < cuerpo.size(); ++i) {
      if (i > inicio) t += '\n';
      t += cuerpo[i];
    }
    *actual = std::move(t);
    cuerpo.clear();
  };
  std::size_t numero = 0;
  std::size_t pos = 0;
  while (pos <= texto.size()) {
    std::size_t fin = texto.find('\n', pos);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string linea(texto.substr(pos, fin - pos));
    pos = fin + 1;
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();  // files saved with CRLF
    if (auto malo = engine::FirstInvalidUtf8(linea))
      c.problemas.push_back("line " + std::to_string(numero) + ", byte " + std::to_string(*malo + 1) +
                            ": invalid UTF-8 (save the file as UTF-8)");
    // Comment lines are dropped even inside a section and leave no empty line behind, so a
    // paragraph cannot begin with '#'.
    if (!linea.empty() && linea[0] == '#') {
      if (fin == texto.size()) break;
      continue;
    }
    if (!linea.empty() && linea[0] == '[') {
      // "[12 general] NAME" gives cabecera "12 general", indice 12 and tipo "general"; what
      // follows ']' is ignored.
      std::size_t cierre = linea.find(']');
      std::string cabecera = cierre == std::string::npos ? "" : linea.substr(1, cierre - 1);
      std::size_t espacio = cabecera.find(' ');
      int indice = -1;
      std::string tipo = espacio == std::string::npos ? "" : cabecera.substr(espacio + 1);
      if (espacio != std::string::npos) {
        auto r = std::from_chars(cabecera.data(), cabecera.data() + espacio, indice);
        // The number must fill everything before the space: "1x general" or an overflowing number
        // falls back to -1 and is refused below.
        if (r.ec != std::errc() || r.ptr != cabecera.data() + espacio) indice = -1;
      }
      int clase = tipo == "general" ? 0 : tipo == "relationship" ? 1 : -1;
      // The previous body must be stored while actual still points at its own section.
      cerrar();
      actual = nullptr;
      // A refused header leaves actual null, so the non-empty lines below it are reported too. Of
      // two equal sections the first wins, even if it was empty.
      if (indice < 0 || indice > 77 || clase < 0) {
        c.problemas.push_back("line " + std::to_string(numero) +
                              ": a header must be [N general] or [N relationship] with N from 0 to 77");
      } else if (!vistos.insert({indice, clase}).second) {
        c.problemas.push_back("line " + std::to_string(numero) + ": card " + std::to_string(indice) + " has a second " +
                              tipo + " section");
      } else {
        actual = clase == 0 ? &c.generales[static_cast<std::size_t>(indice)]
                            : &c.relaciones[static_cast<std::size_t>(indice)];
      }
      if (fin == texto.size()) break;
      continue;
    }
    if (actual) {
      cuerpo.push_back(std::move(linea));
    } else if (!linea.empty()) {
      c.problemas.push_back("line " + std::to_string(numero) + ": text outside any section");
    }
    if (fin == texto.size()) break;
  }
  // The last section has no header after it to close it.
  cerrar();
  return c;
}

ContenidoCartas ArchivoTextosCartas::LeerArchivo(const std::filesystem::path& archivo) {
  auto files = engine::OpenFileStore();
  engine::FileStore& store = *files;
  std::string error;
  auto texto = engine::ReadCapped(store, archivo, kTamanoMaximo, &error);
  if (!texto) {
    ContenidoCartas c;
    c.problemas.push_back(archivo.string() + ": " + error);
    return c;
  }
  ContenidoCartas c = Leer(*texto);
  for (auto& p : c.problemas) p = archivo.string() + ": " + p;
  return c;
}

void ArchivoTextosCartas::EscribirCatalogo(const char* archivo, std::array<std::string, 78>& generales,
                                           std::array<std::string, 78>& relaciones) {
  ContenidoCartas c = LeerArchivo(directorio_assets / archivo);
  // Kept for the whole process: a catalogue filled again rereads its file but does not repeat the
  // warnings.
  static std::set<std::string> informados;
  if (!c.problemas.empty() && informados.insert(archivo).second)
    for (auto& p : c.problemas) engine::Log::Warning("card texts: " + p);
  // The copy is unconditional, so after a failed read earlier texts are replaced by empty ones.
  for (std::size_t i = 0; i < 78; ++i) generales[i] = c.generales[i];
  for (std::size_t i = 0; i < 78; ++i) relaciones[i] = c.relaciones[i];
}
