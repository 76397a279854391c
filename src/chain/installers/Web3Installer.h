#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers::Web3Installer {

/// Binds the one wallet kit, set up for the build's environment.
void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::Web3Installer
