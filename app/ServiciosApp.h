#pragma once
// The app's side of the advertising and consent services: their components and their set-up.
#include <filesystem>

namespace app {
void RegistrarPublicidad();
void IniciarServicios(const std::filesystem::path& assets, const std::filesystem::path& configDir);
void DetenerServicios();
}  // namespace app
