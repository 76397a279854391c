/*
 * Joins GraphQL field lists into larger ones while the program starts, so that a big selection
 * holds the finished text of its parts. The constants are initialised from top to bottom, hence a
 * part must stand above whatever uses it. Two functions at the end assemble their text on each
 * call instead. Nothing here checks the syntax: the braces and spaces have to come out right in
 * the joined string.
 */
#include "backend/clients/Fragments.h"

namespace Trelk::Core::inline Clients {
namespace Fragments {

// Built ahead of the constants of other files, which may be made from these.
#define EARLY [[gnu::init_priority(1000)]]

// These constants share one priority, so among themselves the order of definition still decides. A
// lower number runs earlier, and 1000 comes before objects that have no priority of their own.
EARLY const std::string AccountResources = "resources {symbol amount}";
// Bare fields without a name or braces around them. The users add those: AccountAreasFragment
// wraps them in "boosters { }" and AccountLandPlotFragment in "booster { }".
EARLY const std::string BoosterFragment = "startTime endTime boostValue";
// The header does not declare this one, so as a const at namespace scope it is visible in this
// file only. QuestProgress below is its one user.
EARLY const std::string Quest = "id name description reward type target starsInProgress starsComplete groupId period "
                                "previousTarget category tab ingameLink liveOpConfig { startAt duration }";
// Comes out as "status progress quest { id name ... } multiplierBonus isForeshadowed". The spaces
// inside the quotes keep the braces apart from the inserted fields.
EARLY const std::string QuestProgress = "status progress quest { " + Quest + " } multiplierBonus isForeshadowed";
EARLY const std::string RankFragment =
    "rank { rankId name subRank nextRankId nextRank nextSubRank nextRankRequiredPoints }";
EARLY const std::string EquipmentFragment = "equipment { slot level definitionId }";
EARLY const std::string EquipmentDefinitionFragment = "id slot tier set";
// Adjacent literals are joined with nothing between them, so the space that ends each line is what
// separates two field names. The resources selection is written out here, so an edit to
// AccountResources does not reach it.
EARLY const std::string AccountQueryFragments =
    "id experiencePoints power skillPoints powerMillisecondsUntilRefill updatedAt walletAddress claimedMasterpieceIds "
    "resources {symbol amount} lastUserActionAt deletedAt assignedWorkers assignedEventWorkers globalCoordinate { x y "
    "} eventBoosters { eventId amount claimed nftsAmount } adWatchCounts { adPlacement count resetsAt }";
EARLY const std::string WalletsQueryFragments = "wallets { address type provider providerId primary }";
// Each "... on" part applies only to an object of that type, and __typename tells the reader which
// one came. A Resource, for example, answers with __typename, symbol and amount alone.
EARLY const std::string ItemFragment =
    "__typename ... on Resource { symbol amount } ... on Avatar { avatarUrl isEns } ... on Badge { badgeName url "
    "description displayName infoUrl } ... on OnChainToken { symbol infoUrl }";
EARLY const std::string AccountVaults = "vaults { symbol amount capacity isUnlocked buildingUnlockLevel }";
EARLY const std::string ExchangeQuote =
    "type input { symbol amount } output { symbol amount } details { priceImpactPercentage }";
EARLY const std::string ExchangeTrade =
    "transaction { hash blockNumber } input { symbol amount } output { symbol amount }";
// Places the quote and the trade under separate fields, so their equally named input and output do
// not collide in the answer.
EARLY const std::string ExchangeTradeExecution =
    "id errorReason quote { " + ExchangeQuote + " } trade { " + ExchangeTrade + " }";
EARLY const std::string ZibNFT =
    "production { symbol amount } claimableResources { symbol amount } meta { displayName imageUrl rarity isOneOfOne }";
EARLY const std::string ZibHutAccountFragment = "zibs { " + ZibNFT + " }";
EARLY const std::string ZibHutQueryFragment = "zibProductionCycle { startedAt millisecondsPerCompletion }";
EARLY const std::string AreaBoosterDefinitionFragment =
    "areaBoostConfiguration { unlockLevelIndex timeReductions unlockedAmount }";
EARLY const std::string FactoryLevelDefinitionFragment =
    "cost { symbol amount } input { symbol amount } output { symbol amount } millisecondsPerCompletion batteryCost";
EARLY const std::string FactoryDefinitionFragment =
    "id displayName experiencePerOutput levels { " + FactoryLevelDefinitionFragment + " }";
// The three braces at the end close boosters, factories and areas, in that order. A field added
// after the first of them would belong to a factory entry, and one after the second to the area.
EARLY const std::string AccountAreasFragment =
    "areas { id symbol landPlotId landPlotPosition boosterAmount eventBoosterAmount factories { factory { id level "
    "definition { id } } crafting { currentRunLevel startedAt claimedAt unclaimedUnitsBeforeCurrentRun "
    "currentTimeReduction } boosters { " +
    BoosterFragment + " } } }";
EARLY const std::string MineDefinitionFragment =
    "id levels { output { symbol amount } millisecondsPerCompletion cost { symbol amount } adAvailable }";
EARLY const std::string FactoryBuildingCostFragment =
    "symbol flexibleBuildingCost { symbol amount } fixedBuildingCosts { requiredLevel cost { symbol amount } }";
EARLY const std::string AreaDefinitionFragment =
    "type symbol factorySlotsCount refundFactor cost { symbol amount } workerHut";
// Adds the areas level around AreaDefinitionFragment, whose own cost braces are already closed, so
// the last brace here ends areas.
EARLY const std::string LandPlotDefinitionFragment =
    "name unlockLevel alwaysVisible eventName areas { " + AreaDefinitionFragment + " }";
EARLY const std::string AccountMineFragment = "mines { id definition { id } startedAt claimedAt level currentRunLevel "
                                              "unclaimedUnitsBeforeCurrentRun boostValue boostedNextRun }";
EARLY const std::string AccountResearchFragment = "researches { symbol remainingInMilliseconds claimed }";
EARLY const std::string ResearchConfigurationFragment =
    "researches { symbol durationInMilliseconds requiredLevel requirement { researchedSymbols researchLevel } }";
EARLY const std::string MasterpieceLeaderboardFragment =
    "position masterpiecePoints profile { uid walletAddress avatarUrl displayName }";
EARLY const std::string SquadFragment = "id name members { uid walletAddress avatarUrl displayName }";
EARLY const std::string MasterpieceSquadLeaderboardFragment =
    "position masterpiecePoints squad { " + SquadFragment + " }";
// ItemFragment goes in three times: for the stage rewards, the battle pass rewards and the
// leaderboard rewards. A field added to it therefore enlarges all three lists. The double brace
// after the battle pass rewards closes rewardStages, and startedAt at the end belongs to the
// masterpiece itself.
EARLY const std::string MasterpieceFragment =
    "id name type eventId collectedPoints requiredPoints addressableLabel resources { symbol amount target "
    "consumedPowerPerUnit } leaderboard { " +
    MasterpieceLeaderboardFragment + " } squadLeaderboard { " + MasterpieceSquadLeaderboardFragment +
    " } rewardStages { requiredMasterpiecePoints rewards { " + ItemFragment + " } battlePassRewards { " + ItemFragment +
    " } } leaderboardRewards { top rewards { " + ItemFragment + " } } startedAt";
EARLY const std::string ProficiencyLeaderboardEntryFragment =
    "position collectedAmount profile { uid walletAddress avatarUrl displayName }";
EARLY const std::string FullProfileFragment =
    "uid walletAddress avatarUrl displayName level badges { url description displayName infoUrl }";
// Uses the same field name as AccountMineFragment. GraphQL merges equal fields, so an operation
// that contains both still receives one mines list.
EARLY const std::string AccountBoostedMinesFragments = "mines { id boostedNextRun }";
EARLY const std::string AdsConfigurationFragment =
    "mineBoosterPlacement { minLevel boostValue dailyLimit } batteryFillPlacement { maxFillValue dailyLimit } "
    "researchTimeSkipPlacement { skipAmount minResearchDurationToSkip dailyLimit } landPlotBoosterPlacement { minLevel "
    "boostValue duration dailyLimit }";
EARLY const std::string ChainTransferFragment =
    "id type transactionHash blockNumber resource { symbol amount } errorReason";
// BoosterFragment appears at two depths in the result: inside each factory entry through
// AccountAreasFragment, and here for the plot as a whole.
EARLY const std::string AccountLandPlotFragment =
    "landPlots { id name " + AccountAreasFragment + " booster { " + BoosterFragment + " } }";
EARLY const std::string WorldMapConfigurationFragment = "unlockLevel";
EARLY const std::string GlobalWorldMapTileFragment =
    "globalCoordinate { x y } profile { uid walletAddress avatarUrl displayName }";
EARLY const std::string WorldMapRegionMetadataFragment = "regionsMetadata { coordinates { x y } name }";
EARLY const std::string EventFragment = "id name code startTime endTime minLevelIndex skinName detailsText infoText";
// The same four fields are written out in the leaderboard, squad, proficiency and world map tile
// selections above. Those are copies, so a change here does not alter them.
EARLY const std::string LiteProfileFragment = "uid walletAddress avatarUrl displayName";
// Repeats the fields that MasterpieceFragment lists under resources, without the wrapper. Keep the
// two in step if one reader handles both.
EARLY const std::string MasterpieceResourceFragment = "symbol amount target consumedPowerPerUnit";
EARLY const std::string ResearchStateFragment = "researchState {symbol remainingInMilliseconds claimed}";
EARLY const std::string ProficiencyStateFragment = "symbol collectedAmount claimedLevel";
EARLY const std::string EventDefinitionFragment = "skinName symbols boosters { minNFTAmount boosterAmount }";
EARLY const std::string AchievementBadgeFragment = "url description displayName infoUrl";
// Has no braces, so the caller names the field, as in "cost { " + ResourceFragment + " }".
EARLY const std::string ResourceFragment = "symbol amount";
EARLY const std::string CoordinateFragment = "x y";
EARLY const std::string PlayerBaseAccountFragments = "playerBase { type level }";
EARLY const std::string AdWatchCountFragment = "adPlacement count resetsAt";
EARLY const std::string ShopFragment = "minLevel";

// MasterpieceLeaderboardFragment already brings position and masterpiecePoints, which are then
// named again. GraphQL merges repeated fields, so the answer holds each once. Both $userId uses
// rely on the one variable that the enclosing operation declares.
std::string MasterpieceWithProfileFragment() {
    return MasterpieceFragment + " profileByUserId(userId: $userId) { " + MasterpieceLeaderboardFragment +
           " position masterpiecePoints } resourcesByUserId(userId: $userId) { symbol amount }";
}

// Unlike the other texts here this is a complete operation, and it has to begin with "query",
// because GraphQLHTTPClient picks the HTTP method by that word. The land plots bring their areas,
// factories and boosters along, so nothing more needs to be added for them.
std::string HalvoraByUserIdFragments() {
    return "query FetchHalvora($uid: ID!) { fetchHalvora(uid: $uid) { uid experiencePoints " + AccountLandPlotFragment +
           " " + AccountMineFragment + " " + ZibHutAccountFragment +
           " resources {symbol amount} playerBase { type level } } }";
}

} // namespace Fragments
} // namespace Trelk::Core::inline Clients
