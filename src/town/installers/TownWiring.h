#pragma once

namespace Trelk {
class Container;
}

/// Binds the town scene's views and their factories, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::TownWiring {

void InstallFactories(Container& container);
void InstallHudViews(Container& container);

} // namespace Trelk::Core::inline Installers::TownWiring
