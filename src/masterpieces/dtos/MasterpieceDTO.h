#pragma once

#include "auth/dtos/ProfileDTO.h"
#include "state/dtos/ItemDTO.h"
#include "state/dtos/ResourceDTO.h"

namespace Trelk::Core::inline DTOs {

/// The rewards of the ranks from 1 down to `Top`.
struct LeaderboardRewardDTO {
    int Top = 0;
    std::vector<ItemDTO> Rewards;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRewardDTO, (), (Top, Rewards))

BOOST_DEFINE_ENUM_CLASS(MasterpieceDTOType, SOLO, SQUAD)

/// How much of one resource a build has received, and needs.
struct MasterpieceResourceProgressDTO {
    std::string Symbol;
    float Amount = 0;
    float Target = 0;
    float ConsumedPowerPerUnit = 0;
};
BOOST_DESCRIBE_STRUCT(MasterpieceResourceProgressDTO, (), (Symbol, Amount, Target, ConsumedPowerPerUnit))

/// One player's rank and points.
struct MasterpieceLeaderboardDTO {
    std::optional<ProfileDTO> Profile;
    int Position = 0;
    float MasterpiecePoints = 0;
};
BOOST_DESCRIBE_STRUCT(MasterpieceLeaderboardDTO, (), (Profile, Position, MasterpiecePoints))

using MasterpiecePointsDTO = MasterpieceLeaderboardDTO;

/// Players who build together.
struct SquadDTO {
    std::string ID;
    std::string Name;
    std::vector<ProfileDTO> Members;
};
BOOST_DESCRIBE_STRUCT(SquadDTO, (), (ID, Name, Members))

/// One squad's rank and points.
struct SquadLeaderboardEntryDTO {
    int Position = 0;
    SquadDTO Squad;
    float MasterpiecePoints = 0;
};
BOOST_DESCRIBE_STRUCT(SquadLeaderboardEntryDTO, (), (Position, Squad, MasterpiecePoints))

/// The two reward columns that a player's own points reach.
struct MasterpieceRewardStageDTO {
    int RequiredMasterpiecePoints = 0;
    std::vector<ItemDTO> Rewards;
    std::vector<ItemDTO> BattlePassRewards;
};
BOOST_DESCRIBE_STRUCT(MasterpieceRewardStageDTO, (), (RequiredMasterpiecePoints, Rewards, BattlePassRewards))

/// A community build. The lists that are optional here are required: their absence is an error.
struct MasterpieceDTO {
    int Id = 0;
    std::optional<int> EventId;
    std::string Name;
    float CollectedPoints = 0;
    float RequiredPoints = 0;
    std::optional<std::vector<MasterpieceResourceProgressDTO>> Resources;
    std::optional<std::vector<MasterpieceLeaderboardDTO>> Leaderboard;
    std::optional<std::vector<SquadLeaderboardEntryDTO>> SquadLeaderboard;
    MasterpieceDTOType Type{};
    std::vector<LeaderboardRewardDTO> LeaderboardRewards;
    std::vector<MasterpieceRewardStageDTO> RewardStages;
    std::string AddressableLabel;
    std::optional<DateTime> StartedAt;
};
BOOST_DESCRIBE_STRUCT(MasterpieceDTO, (),
                      (Id, EventId, Name, CollectedPoints, RequiredPoints, Resources, Leaderboard, SquadLeaderboard,
                       Type, LeaderboardRewards, RewardStages, AddressableLabel, StartedAt))

/// The player's own share of a build, read from the same object as the `MasterpieceDTO`.
struct MasterpieceContributionDTO {
    std::optional<MasterpiecePointsDTO> ProfileByUserId;
    std::optional<std::vector<ResourceDTO>> ResourcesByUserId;
};
BOOST_DESCRIBE_STRUCT(MasterpieceContributionDTO, (), (ProfileByUserId, ResourcesByUserId))

/// What a planned contribution would earn and cost.
struct MasterpiecePredictionDTO {
    float MasterpiecePoints = 0;
    float ExperiencePoints = 0;
    float RequiredPower = 0;
    std::vector<ResourceDTO> Resources;
};
BOOST_DESCRIBE_STRUCT(MasterpiecePredictionDTO, (), (MasterpiecePoints, ExperiencePoints, RequiredPower, Resources))

} // namespace Trelk::Core::inline DTOs
