#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// The event workers that go with owning so many collectibles.
struct BoosterTier {
    int MinNFTAmount = 0;
    int BoosterAmount = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterTier, (), (MinNFTAmount, BoosterAmount))

/// What the events of one skin share.
struct EventDefinition {
    std::string SkinName;
    std::vector<std::string> Symbols;
    std::vector<BoosterTier> Boosters;
};
BOOST_DESCRIBE_STRUCT(EventDefinition, (), (SkinName, Symbols, Boosters))

/// An event, dated in days from the first launch.
struct EventSchedule {
    int Id = 0;
    std::string Name;
    std::string SkinName;
    std::optional<std::string> Code;
    int MinLevelIndex = 0;
    std::string DetailsText;
    std::string InfoText;
    double StartsOnDay = 0;
    /// An event without these two never ends.
    std::optional<double> LastsDays;
    std::optional<double> RepeatsAfterDays;
};
BOOST_DESCRIBE_STRUCT(EventSchedule, (),
                      (Id, Name, SkinName, Code, MinLevelIndex, DetailsText, InfoText, StartsOnDay, LastsDays,
                       RepeatsAfterDays))

struct EventContent {
    static constexpr auto File = "events.json";

    std::vector<EventDefinition> EventDefinitions;
    std::vector<EventSchedule> Events;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(EventContent, (), (EventDefinitions, Events))

/// A player's workers for one event.
struct EventBooster {
    int EventId = 0;
    int Amount = 0;
    bool Claimed = false;
    int NftsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(EventBooster, (), (EventId, Amount, Claimed, NftsAmount))

/// Made with nothing claimed when the player has none for that event yet.
EventBooster& BoosterFor(const Context& player, int eventId);

/// The event workers that the player has for areas of that symbol.
int EventWorkersFor(const Context& player, const std::string& symbol);

bool IsEventRunning(const Context& context, int eventId);
bool IsSkinRunning(const Context& context, const std::string& skinName);

/// None for a resource of the town.
std::optional<std::string> SkinOfSymbol(const Context& context, const std::string& symbol);

/// For other content files: the event exists.
void CheckEvent(const ContentCheck& check, int eventId);

} // namespace Trelk::Sandbox
