#pragma once

#include "masterpieces/dtos/EventDTO.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// A period in which the town has an extra, themed land plot.
class EventModel {
public:
    explicit EventModel(const EventDTO& event);

    std::string Id() const { return std::to_string(EventId); }
    bool operator==(const EventModel& other) const;
    /// Keeps the id and the access code.
    void UpdateFrom(const EventModel& other);

    bool IsRunning(DateTime now) const;
    bool IsEnded(DateTime now) const;

    int EventId;
    std::string Name;
    /// The latest representable time for an event that has no start yet.
    DateTime StartTime;
    /// Empty while the event is open-ended.
    Property<std::optional<DateTime>> EndTime;
    int MinLevelIndex;
    std::string SkinName;
    std::string DetailsText;
    std::string InfoText;
    std::optional<std::string> Code;
};

/// The resources and booster tiers of the events of one skin.
class EventDefinitionModel {
public:
    explicit EventDefinitionModel(const EventDefinitionDTO& definition);

    bool HasSymbol(std::string_view symbol) const;
    bool EventBoosterAvailableForEvent() const { return !Boosters.empty(); }

    std::string SkinName;
    std::vector<std::string> Symbols;
    std::vector<EventBoosterDefinition> Boosters;
};

} // namespace Trelk::Core::inline Models
