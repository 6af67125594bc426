#include "Scripts/Diario/DiarioLecturas.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Log.h"

journal::Journal& DiarioLecturas::Diario() {
  static journal::Journal diario;
  return diario;
}

void DiarioLecturas::Abrir(const std::filesystem::path& carpeta) {
  carpeta_diario = carpeta;
  ultimo_fallo = Fallo::ninguno;
  apertura = Diario().Open(carpeta / kArchivo);
  switch (apertura.state) {
    case journal::OpenState::Opened:
    case journal::OpenState::Created:
      break;
    case journal::OpenState::Replaced:
      engine::Log::Error("The journal " + (carpeta / kArchivo).string() + " was unusable (" + apertura.reason +
                         "); it was kept as " + apertura.keptAside.string() + " and a new one was started.");
      break;
    case journal::OpenState::Unavailable:
      engine::Log::Error("The journal cannot be used this run: " + apertura.reason);
      break;
  }
}

void DiarioLecturas::Cerrar() { Diario().Close(); }

void DiarioLecturas::GuardarTiradaActual() {
  std::string error;
  if (!Diario().Add(TiradaGuardada::EntradaDeLaTiradaActual(RelojPared::Ahora()), &error)) {
    ultimo_fallo = Fallo::guardar;
    engine::Log::Error("The reading could not be kept in the journal: " + error);
  }
}

bool DiarioLecturas::Borrar(std::int64_t id) {
  std::string error;
  if (Diario().Remove(id, &error)) return true;
  ultimo_fallo = Fallo::borrar;
  engine::Log::Error("A journal entry could not be deleted: " + error);
  return false;
}

bool DiarioLecturas::BorrarTodo() {
  std::string error;
  if (Diario().RemoveAll(&error)) return true;
  ultimo_fallo = Fallo::borrar;
  engine::Log::Error("The journal could not be emptied: " + error);
  return false;
}

std::string DiarioLecturas::Aviso(std::int32_t idioma) {
  std::string aviso;
  auto agregar = [&](std::string texto) {
    if (!aviso.empty()) aviso += "\n";
    aviso += texto;
  };
  if (apertura.state == journal::OpenState::Replaced)
    agregar(Plantilla::Rellenar(
        TextosPropios::Texto(apertura.newerVersion ? "diario_aviso_version" : "diario_aviso_ilegible", idioma),
        {{"archivo", apertura.keptAside.filename().string()}}));
  else if (apertura.state == journal::OpenState::Unavailable)
    agregar(Plantilla::Rellenar(TextosPropios::Texto("diario_no_disponible", idioma),
                                {{"carpeta", carpeta_diario.string()}}));
  if (ultimo_fallo == Fallo::guardar) agregar(std::string(TextosPropios::Texto("diario_error_guardar", idioma)));
  if (ultimo_fallo == Fallo::borrar) agregar(std::string(TextosPropios::Texto("diario_error_borrar", idioma)));
  return aviso;
}
