#pragma once

#include "platform/di/Container.h"

/// The bindings of the backend link.
namespace Trelk::Core::inline Installers {

namespace ErrorHandlerInstaller {

/// For the project. Scenes share its one modal factory, so two error modals are never open together.
void InstallBindings(Container& container);

/// For the main scene, whose end takes the error modals with it.
void InstallSceneBindings(Container& container);

} // namespace ErrorHandlerInstaller

namespace GraphQLInstaller {

void InstallBindings(Container& container);

}

namespace WebSocketInstaller {

void InstallBindings(Container& container);

}

namespace NetworkMonitorInstaller {

void InstallBindings(Container& container);

}

namespace StartupSyncInstaller {

/// Binds `AggregatedHalvoraClient` with the slices that the subsystems add (`AddStartupSlices`).
void InstallBindings(Container& container);

}

} // namespace Trelk::Core::inline Installers
