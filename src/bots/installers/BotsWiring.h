#pragma once

namespace Trelk {
class Container;
}

/// Binds the gameplay bot and the debug panel, each where the composition root puts its kind.
namespace Trelk::Core::inline Installers::BotsWiring {

void InstallFactories(Container& container);

} // namespace Trelk::Core::inline Installers::BotsWiring
