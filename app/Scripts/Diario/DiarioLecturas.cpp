#include "Scripts/Diario/DiarioLecturas.h"

#include "Scripts/Diario/Plantilla.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"

#include <chrono>
#include <thread>

journal::Journal& DiarioLecturas::Diario() {
  static journal::Journal diario;
  return diario;
}

void DiarioLecturas::Abrir(const std::filesystem::path& carpeta) {
  carpeta_diario = carpeta;
  ultimo_fallo = Fallo::ninguno;
  pendientes.clear();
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
      engine::Log::Error("The journal in " + carpeta.string() + " cannot be used this run: " + apertura.reason);
      break;
  }
}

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
  pendientes.push_back(TiradaGuardada::EntradaDeLaTiradaActual(RelojPared::Ahora()));
  Reintentar();
}

bool DiarioLecturas::Reintentar() {
  while (!pendientes.empty()) {
    std::string error;
    if (Diario().Add(pendientes.front(), &error)) {
      pendientes.erase(pendientes.begin());
      continue;
    }
    if (Diario().IsOpen() && Diario().Busy()) {
      if (engine::Timers::Available() && !reintento_programado) {
        reintento_programado = true;
        engine::Timers::After(1.0, [] {
          reintento_programado = false;
          Reintentar();
        });
      }
      return false;
    }
    pendientes.erase(pendientes.begin());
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
  else if (apertura.state == journal::OpenState::Unavailable && !apertura.keptAside.empty())
    agregar(Plantilla::Rellenar(TextosPropios::Texto("diario_apartado_sin_nuevo", idioma),
                                {{"archivo", apertura.keptAside.string()}, {"carpeta", carpeta_diario.string()}}));
  else if (apertura.state == journal::OpenState::Unavailable)
    agregar(std::string(TextosPropios::Texto("diario_no_disponible", idioma)));
  if (!Reintentar()) agregar(std::string(TextosPropios::Texto("diario_lectura_en_espera", idioma)));
  if (ultimo_fallo == Fallo::guardar) agregar(std::string(TextosPropios::Texto("diario_error_guardar", idioma)));
  if (ultimo_fallo == Fallo::borrar) agregar(std::string(TextosPropios::Texto("diario_error_borrar", idioma)));
  return aviso;
}
