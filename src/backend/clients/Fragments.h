/*
 * Declares shared pieces of GraphQL text, each defined once in Fragments.cpp, so that all users
 * read the same string objects. The constants are parts to be placed inside an operation and
 * cannot be sent alone. Of the two functions, one returns a further part and the other a complete
 * operation.
 */
#pragma once

#include <string>

/// The GraphQL selections that several features share.
namespace Trelk::Core::inline Clients {
namespace Fragments {

// This one brings its own field name and braces and can stand directly in a selection. Others,
// such as BoosterFragment, are bare fields that need a name and braces around them, so look at the
// definition before inserting one.
extern const std::string AccountResources;
extern const std::string BoosterFragment;
extern const std::string QuestProgress;
extern const std::string RankFragment;
extern const std::string EquipmentFragment;
extern const std::string EquipmentDefinitionFragment;
extern const std::string AccountQueryFragments;
extern const std::string WalletsQueryFragments;
// Chooses fields by concrete type, so it belongs under a field whose type is an interface or a
// union.
extern const std::string ItemFragment;
extern const std::string AccountVaults;
extern const std::string ExchangeQuote;
extern const std::string ExchangeTrade;
extern const std::string ExchangeTradeExecution;
extern const std::string ZibNFT;
extern const std::string ZibHutAccountFragment;
extern const std::string ZibHutQueryFragment;
extern const std::string AreaBoosterDefinitionFragment;
extern const std::string FactoryLevelDefinitionFragment;
extern const std::string FactoryDefinitionFragment;
extern const std::string AccountAreasFragment;
extern const std::string MineDefinitionFragment;
extern const std::string FactoryBuildingCostFragment;
extern const std::string AreaDefinitionFragment;
extern const std::string LandPlotDefinitionFragment;
extern const std::string AccountMineFragment;
extern const std::string AccountResearchFragment;
extern const std::string ResearchConfigurationFragment;
extern const std::string MasterpieceLeaderboardFragment;
extern const std::string SquadFragment;
extern const std::string MasterpieceSquadLeaderboardFragment;
// Already contains both leaderboards and the reward items, so they need not be added beside it.
extern const std::string MasterpieceFragment;
extern const std::string ProficiencyLeaderboardEntryFragment;
extern const std::string FullProfileFragment;
extern const std::string AccountBoostedMinesFragments;
extern const std::string AdsConfigurationFragment;
extern const std::string ChainTransferFragment;
// Includes AccountAreasFragment and the plot's own booster.
extern const std::string AccountLandPlotFragment;
extern const std::string WorldMapConfigurationFragment;
extern const std::string GlobalWorldMapTileFragment;
extern const std::string WorldMapRegionMetadataFragment;
extern const std::string EventFragment;
extern const std::string LiteProfileFragment;
extern const std::string MasterpieceResourceFragment;
extern const std::string ResearchStateFragment;
extern const std::string ProficiencyStateFragment;
extern const std::string EventDefinitionFragment;
extern const std::string AchievementBadgeFragment;
extern const std::string ResourceFragment;
extern const std::string CoordinateFragment;
extern const std::string PlayerBaseAccountFragments;
extern const std::string AdWatchCountFragment;
extern const std::string ShopFragment;

/// A masterpiece with the player's own standing in it. The operation declares `$userId: String!`.
std::string MasterpieceWithProfileFragment();

/// The whole query for a friend's town. The caller passes the variable "uid".
std::string HalvoraByUserIdFragments();

} // namespace Fragments
} // namespace Trelk::Core::inline Clients
