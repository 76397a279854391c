/*
 * Describes what a player can do: one payload struct for each kind of action, joined in a variant
 * that UserAction carries with an id, a type and a time. The describe macros list each struct's
 * fields for the generic JSON code, so a new field has to be added to its macro too. Nothing here
 * ties ActionType to the alternative held in Payload; whoever builds an action must set a matching
 * pair.
 */
#pragma once

#include "platform/json/Records.h"

#include <variant>

namespace Trelk::Core::inline DTOs {

// The types stand in the same order as the alternatives of UserActionPayload: CLAIM_AREA is third
// here and ClaimAreaAction is third there. Keep the two lists in step when adding one.
BOOST_DEFINE_ENUM_CLASS(UserActionType, START_FACTORY, START_MINE, CLAIM_AREA, UPGRADE_FACTORY, BUILD_FACTORY,
                        BUILD_MINE, CLAIM_MINE, UPGRADE_MINE, CLAIM_ZIBS, SET_AREA_BOOSTER, CLAIM_MASTERPIECE_REWARDS,
                        ASSIGN_AREA_SYMBOL, UNLOCK_LANDPLOT, BUY_AREA)

struct StartFactoryAction {
    std::string FactoryId;
};
BOOST_DESCRIBE_STRUCT(StartFactoryAction, (), (FactoryId))

struct StartMineAction {
    std::string MineId;
};
BOOST_DESCRIBE_STRUCT(StartMineAction, (), (MineId))

struct ClaimAreaAction {
    std::string AreaId;
    int AmountToClaim = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimAreaAction, (), (AreaId, AmountToClaim))

struct UpgradeFactoryAction {
    std::string FactoryId;
};
BOOST_DESCRIBE_STRUCT(UpgradeFactoryAction, (), (FactoryId))

struct BuildFactoryAction {
    std::optional<std::string> DefinitionId;
    std::string FactoryId;
    int AreaPosition = 0;
    std::string AreaId;
};
BOOST_DESCRIBE_STRUCT(BuildFactoryAction, (), (DefinitionId, FactoryId, AreaPosition, AreaId))

struct BuildMineAction {
    std::string MineId;
    std::string DefinitionId;
};
BOOST_DESCRIBE_STRUCT(BuildMineAction, (), (MineId, DefinitionId))

struct ClaimMineAction {
    std::string MineId;
};
BOOST_DESCRIBE_STRUCT(ClaimMineAction, (), (MineId))

struct UpgradeMineAction {
    std::string MineId;
};
BOOST_DESCRIBE_STRUCT(UpgradeMineAction, (), (MineId))

struct ClaimZibsAction {
    std::string ProductionSymbol;
};
BOOST_DESCRIBE_STRUCT(ClaimZibsAction, (), (ProductionSymbol))

struct SetAreaBoosterAction {
    std::string AreaId;
    int Amount = 0;
    int EventAmount = 0;
};
BOOST_DESCRIBE_STRUCT(SetAreaBoosterAction, (), (AreaId, Amount, EventAmount))

struct ClaimMasterpieceRewardsAction {
    int MasterpieceId = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimMasterpieceRewardsAction, (), (MasterpieceId))

struct AssignAreaSymbolAction {
    std::string AreaId;
    std::optional<std::string> Symbol;
    std::string LandPlotId;
    int LandPlotPosition = 0;
};
BOOST_DESCRIBE_STRUCT(AssignAreaSymbolAction, (), (AreaId, Symbol, LandPlotId, LandPlotPosition))

struct UnlockLandPlotAction {
    std::string LandPlotId;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(UnlockLandPlotAction, (), (LandPlotId, Name))

struct BuyAreaAction {
    std::string AreaId;
    std::string LandPlotId;
    int LandPlotPosition = 0;
};
BOOST_DESCRIBE_STRUCT(BuyAreaAction, (), (AreaId, LandPlotId, LandPlotPosition))

/// What an action was done to.
using UserActionPayload =
    std::variant<StartFactoryAction, StartMineAction, ClaimAreaAction, UpgradeFactoryAction, BuildFactoryAction,
                 BuildMineAction, ClaimMineAction, UpgradeMineAction, ClaimZibsAction, SetAreaBoosterAction,
                 ClaimMasterpieceRewardsAction, AssignAreaSymbolAction, UnlockLandPlotAction, BuyAreaAction>;

// Writes the held struct alone, with nothing that names it. StartMineAction and UpgradeMineAction
// with the same MineId give the same JSON, so only ActionType tells them apart. The same_as
// constraint admits the variant itself and nothing that merely converts to it; otherwise a single
// action struct could turn into a variant and match this overload as well.
Json WriteJson(const std::same_as<UserActionPayload> auto& payload) {
    return std::visit([](const auto& action) { return ToJson(action); }, payload);
}

/// One thing that the player did, as it is queued and as it is uploaded.
struct UserAction {
    /// A version-7 UUID.
    std::string Id;
    // A fresh action is START_FACTORY with an empty StartFactoryAction, since both members start
    // at their first entry. Set both, or the default of one will stand beside the other.
    UserActionType ActionType{};
    UserActionPayload Payload;
    /// Unix milliseconds.
    int64_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(UserAction, (), (Id, ActionType, Payload, Time))

} // namespace Trelk::Core::inline DTOs
