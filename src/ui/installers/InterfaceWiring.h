#pragma once

namespace Trelk {
class Container;
}

/// Binds the shared interface: pages, modals, widgets, styles and their templates, each where the composition root puts
/// its kind.
namespace Trelk::Core::inline Installers::InterfaceWiring {

/// For the project: the modal canvas and the modal factory, which scenes share.
void InstallModalFactory(Container& container);

void InstallModels(Container& container);
void InstallItemTemplates(Container& container);
void InstallFactories(Container& container);
void InstallHudViews(Container& container);
void InstallInterfaceUtilities(Container& container);

} // namespace Trelk::Core::inline Installers::InterfaceWiring

/// For the project: the sprite and style containers.
namespace Trelk::Core::inline Installers::ResourcesInstaller {

void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::ResourcesInstaller
