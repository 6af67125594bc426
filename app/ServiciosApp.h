#pragma once
// The app's side of the advertising and consent services: their components and their set-up.
#include "engine/core/Options.h"

#include <filesystem>
#include <vector>

namespace app {
void RegistrarPublicidad();
void IniciarServicios(const std::filesystem::path& assets, const std::filesystem::path& carpeta_ajustes);
// The journal, opened once the first frame shows: the first screens do not read it, and opening
// and checking the database is a good part of a phone's start.
void AbrirDiario();
void DetenerServicios();
// The services' command-line options (--ads-latency, --consent-region).
std::vector<engine::OptionSpec> OpcionesServicios();
}  // namespace app
