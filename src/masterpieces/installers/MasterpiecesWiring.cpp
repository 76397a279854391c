/*
 * Registers the types of the masterpiece, event and item features with the container, split by
 * kind so that each group can be installed at its own point. The functions keep no state and share
 * only the container they are given. Most of them just list bindings; the start-up slices also tie
 * query fragments to the functions that read their answers, and the factories are delegated to
 * their own installers.
 */
#include "masterpieces/installers/MasterpiecesWiring.h"

#include "app/installers/BindStored.h"
#include "backend/installers/StartupSlices.h"
#include "masterpieces/clients/EventClient.h"
#include "masterpieces/clients/MasterpieceClient.h"
#include "masterpieces/controllers/EventController.h"
#include "masterpieces/controllers/EventSchedule.h"
#include "masterpieces/controllers/ItemController.h"
#include "masterpieces/controllers/MasterpieceAnalytics.h"
#include "masterpieces/controllers/MasterpieceController.h"
#include "masterpieces/controllers/PrizePoolController.h"
#include "masterpieces/controllers/UniversalLinkHandler.h"
#include "masterpieces/converters/EventConverter.h"
#include "masterpieces/converters/ItemConverter.h"
#include "masterpieces/converters/MasterpieceConverter.h"
#include "masterpieces/converters/OnChainTokenItemConverter.h"
#include "masterpieces/dtos/EventDTO.h"
#include "masterpieces/installers/MasterpieceInstallers.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers::MasterpiecesWiring {

void InstallDataPersistingClients(Container& container) {
    // Ties the scanned event codes to their entry in DataPersistingConfig, which is the key to
    // keep stable if stored codes are to be found again.
    BindStored<ScannedEventCodesDTO>(container, DataPersistingConfig::ScannedEventCodes);
}

// The first five are bound as their own classes. The last three are bound as IItemConverter of a
// particular model, so code can depend on the model type without knowing the converter.
void InstallConverters(Container& container) {
    container.Bind<EventConverter>();
    container.Bind<MasterpieceConverter>();
    container.Bind<MasterpieceContributionConverter>();
    container.Bind<MasterpiecePredictionConverter>();
    container.Bind<ItemConverter>();
    container.Bind<AvatarItemConverter>().As<IItemConverter<AvatarModel>>();
    container.Bind<AchievementBadgeItemConverter>().As<IItemConverter<AchievementBadgeModel>>();
    container.Bind<OnChainTokenItemConverter>().As<IItemConverter<OnChainTokenModel>>();
}

void InstallModels(Container& container) {
    container.Bind<MasterpieceCollectionModel>();
    container.Bind<MasterpieceHistoryModel>();
    container.Bind<EventCollectionModel>();
}

void InstallClients(Container& container) {
    container.Bind<EventClient>();
    container.Bind<MasterpieceClient>();
}

// Adds this area's part to the shared start-up queries, so that events and masterpieces arrive
// with the other start-up data. A slice supplies query text and a reader takes the matching field
// out of the State answer, so both halves must be changed together: a fragment without its reader
// is fetched for nothing, and a reader without its fragment has no field to read.
void InstallStartupSlices(Container& container) {
    AddStartupSlices(
        container,
        {
            .Slices =
                {
                    {StartupQuery::State, 4, EventClient::EventQueryFragment()},
                    {StartupQuery::State, 3, MasterpieceClient::MasterpiecesQueryFragment()},
                },
            .Readers =
                {
                    {StartupAnswer::State, 3, "events", {}, ReadWhole(&EventClient::UpdateEventsFromResponse)},
                    {StartupAnswer::State,
                     8,
                     "masterpieces",
                     {},
                     ReadWhole(&MasterpieceClient::UpdateMasterpiecesFromResponse)},
                },
        });
}

// All handlers are bound under the one interface IItemHandler, so users of that interface need not
// name the kinds of item. A new kind needs a binding here.
void InstallItemHandlers(Container& container) {
    container.Bind<ResourceItemHandler>().As<IItemHandler>();
    container.Bind<AvatarItemHandler>().As<IItemHandler>();
    container.Bind<AchievementBadgeItemHandler>().As<IItemHandler>();
    container.Bind<OnChainTokenItemHandler>().As<IItemHandler>();
}

// Controllers bound without As are known by their own class. The others are bound to the interface
// through which they are used: analytics as a watcher, the schedule as IEventSchedule and the
// prize pool as a handler of web socket messages.
void InstallControllers(Container& container) {
    container.Bind<MasterpieceAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<ItemController>();
    container.Bind<EventController>();
    container.Bind<EventSchedule>().As<IEventSchedule>();
    container.Bind<MasterpieceController>();
    container.Bind<PrizePoolController>().As<IWebSocketMessageHandler>();
}

// The map and the rows have separate installers, and both are needed for the full set of
// factories.
void InstallFactories(Container& container) {
    WorldMapInstaller::InstallBindings(container);
    MasterpieceInstaller::InstallBindings(container);
}

void InstallDeepLinks(Container& container) {
    container.Bind<UniversalLinkHandler>().As<IUniversalLinkHandler>();
}

} // namespace Trelk::Core::inline Installers::MasterpiecesWiring
