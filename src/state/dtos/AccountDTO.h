#pragma once

#include "platform/numerics/BigInteger.h"
#include "platform/time/DateTime.h"
#include "state/dtos/CoordinateDTO.h"
#include "state/dtos/ResourceDTO.h"
#include "state/models/WalletModel.h"

namespace Trelk::Core::inline DTOs {

/// How much of a resource the account has collected, and the index of the level that it has claimed.
struct ProficiencyStateDTO {
    std::string Symbol;
    double CollectedAmount = 0;
    int ClaimedLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ProficiencyStateDTO, (), (Symbol, CollectedAmount, ClaimedLevel))

/// The account's workers for one event.
struct EventBoosterDTO {
    int EventId = 0;
    int Amount = 0;
    bool Claimed = false;
    int NftsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(EventBoosterDTO, (), (EventId, Amount, Claimed, NftsAmount))

/// How many rewards of one placement the server has counted, and when the count starts again.
struct AdWatchCountDTO {
    std::string AdPlacement;
    int Count = 0;
    DateTime ResetsAt;
};
BOOST_DESCRIBE_STRUCT(AdWatchCountDTO, (), (AdPlacement, Count, ResetsAt))

/// A wallet that is linked to the account.
struct WalletDTO {
    std::string Address;
    WalletType Type = WalletType::EOA;
    std::string Provider;
    std::string ProviderId;
    bool Primary = false;
};
BOOST_DESCRIBE_STRUCT(WalletDTO, (), (Address, Type, Provider, ProviderId, Primary))

/// The account as the server last saw it. Not every answer selects `Resources` and `Wallets`.
struct AccountDTO {
    std::string Id;
    std::optional<std::vector<ResourceDTO>> Resources;
    DateTime UpdatedAt;
    BigInteger ExperiencePoints;
    int SkillPoints = 0;
    float Power = 0;
    std::optional<float> PowerMillisecondsUntilRefill;
    std::vector<ProficiencyStateDTO> Proficiencies;
    std::string WalletAddress;
    std::optional<std::vector<int>> ClaimedMasterpieceIds;
    std::string LastUserActionAt;
    std::optional<DateTime> DeletedAt;
    int AssignedWorkers = 0;
    int AssignedEventWorkers = 0;
    std::optional<CoordinateDTO> GlobalCoordinate;
    std::optional<std::vector<EventBoosterDTO>> EventBoosters;
    std::optional<std::vector<WalletDTO>> Wallets;
    std::optional<std::vector<AdWatchCountDTO>> AdWatchCounts;
};
BOOST_DESCRIBE_STRUCT(AccountDTO, (),
                      (Id, Resources, UpdatedAt, ExperiencePoints, SkillPoints, Power, PowerMillisecondsUntilRefill,
                       Proficiencies, WalletAddress, ClaimedMasterpieceIds, LastUserActionAt, DeletedAt,
                       AssignedWorkers, AssignedEventWorkers, GlobalCoordinate, EventBoosters, Wallets, AdWatchCounts))

/// The complete balances, pushed by the server.
struct ResourceBalanceUpdateDTO {
    /// The time of the newest user action that the balances include, in Unix milliseconds.
    int64_t LastUserActionAt = 0;
    std::vector<ResourceDTO> Balances;
};
BOOST_DESCRIBE_STRUCT(ResourceBalanceUpdateDTO, (), (LastUserActionAt, Balances))

} // namespace Trelk::Core::inline DTOs
