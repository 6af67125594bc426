#pragma once
// The app's journal: opened once at start in the data folder, written when a reading is composed,
// read by the journal screens. Whatever goes wrong with it is logged and told on the journal screen
// (Aviso); the app goes on without it and no reading screen waits for it. A save that meets another
// copy's lock is kept in memory and tried again (Reintentar: on every journal screen, after the next
// save, on a timer where the platform has one, and at exit), never waited for inside a frame.
#include "services/journal/Journal.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class DiarioLecturas {
 public:
  static constexpr const char* kArchivo = "journal.db";

  static void Abrir(const std::filesystem::path& carpeta);
  static void Cerrar();
  static journal::Journal& Diario();
  static bool Disponible() { return Diario().IsOpen(); }
  // The data folder the journal was opened in.
  static const std::filesystem::path& Carpeta() { return carpeta_diario; }

  // Saves the finished reading of the reading state, now; a failure is remembered for the notice.
  static void GuardarTiradaActual();
  // Tries the saves still waiting for the journal; true when none is left.
  static bool Reintentar();
  static bool Borrar(std::int64_t id);
  // Keeps `nota` as the note of entry `id`; a failure is logged and remembered for the notice.
  static bool GuardarNota(std::int64_t id, const std::string& nota);
  static bool BorrarTodo();

  // The journal into a new file the user keeps (tarot-journal-20261224-2315.json, Exchange.h), in
  // the documents folder, or the data folder when the desktop names none and it outlives the run.
  // What to tell the user, in the current language.
  static std::string Exportar();
  // Merges the newest export in the documents folder (or the data folder, as above).
  static std::string ImportarUltima();
  // Merges an export's text: refused whole, with nothing changed, when it is damaged, another
  // program's, or holds an entry this app could not show. What to tell the user.
  static std::string Importar(const std::string& texto, const std::string& nombre);

  // What the user should know about the journal, in `idioma`; empty when all is well.
  static std::string Aviso(std::int32_t idioma);

  // The entry that the reopened-reading and card-of-the-day screens show (0: none).
  static inline std::int64_t entrada_abierta = 0;

 private:
  enum class Fallo { ninguno, guardar, borrar };
  static inline Fallo ultimo_fallo = Fallo::ninguno;
  static inline journal::OpenReport apertura;
  static inline std::filesystem::path carpeta_diario;
  static inline std::vector<journal::Entry> pendientes;
  static inline bool reintento_programado = false;
};
