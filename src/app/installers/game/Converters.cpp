/*
 * Registers the converters that the game's clients and controllers can ask for. None is created
 * eagerly, so listing one here costs nothing until it is needed. Most are bound by their concrete
 * type; those that turn something into an item are bound under IItemConverter with the model they
 * produce, which keeps them apart. The chain module adds its converters at the end.
 */
#include "app/installers/GameInstaller.h"

#include "auth/converters/ProfileConverter.h"
#include "chain/installers/ChainInstallers.h"
#include "economy/converters/ExchangeConverters.h"
#include "economy/converters/VaultConverters.h"
#include "engagement/converters/TutorialConverter.h"
#include "engagement/models/AnnouncementModels.h"
#include "masterpieces/converters/EventConverter.h"
#include "masterpieces/converters/MasterpieceConverter.h"
#include "masterpieces/converters/OnChainTokenItemConverter.h"
#include "progression/converters/ProficiencyConverter.h"
#include "progression/converters/ResearchConverter.h"
#include "progression/converters/WorkshopConverter.h"
#include "services/converters/TrackingMetadataConverter.h"
#include "state/converters/AccountConverter.h"
#include "state/converters/BalancingConverters.h"
#include "state/converters/DefinitionConverters.h"
#include "state/converters/HighlightConverters.h"
#include "state/converters/ResourceConverter.h"
#include "state/converters/TownConverters.h"
#include "world/converters/LandPlotConverter.h"
#include "world/converters/PlayerBaseConverter.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallConverters(Container& container) {
    container.Bind<TutorialConverter>();
    container.Bind<AnnouncementConvertor>();
    container.Bind<TrackingMetadataConverter>();
    container.Bind<ProficiencyConfigConverter>();
    container.Bind<ProficiencyConverter>();
    container.Bind<ProficiencyLeaderboardConverter>();
    container.Bind<WorkshopConfigurationConverter>();
    container.Bind<WorkshopConverter>();
    container.Bind<ResearchConfigurationConverter>();
    container.Bind<ResearchConverter>();
    container.Bind<PlayerBaseDefinitionConverter>();
    container.Bind<BuildingConverter>();
    container.Bind<PlayerBaseConverter>();
    container.Bind<LandPlotConverter>();
    container.Bind<EventConverter>();
    container.Bind<MasterpieceConverter>();
    container.Bind<MasterpieceContributionConverter>();
    container.Bind<MasterpiecePredictionConverter>();
    // Bound as itself, unlike the converters below it, which are reached through an IItemConverter
    // of one model type.
    container.Bind<ItemConverter>();
    // The template argument makes each of these a different interface. A request for
    // IItemConverter<AvatarModel> finds this converter, and one for
    // IItemConverter<AchievementBadgeModel> finds the next, so neither hides the other. A new kind
    // of item needs its own model type here.
    container.Bind<AvatarItemConverter>().As<IItemConverter<AvatarModel>>();
    container.Bind<AchievementBadgeItemConverter>().As<IItemConverter<AchievementBadgeModel>>();
    container.Bind<OnChainTokenItemConverter>().As<IItemConverter<OnChainTokenModel>>();
    // Bound under a plain interface of its own, so it takes no part in the IItemConverter family
    // around it.
    container.Bind<ProfileConverter>().As<IProfileConverter>();
    // Resources belong to the same family as avatars, badges and tokens, though their converter
    // comes from the state module.
    container.Bind<ResourceConverter>().As<IItemConverter<ResourceModel>>();
    container.Bind<AccountConverter>();
    container.Bind<ExchangeConverter>();
    container.Bind<QuoteConverter>();
    container.Bind<TradeExecutionConverter>();
    container.Bind<TradeHistoryConverter>();
    container.Bind<VaultItemConverter>();
    container.Bind<VaultDefinitionConverter>();
    container.Bind<VaultUpgradePerkConverter>();
    container.Bind<GameBalancingConverter>();
    container.Bind<AccountLevelConverter>();
    container.Bind<FactoryDefinitionConverter>();
    container.Bind<FactoryLevelDefinitionConverter>();
    container.Bind<MineDefinitionConverter>();
    container.Bind<HalvoraConverter>();
    container.Bind<ZibConverter>();
    container.Bind<ZibMetaConverter>();
    container.Bind<MineConverter>();
    container.Bind<FactoryConverter>();
    container.Bind<AreaConverter>();
    // Reading and writing highlights are two separate types, so both need a binding; a change to
    // the form of one usually calls for the same change in the other.
    container.Bind<HighlightDeserializeConverter>();
    container.Bind<HighlightSerializeConverter>();
    // The counterpart of the ChainInstaller call in InstallControllers: the chain's types are
    // listed in its own module and land in this same container.
    ChainInstaller::InstallConverters(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
