/*
 * Registers the game's controllers in the container it is given, along with the trackers, the
 * analytics watchers and the TimeProvider. Most bindings name just the concrete type and leave its
 * construction to the container. Eager marks those that have to exist before something asks for
 * them, and As gives the interface under which others reach one. The chain module adds its own
 * controllers from inside this list.
 */
#include "app/installers/GameInstaller.h"

#include "auth/controllers/AuthNotificationController.h"
#include "auth/controllers/WalletController.h"
#include "backend/models/TimeProvider.h"
#include "chain/installers/ChainInstallers.h"
#include "economy/controllers/BankController.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/controllers/VaultController.h"
#include "engagement/controllers/AnnouncementController.h"
#include "engagement/controllers/BadgeController.h"
#include "engagement/controllers/QuestsController.h"
#include "engagement/controllers/RateUsNotificationController.h"
#include "engagement/controllers/TutorialController.h"
#include "masterpieces/controllers/EventController.h"
#include "masterpieces/controllers/ItemController.h"
#include "masterpieces/controllers/MasterpieceAnalytics.h"
#include "masterpieces/controllers/MasterpieceController.h"
#include "masterpieces/controllers/PrizePoolController.h"
#include "progression/controllers/ProficiencyController.h"
#include "progression/controllers/ResearchAnalytics.h"
#include "progression/controllers/ResearchController.h"
#include "progression/controllers/WorkshopController.h"
#include "services/controllers/AnalyticsController.h"
#include "services/controllers/FTUETracker.h"
#include "services/controllers/FacebookTrackingController.h"
#include "services/controllers/RewardedAdController.h"
#include "services/controllers/SentryController.h"
#include "state/controllers/AccountController.h"
#include "state/controllers/AreaBoosterController.h"
#include "state/controllers/AreaController.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/FactoryController.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/controllers/ResourceController.h"
#include "state/controllers/StorageController.h"
#include "state/controllers/ZibHutController.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/controllers/LandPlotController.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/controllers/WorldAnalytics.h"
#include "world/controllers/WorldMapController.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallControllers(Container& container) {
    // Eager creates this without waiting for a request, as it does the TutorialController below.
    // Without it, either would begin its work at the first Resolve, if one came.
    container.Bind<FTUETracker>().Eager();
    container.Bind<TutorialController>().Eager();
    container.Bind<QuestsController>();
    container.Bind<BadgeController>();
    container.Bind<AnnouncementController>();
    container.Bind<RateUsNotificationController>();
    container.Bind<FacebookTrackingController>();
    // Three bindings share IAnalyticsWatcher, so here the interface stands for a group and not for
    // one service. A further watcher joins it with its own As<IAnalyticsWatcher>().
    container.Bind<WorldAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<ResearchAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<MasterpieceAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<AnalyticsController>();
    container.Bind<SentryController>();
    container.Bind<RewardedAdController>();
    container.Bind<WorkshopController>();
    container.Bind<ProficiencyController>();
    container.Bind<ItemController>();
    container.Bind<EventController>();
    container.Bind<MasterpieceController>();
    // This and the AccountController are both bound as IWebSocketMessageHandler. Leaving As off
    // either one would take it out of the handlers that the interface stands for.
    container.Bind<PrizePoolController>().As<IWebSocketMessageHandler>();
    // Eager, so the provider is there from the start and not from the moment some controller first
    // needs the time.
    container.Bind<TimeProvider>().Eager();
    container.Bind<WalletController>();
    container.Bind<ZibHutController>();
    container.Bind<HalvoraController>().Eager();
    container.Bind<FactoryController>();
    container.Bind<MineController>();
    container.Bind<StorageController>();
    container.Bind<AreaBoosterController>();
    // Created up front like the HalvoraController, while the factory, mine and storage controllers
    // between them wait until they are needed.
    container.Bind<BatteryController>().Eager();
    container.Bind<AreaController>();
    container.Bind<ResourceController>();
    container.Bind<AccountController>().As<IWebSocketMessageHandler>();
    container.Bind<PlayerBaseController>();
    container.Bind<ResearchController>();
    container.Bind<LandPlotController>();
    container.Bind<WorldMapController>().Eager();
    // As and Eager apply to the same binding: what serves IFriendVisits is also created up front.
    // Code that needs just the visits can depend on the interface and do without this controller's
    // header.
    container.Bind<FriendHalvoraController>().As<IFriendVisits>().Eager();
    container.Bind<AuthNotificationController>();
    // Adds to the same container, so the chain's controllers and those listed here can depend on
    // one another. A new chain controller belongs in that installer.
    ChainInstaller::InstallControllers(container);
    container.Bind<BankController>();
    container.Bind<ExchangeController>();
    container.Bind<VaultController>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
