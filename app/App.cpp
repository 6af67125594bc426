/*
 * Connects the tarot app to the engine's host. Describe fills an AppInfo with the window's
 * details, fonts and options, and with the functions that register types, check content, start and
 * stop. RegisterComponents hands the component classes to the scene registry. CheckContent reads
 * the card texts from the assets folder and collects what is wrong as lines in the caller's list,
 * so trouble in one language does not keep the others from being looked at. The start hook sets
 * the shared folders around the start of the services, because later code reads them from static
 * members.
 */
#include "App.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/BotonCompartir.h"
#include "Scripts/BotonEscena.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/Comodidad/OpcionesComodidad.h"
#include "Scripts/Comodidad/PistaTirada.h"
#include "Scripts/Comodidad/PreferenciasComodidad.h"
#include "Scripts/Comodidad/TextoAmpliable.h"
#include "Scripts/Diario/NotaLectura.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/EleccionCartasPropias.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaAcercaDe.h"
#include "Scripts/LogicaEscenas/LogicaEscenaCartaDelDia.h"
#include "Scripts/LogicaEscenas/LogicaEscenaDiario.h"
#include "Scripts/LogicaEscenas/LogicaEscenaGaleria.h"
#include "Scripts/LogicaEscenas/LogicaEscenaLecturaGuardada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaMenuPrincipal.h"
#include "Scripts/LogicaEscenas/LogicaEscenaMenuTiradas.h"
#include "Scripts/LogicaEscenas/LogicaEscenaOpciones.h"
#include "Scripts/LogicaEscenas/LogicaEscenaPresentacion.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/OpcionCartasInvertidas.h"
#include "Scripts/PanelContenido.h"
#include "Scripts/PanelEmergente.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Publicidad/EscenaIntermediaIntersticial.h"
#include "Scripts/Textos/Idiomas.h"
#include "Scripts/Textos/NombresBotones.h"
#include "Scripts/Textos/RevisionTextosPropios.h"
#include "Scripts/Textos/TextoPropio.h"
#include "Scripts/Textos/TextosEscenas.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Textos/Traducciones/OrtografiaTextosCartas.h"
#include "Scripts/Textos/Traducciones/SelectorTextosCartas.h"
#include "Scripts/Textos/Traducciones/TextoCartasEN.h"
#include "Scripts/Textos/Traducciones/TextoCartasES.h"
#include "Scripts/Textos/Traducciones/TextoCartasFR.h"
#include "Scripts/Textos/Traducciones/TextosInvertidos.h"
#include "Scripts/Textos/Traducciones/ValidadorTextosCartas.h"
#include "Scripts/VistaCercanaCarta.h"
#include "ServiciosApp.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScreenText.h"
#include "services/ads/HouseSource.h"

#include <cstdio>

#ifndef TAROT_VERSION
// Stands in when the build defines no version, so that Describe still has a string to put in the
// AppInfo.
#define TAROT_VERSION "0"
#endif

namespace app {
void RegisterComponents() {
  // The flag makes a second call return at once, so each type is defined a single time even though
  // this function is public and is also handed to the host.
  static bool done = false;
  if (done) return;
  done = true;
  LogicaEscenaPresentacion::Registrar();
  LogicaEscenaMenuPrincipal::Registrar();
  LogicaEscenaMenuTiradas::Registrar();
  LogicaEscenaTiradaCartas::Registrar();
  LogicaEscenaOpciones::Registrar();
  BarraSuperior::Registrar();
  CartasTarot::Registrar();
  EfectoCarta::Registrar();
  InterpretacionTirada::Registrar();
  PanelContenido::Registrar();
  TextoCartasES::Registrar();
  TextoCartasEN::Registrar();
  TextoCartasFR::Registrar();
  SelectorTextosCartas::Registrar();
  TextoEscenaMenuPrincipal::Registrar();
  TextoEscenaMenuTiradas::Registrar();
  TextoEscenaExplicacionArcanos::Registrar();
  TextoEscenaOpciones::Registrar();
  EscenaIntermediaIntersticial::Registrar();
  RegistrarPublicidad();
  // The journal, the card of the day and the gallery.
  BotonEscena::Registrar();
  TextoPropio::Registrar();
  PanelEmergente::Registrar();
  LogicaEscenaDiario::Registrar();
  LogicaEscenaLecturaGuardada::Registrar();
  LogicaEscenaCartaDelDia::Registrar();
  LogicaEscenaGaleria::Registrar();
  LogicaEscenaAcercaDe::Registrar();
  VistaCercanaCarta::Registrar();
  PreguntaTirada::Registrar();
  NotaLectura::Registrar();
  BotonCompartir::Registrar();
  CartasPropias::Registrar();
  EleccionCartasPropias::Registrar();
  PistaTirada::Registrar();
  TextoAmpliable::Registrar();
  OpcionesComodidad::Registrar();
  OpcionCartasInvertidas::Registrar();
}

// Faults are appended here and the list is not cleared first, so entries the caller already had
// stay in it. An unchanged list means nothing was found.
void CheckContent(const std::filesystem::path& assets, std::vector<std::string>& faults) {
  auto files = engine::OpenFileStore();
  engine::FileStore& store = *files;
  ads::CheckHouseCatalogue(store, assets, faults);
  // Sizes the arrays below, which are filled by idioma.indice and not by the order of the loop.
  // Each index must therefore be distinct and lie between 0 and kIdiomas - 1, or a slot stays
  // blank or the write lands outside the array.
  constexpr int kIdiomas = static_cast<int>(Idiomas::kCantidad);
  std::string archivos[kIdiomas];
  std::string idiomas[kIdiomas];
  ContenidoCartas contenidos[kIdiomas];
  for (const Idioma& idioma : Idiomas::Todos()) {
    archivos[idioma.indice] = idioma.archivo_cartas;
    idiomas[idioma.indice] = idioma.codigo;
  }
  for (int i = 0; i < kIdiomas; ++i) {
    // Every file is read before the first is validated, since validation compares each language
    // with the others. Contents that came with problems are kept and still go through the later
    // steps, so one bad file can appear in the list several times.
    contenidos[i] = ArchivoTextosCartas::LeerArchivo(assets / archivos[i]);
    for (auto& p : contenidos[i].problemas) faults.push_back(p);
  }
  for (int i = 0; i < kIdiomas; ++i) {
    // Holds the contents of the other languages: with three languages and i = 1 it points at
    // entries 0 and 2. The pointers stay good because contenidos is a fixed array that does not
    // move.
    std::vector<const ContenidoCartas*> otros;
    for (int j = 0; j < kIdiomas; ++j)
      if (j != i) otros.push_back(&contenidos[j]);
    for (auto& f : ValidadorTextosCartas::Validar(contenidos[i], i, otros))
      faults.push_back(archivos[i] + ": " + f.Describir(idiomas[i]));
  }
  // The contents are copied into a vector here, which leaves the array intact for the spelling
  // pass below.
  TextosInvertidos::Revisar(assets, std::vector<ContenidoCartas>(std::begin(contenidos), std::end(contenidos)), faults);
  // Spelling: a missing dictionary skips that language, and says so, rather than failing.
  ListaPalabras lista = ListaPalabras::LeerArchivo(assets / OrtografiaTextosCartas::kArchivoLista);
  for (auto& p : lista.problemas) faults.push_back(p);
  for (int i = 0; i < kIdiomas; ++i) {
    std::string motivo;
    // kDiccionarios is indexed by language, so its order must match idioma.indice. The interface
    // texts take a raw pointer that may be null and so are checked before the test for a
    // dictionary. The card texts need a reference and must come after it. A dictionary that can't
    // be opened prints its reason and adds no fault of its own.
    auto diccionario =
        engine::SpellDictionary::Open(OrtografiaTextosCartas::kDiccionarios[static_cast<std::size_t>(i)], &motivo);
    // Our own interface texts: their typography always, their spelling with the dictionary.
    for (auto& f : RevisionTextosPropios::Revisar(TextosPropios::Filas(), i, diccionario.get(), lista))
      faults.push_back(std::string(idiomas[i]) + ": interface text " + f);
    if (!diccionario) {
      std::printf("check: spelling check of the %s card texts skipped: %s\n", idiomas[i].c_str(), motivo.c_str());
      continue;
    }
    for (auto& f : OrtografiaTextosCartas::Revisar(contenidos[i], i, *diccionario, lista))
      faults.push_back(archivos[i] + ": " + f.Describir(idiomas[i]));
    std::printf("check: spelling of the %s card texts and interface texts checked against %s and our word list\n",
                idiomas[i].c_str(), OrtografiaTextosCartas::kDiccionarios[static_cast<std::size_t>(i)]);
  }
}

engine::AppInfo Describe() {
  engine::AppInfo info;
  info.name = "tarot";
  info.title = "Tarot";
  info.windowIcon = "icons/tarot-64.png";
  info.version = TAROT_VERSION;
  info.background = engine::Rgba{13, 10, 42, 255};  // the night theme's deep indigo
  // The face every text names: "serif" for titles and names, "sans" (the first, the fallback) for long text.
  info.fonts = {{"sans", "fonts/DejaVuSans.ttf"}, {"serif", "fonts/EBGaramond12-Regular.otf"}};
  info.options = OpcionesServicios();
  info.pictureCounters = {{"card", "cards/"}};
  info.registerTypes = RegisterComponents;
  info.check = CheckContent;
  info.onStart = [](const std::filesystem::path& assets, const std::filesystem::path& carpeta_ajustes) {
    // Must be set before a card text is read: CartasInvertidas::Textos builds its path from this
    // folder and keeps the result, so an earlier read would stay in its cache with whatever the
    // wrong path gave.
    ArchivoTextosCartas::directorio_assets = assets;
    IniciarServicios(assets, carpeta_ajustes);
    PreferenciasComodidad::Aplicar();
    PreferenciasComodidad::SeguirPlataforma();
    engine::SetUnlabelledButtonNamer(&NombreBotonSinTexto);
    // Set before the help handler is installed, so a request for help that comes through the
    // handler finds the folder already in place.
    LogicaEscenaAcercaDe::carpeta_ajustes = carpeta_ajustes;
    engine::Input::SetHelpHandler(&LogicaEscenaAcercaDe::PedirAyuda);
  };
  info.onFirstFrame = AbrirDiario;
  info.onQuit = DetenerServicios;
  // The steps go by object paths, so renaming one of these buttons or cards in a scene means
  // changing the script too. The waits leave time for the button's sound and the scene load that
  // follows it. Seven cards are tapped, Carta0 to Carta6, to go with BotonTirada7.
  info.demoScript =
      "wait 2.5\n"
      "shot $OUT/1-menu.png\n"
      "tap Canvas/BotonBaraja78\n"
      "wait 1\n"
      "tap Canvas/Cuerpo/BotonTirada7\n"
      "wait 1\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta0\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta1\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta2\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta3\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta4\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta5\n"
      "tap Canvas/Cuerpo/PanelBaraja/Carta6\n"
      "wait 3\n"
      "shot $OUT/2-reading.png\n";
  // The demo taps through a reading; a consent form asked of nobody would stop it.
  info.demoOptions = {{"consent-region", "other"}};
  return info;
}
}  // namespace app
