/*
 * Plain records for quests, ranks and the avatar's equipment, each followed by a Boost.Describe
 * list that makes its fields visible to reflection. A quest nests in its progress record, and a
 * timed quest nests its window in turn. Enumerations travel as text here and are parsed when the
 * models are built from the records.
 */
#pragma once

#include "platform/json/Records.h"
#include "platform/numerics/BigInteger.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline DTOs {

/// The window of a timed quest; its length is in hours.
struct LiveOpConfigDto {
    DateTime StartAt;
    // May be a fraction: 1.5 ends the window an hour and a half after StartAt.
    float Duration = 0;
};
// Reflection sees just the members named in this list, so a new field has to be added here as
// well.
BOOST_DESCRIBE_STRUCT(LiveOpConfigDto, (), (StartAt, Duration))

struct QuestDto {
    std::string Id;
    std::string Name;
    std::string Description;
    int Reward = 0;
    std::string Type;
    int Target = 0;
    // QuestModel shows StarsComplete for a claimed quest and StarsInProgress otherwise; an absent
    // value reads as 0.
    std::optional<float> StarsInProgress;
    std::optional<float> StarsComplete;
    // Not empty for a quest that belongs to a group; QuestModel keeps just that yes or no.
    std::string GroupId;
    // Where the present step starts, read as 0 when absent. With 10 here, a Target of 30 and a
    // progress of 15, the step is (15 - 10) / (30 - 10) = 0.25 done.
    std::optional<int> PreviousTarget;
    std::string Category;
    std::string Tab;
    std::string IngameLink;
    std::string Period;
    std::optional<LiveOpConfigDto> LiveOpConfig;
};
BOOST_DESCRIBE_STRUCT(QuestDto, (),
                      (Id, Name, Description, Reward, Type, Target, StarsInProgress, StarsComplete, GroupId,
                       PreviousTarget, Category, Tab, IngameLink, Period, LiveOpConfig))

/// A quest with what the player has done towards it.
struct QuestWithProgressDto {
    std::string Status;
    BigInteger Progress;
    QuestDto Quest;
    int MultiplierBonus = 0;
    bool IsForeshadowed = false;
};
BOOST_DESCRIBE_STRUCT(QuestWithProgressDto, (), (Status, Progress, Quest, MultiplierBonus, IsForeshadowed))

struct RankDTO {
    int RankId = 0;
    std::string Name;
    int SubRank = 0;
    std::optional<int> NextRankId;
    std::string NextRank;
    std::optional<int> NextSubRank;
    std::optional<int> NextRankRequiredPoints;
};
BOOST_DESCRIBE_STRUCT(RankDTO, (), (RankId, Name, SubRank, NextRankId, NextRank, NextSubRank, NextRankRequiredPoints))

/// A piece that the avatar wears.
struct EquipmentDTO {
    std::string Slot;
    int Level = 0;
    std::string DefinitionId;
};
BOOST_DESCRIBE_STRUCT(EquipmentDTO, (), (Slot, Level, DefinitionId))

struct EquipmentDefinitionDTO {
    std::string Id;
    std::string Slot;
    std::string Tier;
    std::string Set;
};
BOOST_DESCRIBE_STRUCT(EquipmentDefinitionDTO, (), (Id, Slot, Tier, Set))

} // namespace Trelk::Core::inline DTOs
