/*
 * Binds the game's clients in a single list, mixing direct bindings with installers that add
 * groups of their own. Position in the list counts, because the container creates eager services
 * and initialises the others in binding order. Ads, progression, events and the world come first,
 * then the connection to the server, the player's state, the chain and the economy, with quests,
 * badges and announcements at the end.
 */
#include "app/root/GameInstaller.h"

#include "app/clients/GameFeatureClient.h"
#include "auth/clients/ProfileClient.h"
#include "backend/clients/ClientConfigClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/installers/BackendInstaller.h"
#include "chain/installers/ChainInstallers.h"
#include "economy/clients/BankClient.h"
#include "economy/clients/ExchangeClient.h"
#include "economy/clients/ShopClient.h"
#include "economy/clients/VaultClient.h"
#include "engagement/clients/AnnouncementClient.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/clients/QuestsClient.h"
#include "engagement/clients/TutorialClient.h"
#include "masterpieces/clients/EventClient.h"
#include "masterpieces/clients/MasterpieceClient.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "services/clients/AdsConfigurationClient.h"
#include "services/clients/FacebookClient.h"
#include "services/clients/RewardedAdClient.h"
#include "services/clients/TrackingMetadataClient.h"
#include "state/clients/AccountClient.h"
#include "state/clients/GameConfigurationClient.h"
#include "state/clients/HalvoraClient.h"
#include "state/clients/ResourceMetadataClient.h"
#include "state/clients/UnlockClient.h"
#include "world/clients/FriendHalvoraClient.h"
#include "world/clients/LandPlotClient.h"
#include "world/clients/PlayerBaseClient.h"
#include "world/clients/PlayerBaseDefinitionClient.h"
#include "world/clients/WorldMapClient.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallClients(Container& container) {
    container.Bind<FacebookClient>();
    container.Bind<TrackingMetadataClient>();
    container.Bind<GameFeatureClient>();
    container.Bind<AdsConfigurationClient>();
    container.Bind<RewardedAdClient>();
    container.Bind<PlayerBaseDefinitionClient>();
    container.Bind<PlayerBaseClient>();
    container.Bind<ResearchClient>();
    container.Bind<WorkshopClient>();
    container.Bind<ProficiencyClient>();
    container.Bind<EventClient>();
    container.Bind<MasterpieceClient>();
    container.Bind<LandPlotClient>();
    container.Bind<WorldMapClient>();
    container.Bind<FriendHalvoraClient>();
    container.Bind<WorldMapConfigurationClient>();
    // The network monitor and the web socket are bound ahead of UserActionsBatchClient, and so
    // come before it in the order of initialisation.
    NetworkMonitorInstaller::InstallBindings(container);
    WebSocketInstaller::InstallBindings(container);
    container.Bind<UserActionsBatchClient>();
    StartupSyncInstaller::InstallBindings(container);
    container.Bind<ProfileClient>();
    container.Bind<AccountClient>();
    container.Bind<HalvoraClient>();
    container.Bind<GameConfigurationClient>();
    container.Bind<ResourceMetadataClient>();
    // Can be injected as UnlockClient or as IUnlockedSymbols. Without As, a class asking for the
    // interface would find no binding here.
    container.Bind<UnlockClient>().As<IUnlockedSymbols>();
    container.Bind<ClientConfigClient>();
    // The chain's clients are bound by their own installer; this call fixes their place, after the
    // state clients and before the economy's.
    ChainInstaller::InstallClients(container);
    container.Bind<ExchangeClient>();
    container.Bind<BankClient>();
    container.Bind<ShopClient>();
    container.Bind<TutorialClient>();
    container.Bind<VaultClient>();
    // Created even if no class asks for it. The other direct bindings in this list are not marked
    // so.
    container.Bind<QuestsClient>().Eager();
    // A class may depend on IBadgeClient alone and needn't know the concrete client.
    container.Bind<BadgeClient>().As<IBadgeClient>();
    container.Bind<AnnouncementClient>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
