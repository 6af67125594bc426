/*
 * Keeps one journal for the whole app and turns what happens to it into log lines and messages for
 * the user. Finished readings go through the queue `pendientes`, which Reintentar empties in
 * order; deletions and notes go straight to the journal. Abrir has to run first, as it sets the
 * folder and resets the queue and the remembered failure. Aviso later builds its notice from the
 * opening report, the queue and that failure. Exports and imports pass through the Exchange format
 * and return their own message instead.
 */
#include "Scripts/Diario/DiarioLecturas.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/core/Timers.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sharing.h"
#include "services/journal/Exchange.h"

#include <algorithm>
#include <cstdio>

#include <chrono>
#include <thread>

// Built on the first call and shared by all callers, whether or not it could be opened.
journal::Journal& DiarioLecturas::Diario() {
  static journal::Journal diario;
  return diario;
}

void DiarioLecturas::Abrir(const std::filesystem::path& carpeta) {
  // Set before opening, so Carpeta() names the folder even when the journal turns out to be
  // unavailable.
  carpeta_diario = carpeta;
  ultimo_fallo = Fallo::ninguno;
  pendientes.clear();
  apertura = Diario().Open(carpeta / kArchivo);
  // Only the two bad states are logged. After Replaced there is a new journal to work with; after
  // Unavailable there is none, and `apertura` keeps the details for Aviso.
  switch (apertura.state) {
    case journal::OpenState::Opened:
    case journal::OpenState::Created:
      break;
    case journal::OpenState::Replaced:
      engine::Log::Error("The journal " + (carpeta / kArchivo).string() + " was unusable (" + apertura.reason +
                         "); it was kept as " + apertura.keptAside.string() + " and a new one was started.");
      break;
    case journal::OpenState::Unavailable:
      engine::Log::Error("The journal in " + carpeta.string() + " cannot be used this run: " + apertura.reason);
      break;
  }
}

// Waits at most 40 times 50 ms, about 2 seconds, with one more try after the last wait. Only a
// busy journal causes waiting: for other failures Reintentar drops the reading and returns true.
// What is still queued at the end is logged and lost.
void DiarioLecturas::Cerrar() {
  // At exit a moment's wait is fine: another copy's save takes milliseconds.
  for (int intento = 0; !Reintentar() && intento < 40; ++intento)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!pendientes.empty())
    engine::Log::Error("The journal stayed busy: " + std::to_string(pendientes.size()) +
                       " reading(s) could not be kept.");
  pendientes.clear();
  Diario().Close();
}

void DiarioLecturas::GuardarTiradaActual() {
  // The entry is built now, with the present time, so a delayed save still carries the moment of
  // the reading. It joins the end of the queue, behind older ones still waiting.
  pendientes.push_back(TiradaGuardada::EntradaDeLaTiradaActual(RelojPared::Ahora()));
  Reintentar();
}

// Works from the front of the queue. A saved entry leaves it, a busy journal stops the loop with
// false and keeps the rest, and any other error drops the entry and goes on. True therefore means
// that nothing is waiting, not that everything was saved.
bool DiarioLecturas::Reintentar() {
  while (!pendientes.empty()) {
    std::string error;
    if (Diario().Add(pendientes.front(), &error)) {
      pendientes.erase(pendientes.begin());
      continue;
    }
    if (Diario().IsOpen() && Diario().Busy()) {
      // The flag allows one timer at a time, however many saves or screens call this while the
      // journal is busy.
      if (engine::Timers::Available() && !reintento_programado) {
        reintento_programado = true;
        engine::Timers::After(1.0, [] {
          // Cleared before the new try, so that a journal still busy can set the next timer.
          reintento_programado = false;
          Reintentar();
        });
      }
      return false;
    }
    // Dropped so that an entry that cannot be saved does not hold up those behind it.
    pendientes.erase(pendientes.begin());
    // Stays set for Aviso until the next Abrir; a later failure of the other kind takes its place.
    ultimo_fallo = Fallo::guardar;
    engine::Log::Error("The reading could not be kept in the journal: " + error);
  }
  return true;
}

bool DiarioLecturas::Borrar(std::int64_t id) {
  std::string error;
  if (Diario().Remove(id, &error)) return true;
  ultimo_fallo = Fallo::borrar;
  engine::Log::Error("A journal entry could not be deleted: " + error);
  return false;
}

bool DiarioLecturas::GuardarNota(std::int64_t id, const std::string& nota) {
  std::string error;
  if (Diario().SetNote(id, nota, &error)) return true;
  ultimo_fallo = Fallo::guardar;
  engine::Log::Error("The note could not be kept in the journal: " + error);
  return false;
}

bool DiarioLecturas::BorrarTodo() {
  std::string error;
  if (Diario().RemoveAll(&error)) return true;
  ultimo_fallo = Fallo::borrar;
  engine::Log::Error("The journal could not be emptied: " + error);
  return false;
}

namespace {
constexpr const char* kPrefijoExportacion = "tarot-journal-";

// Where exports go and are looked for: the documents folder, else the data folder when it outlives
// the run (a file in a folder removed at exit would be lost).
std::optional<std::filesystem::path> CarpetaExportaciones(engine::Sharing& s) {
  if (auto d = s.DocumentsFolder()) return d;
  if (!engine::Options::Get("data-dir-temporary")) return DiarioLecturas::Carpeta();
  return std::nullopt;
}

// A card of the day or a reading this app could have made: anything else makes the file damaged.
bool SePuedeMostrar(const journal::Entry& e) {
  // A card of the day is checked here, one card from 0 to 77; other kinds are shown if
  // TiradaGuardada can rebuild them.
  if (e.kind == journal::Kind::DailyCard) return e.cards.size() == 1 && e.cards[0] >= 0 && e.cards[0] < 78;
  return TiradaGuardada::Desde(e).has_value();
}
}  // namespace

// Checks file support, the journal and the folder in that order before writing; each failure is
// logged with its own reason but gives the user the same message.
std::string DiarioLecturas::Exportar() {
  auto error = [](const std::string& motivo) {
    engine::Log::Error("The journal could not be exported: " + motivo);
    return std::string(TextosPropios::Texto("diario_error_exportar"));
  };
  engine::Sharing* s = engine::Sharing::Current();
  if (!s) return error("no file support in this run");
  if (!Disponible()) return error("the journal cannot be used");
  const auto carpeta = CarpetaExportaciones(*s);
  if (!carpeta) return error("no documents folder in this run");
  std::error_code ec;
  std::filesystem::create_directories(*carpeta, ec);
  const std::int64_t ahora = RelojPared::Ahora();
  const HoraLocal h = RelojPared::Local(ahora);
  char nombre[64];
  // Year first and each field padded with zeros, so that comparing names as text compares their
  // times, which ImportarUltima relies on: 20260905-0807 comes before 20261224-2315.
  std::snprintf(nombre, sizeof nombre, "%s%04d%02d%02d-%02d%02d", kPrefijoExportacion, h.anio, h.mes, h.dia, h.hora,
                h.minuto);
  const auto entradas = Diario().All();
  std::string problema;
  const auto archivo = s->SaveFile(*carpeta, nombre, "json", journal::Exchange::Write(entradas, ahora), &problema);
  if (!archivo) return error(problema);
  engine::Log::Info("The journal (" + std::to_string(entradas.size()) + " entries) was exported to " +
                    archivo->string() + ".");
  // A path that is not absolute gives no folder to tell the user about, so this message names the
  // file alone.
  if (!archivo->is_absolute())
    return Plantilla::Rellenar(TextosPropios::Texto("diario_exportado_descarga"), {{"archivo", archivo->string()}});
  // The person is told the file and its folder by name; the whole path is in the log above.
  return Plantilla::Rellenar(
      TextosPropios::Texto("diario_exportado"),
      {{"archivo", archivo->filename().string()}, {"carpeta", archivo->parent_path().filename().string()}});
}

std::string DiarioLecturas::ImportarUltima() {
  engine::Sharing* s = engine::Sharing::Current();
  // Without file support there is no folder either; the search is skipped and the answer is that
  // no export was found, with "-" as the folder.
  const auto carpeta = s ? CarpetaExportaciones(*s) : std::nullopt;
  // The folder's own name, as its file manager shows it (a trailing separator names nothing).
  const std::string nombre_carpeta =
      carpeta ? (carpeta->has_filename() ? *carpeta : carpeta->parent_path()).filename().string() : std::string("-");
  std::filesystem::path ultima;
  // A folder that cannot be opened sets `ec` and gives an empty listing instead of an exception,
  // which also ends as no export found.
  std::error_code ec;
  if (carpeta)
    for (const auto& f : std::filesystem::directory_iterator(*carpeta, ec)) {
      const std::string n = f.path().filename().string();
      // The names sort by their time; the newest is the greatest.
      if (n.rfind(kPrefijoExportacion, 0) == 0 && f.path().extension() == ".json" &&
          (ultima.empty() || n > ultima.filename().string()))
        ultima = f.path();
    }
  if (ultima.empty())
    return Plantilla::Rellenar(TextosPropios::Texto("diario_importar_ninguno"), {{"carpeta", nombre_carpeta}});
  const auto disco = engine::OpenFileStore();
  std::string problema;
  // The size limit is passed to the read itself, so it applies before any parsing.
  const auto texto = engine::ReadCapped(*disco, ultima, journal::Exchange::kMaxBytes, &problema);
  if (!texto) {
    engine::Log::Error("The journal export " + ultima.string() + " was not imported: " + problema);
    return Plantilla::Rellenar(TextosPropios::Texto("diario_importar_rechazado"),
                               {{"archivo", ultima.filename().string()}});
  }
  engine::Log::Info("Importing the journal export " + ultima.string() + ".");
  return Importar(*texto, ultima.filename().string());
}

// Goes in three steps: parse the text, check each entry, then merge. The merge comes last so that
// one bad entry refuses the file before the journal is touched.
std::string DiarioLecturas::Importar(const std::string& texto, const std::string& nombre) {
  auto rechazado = [&](const std::string& motivo) {
    engine::Log::Error("The journal export " + nombre + " was not imported: " + motivo);
    return Plantilla::Rellenar(TextosPropios::Texto("diario_importar_rechazado"), {{"archivo", nombre}});
  };
  std::string motivo;
  auto entradas = journal::Exchange::Read(texto, &motivo);
  if (!entradas) return rechazado(motivo);
  const auto mala = std::find_if(entradas->begin(), entradas->end(), [](const auto& e) { return !SePuedeMostrar(e); });
  // Counted from one for the log: a bad entry at index 2 is reported as entry 3.
  if (mala != entradas->end())
    return rechazado("entry " + std::to_string(mala - entradas->begin() + 1) + " is not a reading of this app");
  std::string error;
  const auto hecho = Diario().Merge(*entradas, &error);
  // The file itself was accepted by now, so the user gets a different message from the one for a
  // refused file.
  if (!hecho) {
    engine::Log::Error("The journal export " + nombre + " could not be merged: " + error);
    return std::string(TextosPropios::Texto("diario_error_importar"));
  }
  engine::Log::Info("Imported " + nombre + ": " + std::to_string(hecho->added) + " new, " +
                    std::to_string(hecho->already) + " already kept.");
  return Plantilla::Rellenar(
      TextosPropios::Texto("diario_importado"),
      {{"archivo", nombre}, {"nuevas", std::to_string(hecho->added)}, {"repetidas", std::to_string(hecho->already)}});
}

// Collects up to four lines: one on the opening, one for readings still waiting and one for the
// last failure, which is either of saving or of deleting. None of them applying leaves it empty.
std::string DiarioLecturas::Aviso(std::int32_t idioma) {
  std::string aviso;
  auto agregar = [&](std::string texto) {
    if (!aviso.empty()) aviso += "\n";
    aviso += texto;
  };
  // The order of the branches matters: an unavailable journal whose old file was set aside has to
  // be caught before the general case, or the user would not learn that file's name.
  if (apertura.state == journal::OpenState::Replaced)
    agregar(Plantilla::Rellenar(
        TextosPropios::Texto(apertura.newerVersion ? "diario_aviso_version" : "diario_aviso_ilegible", idioma),
        {{"archivo", apertura.keptAside.filename().string()}}));
  else if (apertura.state == journal::OpenState::Unavailable && !apertura.keptAside.empty())
    agregar(Plantilla::Rellenar(TextosPropios::Texto("diario_apartado_sin_nuevo", idioma),
                                {{"archivo", apertura.keptAside.filename().string()}}));
  else if (apertura.state == journal::OpenState::Unavailable)
    agregar(std::string(TextosPropios::Texto("diario_no_disponible", idioma)));
  // Asking for the notice also tries the waiting saves. This has to come before the next two
  // lines, because the try can itself set `ultimo_fallo`.
  if (!Reintentar()) agregar(std::string(TextosPropios::Texto("diario_lectura_en_espera", idioma)));
  if (ultimo_fallo == Fallo::guardar) agregar(std::string(TextosPropios::Texto("diario_error_guardar", idioma)));
  if (ultimo_fallo == Fallo::borrar) agregar(std::string(TextosPropios::Texto("diario_error_borrar", idioma)));
  return aviso;
}
