/*
 * Binds the resource, avatar, achievement badge and on-chain token handlers under one shared
 * interface, so code that works with items need not name a concrete handler.
 */
#include "app/installers/GameInstaller.h"

#include "masterpieces/controllers/ItemController.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallItemHandlers(Container& container) {
    container.Bind<ResourceItemHandler>().As<IItemHandler>();
    container.Bind<AvatarItemHandler>().As<IItemHandler>();
    container.Bind<AchievementBadgeItemHandler>().As<IItemHandler>();
    container.Bind<OnChainTokenItemHandler>().As<IItemHandler>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
