#include "ServiciosApp.h"

namespace app {
// Filled in with the advert manager and the consent gate.
void RegistrarPublicidad() {}
void IniciarServicios(const std::filesystem::path&, const std::filesystem::path&) {}
void DetenerServicios() {}
}  // namespace app
