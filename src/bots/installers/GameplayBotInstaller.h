#pragma once

namespace Trelk {
class Container;
}

/// Binds the bot factory at once, with the template of the bot object.
namespace Trelk::Core::inline Installers::GameplayBotInstaller {

void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::GameplayBotInstaller
