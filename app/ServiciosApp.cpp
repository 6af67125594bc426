#include "ServiciosApp.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/PantallaInicial.h"
#include "Scripts/Publicidad/AdManager.h"
#include "Scripts/Publicidad/GestionGDPR.h"
#include "engine/core/Options.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TextField.h"
#include "services/ads/HouseSource.h"
#include "services/ads/LabelLanguage.h"
#include "services/ads/LatencyOption.h"
#include "services/consent/Consent.h"
#include "services/consent/RegionOption.h"

namespace app {
namespace {
engine::FileStore& Disk() {
  static const std::unique_ptr<engine::FileStore> store = engine::OpenFileStore();
  return *store;
}
}  // namespace

void RegistrarPublicidad() {
  AdManager::Registrar();
  GestionGDPR::Registrar();
}

void IniciarServicios(const std::filesystem::path& assets, const std::filesystem::path& carpeta_ajustes) {
  ads::UseHouseAdverts(Disk(), assets);
  // The advert's label speaks the interface language the person chose, not the device's.
  ads::UseLabelLanguage([] {
    static const char* const codigos[3] = {"es", "en", "fr"};
    std::int32_t idioma = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    return std::string(codigos[idioma == 0 || idioma == 1 ? idioma : 2]);
  });
  consent::Configure(Disk(), carpeta_ajustes, assets);
}

void AbrirDiario() {
  // The host always names the data folder (a temporary one for headless runs).
  if (auto datos = engine::Options::Get("data-dir")) DiarioLecturas::Abrir(*datos);
}

void DetenerServicios() {
  // The advert source's worker must stop before the process does.
  ads::UseSource(nullptr);
  ads::UseLabelLanguage(nullptr);
  consent::UseSource(nullptr);
  // A note being typed when the app ends is kept while the journal is still open.
  engine::TextField::EndEditing();
  DiarioLecturas::Cerrar();
}
}  // namespace app

namespace app {
std::vector<engine::OptionSpec> OpcionesServicios() {
  return {consent::RegionOption(), ads::LatencyOption(), PantallaInicial::Opcion()};
}
}  // namespace app
