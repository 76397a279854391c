#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Models {
struct AppConfiguration;
}

/// Binds the shared basics: configuration, kits, the task timer, scene switching, settings, sound, feature flags,
/// links, focus and the signals, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::AppWiring {

/// For the project: every section of the configuration file, each as an instance.
void InstallConfiguration(Container& container, const AppConfiguration& configuration);
/// For the project: the outside services and the input module.
void InstallKits(Container& container);
/// For the project: the loading canvas, the task timer and scene switching.
void InstallProjectServices(Container& container);
/// For the project: the signal bus, with the signals that travel on it before a scene declares its own.
void InstallProjectSignals(Container& container);

/// For each main scene, so that the settings are read anew after a sign-out has cleared them.
void InstallSettings(Container& container);
/// `SoundManager`, for the main scene: it follows that scene's settings.
void InstallSound(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
void InstallSignals(Container& container);
void InstallInterfaceUtilities(Container& container);

} // namespace Trelk::Core::inline Installers::AppWiring
