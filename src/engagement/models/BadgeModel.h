#pragma once

#include "platform/reactive/Property.h"

#include <boost/describe.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Trelk::Core::inline Models {

/// The kinds of red-dot counters. The numbers have gaps; the name is what is stored.
enum class BadgeType {
    MASTERPIECE_REWARDS = 3,
    VAULT = 4,
    EXCHANGE = 6,
    TRANSFER = 7,
    RESTORABLE_BUILDINGS = 8,
    UPGRADABLE_BUILDINGS = 9,
    CLAIMABLE_RESEARCHES = 10,
    UNLOCKED_RESEARCHES = 11,
    WORKSHOP = 12,
    PROFICIENCY = 13,
    NEW_TROPHIES = 14,
    CLAIMABLE_EVENT_BOOSTER = 15,
    CLAIMABLE_QUESTS = 16,
    CLAIMABLE_ONCE_QUESTS = 17,
    CLAIMABLE_DAILY_QUESTS = 18,
    CLAIMABLE_WEEKLY_QUESTS = 19,
    CLAIMABLE_SPECIAL_QUESTS = 20,
    CLAIMABLE_SOCIAL_QUESTS = 21,
};
BOOST_DESCRIBE_ENUM(BadgeType, MASTERPIECE_REWARDS, VAULT, EXCHANGE, TRANSFER, RESTORABLE_BUILDINGS,
                    UPGRADABLE_BUILDINGS, CLAIMABLE_RESEARCHES, UNLOCKED_RESEARCHES, WORKSHOP, PROFICIENCY,
                    NEW_TROPHIES, CLAIMABLE_EVENT_BOOSTER, CLAIMABLE_QUESTS, CLAIMABLE_ONCE_QUESTS,
                    CLAIMABLE_DAILY_QUESTS, CLAIMABLE_WEEKLY_QUESTS, CLAIMABLE_SPECIAL_QUESTS, CLAIMABLE_SOCIAL_QUESTS)

/// The counters that one red dot adds up: a kind and, for some, a prefix.
using BadgeTypes = std::vector<std::pair<BadgeType, std::string>>;

/// One red-dot counter, for one kind and, for some kinds, one event.
class BadgeModel {
public:
    BadgeModel(BadgeType type, std::string prefix, int count) : Type(type), Prefix(std::move(prefix)), Count(count) {}

    std::string Id() const;
    bool operator==(const BadgeModel& other) const { return Id() == other.Id(); }
    void UpdateFrom(const BadgeModel& other) { Count.Set(other.Count.Value()); }

    BadgeType Type;
    std::string Prefix;
    Property<int> Count;
};

} // namespace Trelk::Core::inline Models
