#pragma once

namespace Trelk {
class Container;
}

/// Binds the debug panel: its registry of options and the controller that fills it and opens it.
namespace Trelk::Core::inline Installers::DebugPanelInstaller {

void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::DebugPanelInstaller
