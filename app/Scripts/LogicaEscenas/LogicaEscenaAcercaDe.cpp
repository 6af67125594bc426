/*
 * Shows the About text and handles the help key that opens it from other screens. PedirAyuda notes
 * the current scene in a static string, which outlives the scene change, and asks for the About
 * scene. There OnCreate gives that name to the top bars as their way back and empties the string,
 * and OnStart fills the label. The text is composed anew on each opening, so it follows the
 * current language and folders.
 */
#include "Scripts/LogicaEscenas/LogicaEscenaAcercaDe.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"

#ifndef TAROT_VERSION
// Used when the build defines no version, so that the file still compiles.
#define TAROT_VERSION "0"
#endif

namespace {
std::string Reemplazar(std::string_view plantilla, std::string_view marca, const std::string& valor) {
  std::string s(plantilla);
  // Only the first marker is replaced, and a text without it comes back unchanged. "v{version}"
  // with the value "0" gives "v0".
  if (auto at = s.find(marca); at != std::string::npos) s.replace(at, marca.size(), valor);
  return s;
}

std::string Titulo(std::string_view clave) {
  // The headings in the position titles' colour of the interpretation.
  return "<color=#FFFF96>" + std::string(TextosPropios::Texto(clave)) + "</color>\n\n";
}

std::string Carpeta(const std::filesystem::path& p) {
  // An empty path means that no folder is known, and a sentence in the current language takes its
  // place.
  return p.empty() ? std::string(TextosPropios::Texto("acerca_sin_carpeta")) : p.string();
}
}  // namespace

void LogicaEscenaAcercaDe::PedirAyuda() {
  engine::Scene* activa = engine::Scenes::Active();
  // While a load is pending the active scene is about to go, so the key is ignored and no outdated
  // name is remembered.
  if (!activa || engine::Scenes::LoadPending()) return;
  const std::string& nombre = activa->Name();
  // The start-up and pause screens move on by themselves, on a timer that leaving would lose.
  const auto& nombres = engine::Scenes::Names();
  // Pressing the key on the About screen itself must not store its own name, or the back button
  // would lead to the same screen. The first registered scene is taken as the start-up one, so the
  // order of Names matters here.
  if (nombre == kEscena || nombre == "EscenaIntermediaIntersticial" || (!nombres.empty() && nombre == nombres.front()))
    return;
  // Stored before the load is asked for, because the new scene reads it while it is being created.
  volver_a = nombre;
  engine::Scenes::Load(kEscena);
}

std::string LogicaEscenaAcercaDe::Componer() {
  std::string s = Titulo("acerca_titulo_version") +
                  Reemplazar(TextosPropios::Texto("acerca_version"), "{version}", TAROT_VERSION) + "\n\n";
  s += Titulo("acerca_titulo_licencia") + std::string(TextosPropios::Texto("acerca_licencia")) + "\n\n";
  s += Titulo("acerca_titulo_tipografias") + std::string(TextosPropios::Texto("acerca_tipografias")) + "\n\n";
  s += Titulo("acerca_titulo_datos") +
       Reemplazar(TextosPropios::Texto("acerca_ajustes"), "{ruta}", Carpeta(carpeta_ajustes)) + "\n" +
       Reemplazar(TextosPropios::Texto("acerca_diario"), "{ruta}", Carpeta(DiarioLecturas::Carpeta())) + "\n\n";
  s += Titulo("acerca_titulo_teclas") + std::string(TextosPropios::Texto("acerca_teclas"));
  return s;
}

void LogicaEscenaAcercaDe::OnCreate() {
  // Back to the screen the help key was pressed on; from the options screen by default.
  if (!volver_a.empty())
    for (BarraSuperior* barra : engine::Scenes::FindAll<BarraSuperior>()) barra->escena_atras = volver_a;
  // Clearing it keeps a later opening from the options screen from going back to an old place.
  volver_a.clear();
}

void LogicaEscenaAcercaDe::OnStart() {
  if (texto) texto->SetText(Componer());
}

void LogicaEscenaAcercaDe::Registrar() {
  engine::Registry::Define<LogicaEscenaAcercaDe>("LogicaEscenaAcercaDe").Field("texto", &LogicaEscenaAcercaDe::texto);
}
