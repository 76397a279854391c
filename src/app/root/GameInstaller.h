#pragma once

#include "platform/di/Container.h"

/// The composition root of the main scene. Each subsystem binds its own types in its wiring file, one function a
/// phase; this calls every phase across the subsystems, in the order of composition. A class is injected as itself,
/// and under an interface only with `.As<>()`.
namespace Trelk::Core::inline Installers::GameInstaller {

void InstallBindings(Container& container);

/// What every subsystem adds to the start-up queries; part of the clients' phase.
void InstallStartupSlices(Container& container);

} // namespace Trelk::Core::inline Installers::GameInstaller
