/*
 * Binds the handlers for the kinds of item, four classes under the one IItemHandler interface, and
 * one handler for web socket messages.
 */
#include "app/root/GameInstaller.h"

#include "masterpieces/controllers/ItemController.h"
#include "services/controllers/RewardedAdController.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallItemHandlers(Container& container) {
    container.Bind<ResourceItemHandler>().As<IItemHandler>();
    container.Bind<AvatarItemHandler>().As<IItemHandler>();
    container.Bind<AchievementBadgeItemHandler>().As<IItemHandler>();
    container.Bind<OnChainTokenItemHandler>().As<IItemHandler>();
    // Bound as a message handler, so it does not count among the item handlers above.
    container.Bind<RewardedAdWatchCountHandler>().As<IWebSocketMessageHandler>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
