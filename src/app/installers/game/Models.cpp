/*
 * Registers the game's models with the dependency container, so that other classes can receive
 * them instead of creating them. One call walks through a flat list: pages and features, the
 * player base and research, proficiency, masterpieces, account and world state, then trade, bank,
 * vault and quests. The chain models are added midway by their own installer. Two bindings go
 * under an interface and one is marked eager; the others are plain bindings of the concrete type.
 */
#include "app/installers/GameInstaller.h"

#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/models/ClientConfigModel.h"
#include "chain/installers/ChainInstallers.h"
#include "economy/models/BankModels.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/ShopDefinitionModel.h"
#include "economy/models/TradeModels.h"
#include "economy/models/VaultModels.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/models/AnnouncementModels.h"
#include "engagement/models/TutorialModel.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchConfigurationModel.h"
#include "progression/models/WorkshopModel.h"
#include "progression/utils/ProficiencyInputDiscount.h"
#include "services/models/AdsConfigurationModel.h"
#include "services/models/TrackingMetadataModel.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AvailableResourceModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/HalvoraModel.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/models/PlayerBaseModel.h"
#include "world/models/ResearchCentre.h"
#include "world/models/WorldMapModels.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallModels(Container& container) {
    // The one binding here marked Eager. Without the mark its creation would follow the
    // container's default timing, like that of its neighbours.
    container.Bind<PageModel>().Eager();
    container.Bind<TrackingMetadataModel>();
    container.Bind<GameFeaturesModel>();
    container.Bind<AdsConfigurationModel>();
    container.Bind<GameLinksModel>();
    container.Bind<PlayerBaseDefinitionModel>();
    container.Bind<PlayerBaseModel>();
    // Bound under the interface, so consumers can ask for IResearchCentre without depending on the
    // concrete class.
    container.Bind<ResearchCentre>().As<IResearchCentre>();
    container.Bind<PlayerBaseViewModel>();
    container.Bind<ResearchConfigurationModel>();
    container.Bind<WorkshopModel>();
    container.Bind<WorkshopConfigurationModel>();
    container.Bind<ProficiencyConfigModel>();
    container.Bind<ProficiencyModel>();
    // Code that applies a discount reaches it through IInputDiscount and need not know that this
    // one comes from proficiency.
    container.Bind<ProficiencyInputDiscount>().As<IInputDiscount>();
    container.Bind<MasterpieceCollectionModel>();
    container.Bind<MasterpieceHistoryModel>();
    container.Bind<EventCollectionModel>();
    container.Bind<ClientConfigModel>();
    container.Bind<LiteProfileModel>();
    container.Bind<AccountModel>();
    container.Bind<GameBalancingModel>();
    container.Bind<HalvoraConfigurationModel>();
    container.Bind<WorldMapConfigurationModel>();
    container.Bind<AreaBoosterConfigurationModel>();
    container.Bind<HalvoraModel>();
    container.Bind<GameResourcesMetadataModel>();
    container.Bind<AvailableResourceModel>();
    container.Bind<ZibProductionCycleModel>();
    // The chain module keeps its own list of models. A new chain model belongs there; listing it
    // here as well would register the same type twice in one container.
    ChainInstaller::InstallModels(container);
    container.Bind<ExchangeModel>();
    container.Bind<TradeHistoryModel>();
    container.Bind<ShopDefinitionModel>();
    container.Bind<TutorialModel>();
    container.Bind<BankModel>();
    container.Bind<VaultModel>();
    container.Bind<VaultDefinitionModel>();
    container.Bind<AccountQuestsModel>();
    container.Bind<AnnouncementCollectionModel>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
