#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
struct AppConfiguration;
}

/// The composition root of what outlives the scenes. Each step has its file in project/.
namespace Trelk::Core::inline Installers::ProjectInstaller {

/// The caller binds the `Device`.
void InstallBindings(Container& container, const AppConfiguration& configuration);

void InstallConfiguration(Container& container, const AppConfiguration& configuration);
void InstallKits(Container& container);
void InstallBackend(Container& container);
void InstallAuth(Container& container);
void InstallResources(Container& container);

} // namespace Trelk::Core::inline Installers::ProjectInstaller
