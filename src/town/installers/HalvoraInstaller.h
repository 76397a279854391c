#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers::HalvoraInstaller {

/// Binds what the town's plots, buildings and belts are made with.
void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::HalvoraInstaller
