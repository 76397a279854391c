#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
struct AppConfiguration;
struct BuildConfigurationReferences;
struct ChainConfiguration;
} // namespace Trelk::Core::inline Models

/// The installers of what outlives the scenes, each in its file in project/.
namespace Trelk::Core::inline Installers {

/// Sign-in, scene switching, the loading canvas, the task timer and the REST client.
namespace AuthInstaller {
void InstallBindings(Container& container);
}

/// The signal bus, with the signals that travel on it before a scene declares its own.
namespace ProjectSignalsInstaller {
void InstallBindings(Container& container);
}

namespace ChainConfigurationInstaller {
void InstallBindings(Container& container, const ChainConfiguration& configuration);
}

namespace GameConfigurationInstaller {
void InstallBindings(Container& container, const BuildConfigurationReferences& configuration);
}

/// The sprite and style containers.
namespace ResourcesInstaller {
void InstallBindings(Container& container);
}

/// The composition root of the project container.
namespace ProjectInstaller {

/// The caller binds the `Device`.
void InstallBindings(Container& container, const AppConfiguration& configuration);

/// The file's other sections, each as an instance.
void InstallConfiguration(Container& container, const AppConfiguration& configuration);
/// The outside services and the input module.
void InstallKits(Container& container);
/// HTTP, the error modals and GraphQL, which sign-in already needs.
void InstallTransport(Container& container);

} // namespace ProjectInstaller

} // namespace Trelk::Core::inline Installers
