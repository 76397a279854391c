#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
struct AppConfiguration;
}

/// The composition root of what outlives the scenes; each subsystem binds its part in its wiring file.
namespace Trelk::Core::inline Installers {

/// Sign-in, scene switching, the loading canvas, the task timer and the REST client.
namespace AuthInstaller {
void InstallBindings(Container& container);
}

namespace ProjectInstaller {

/// The caller binds the `Device`.
void InstallBindings(Container& container, const AppConfiguration& configuration);

} // namespace ProjectInstaller

} // namespace Trelk::Core::inline Installers
