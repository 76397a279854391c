#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Models {
struct BuildConfigurationReferences;
struct ChainConfiguration;
} // namespace Trelk::Core::inline Models

/// Binds the shared basics: configuration, kits, the task timer, scene switching, settings, sound, feature flags,
/// links, focus and the signals, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::AppWiring {

/// For the project: the outside services and the input module.
void InstallKits(Container& container);
/// For the project: the loading canvas, the task timer and scene switching.
void InstallProjectServices(Container& container);

/// For each main scene, so that the settings are read anew after a sign-out has cleared them.
void InstallSettings(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
void InstallSignals(Container& container);
void InstallInterfaceUtilities(Container& container);

} // namespace Trelk::Core::inline Installers::AppWiring

namespace Trelk::Core::inline Installers {

/// For the project: the signal bus, with the signals that travel on it before a scene declares its own.
namespace ProjectSignalsInstaller {
void InstallBindings(Container& container);
}

namespace ChainConfigurationInstaller {
void InstallBindings(Container& container, const ChainConfiguration& configuration);
}

namespace GameConfigurationInstaller {
void InstallBindings(Container& container, const BuildConfigurationReferences& configuration);
}

/// `SoundManager`, for the main scene: it follows that scene's settings.
namespace AudioInstaller {
void InstallBindings(Container& container);
}

} // namespace Trelk::Core::inline Installers
