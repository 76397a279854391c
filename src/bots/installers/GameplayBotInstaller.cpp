/*
 * Binds the bot factory through a function, because the template's path has to be supplied by hand
 * along with the container.
 */
#include "bots/installers/GameplayBotInstaller.h"

#include "bots/factories/GameplayBotFactory.h"

namespace Trelk::Core::inline Installers::GameplayBotInstaller {

void InstallBindings(Container& container) {
    container
        .BindFactory<GameplayBotFactory>(
            [](Container& from) { return from.Create<GameplayBotFactory>(from, Template("bots/GameplayBot")); })
        .Eager();
}

} // namespace Trelk::Core::inline Installers::GameplayBotInstaller
