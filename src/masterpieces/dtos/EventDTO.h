#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// A timed event.
struct EventDTO {
    int Id = 0;
    std::string Name;
    std::optional<DateTime> StartTime;
    std::optional<DateTime> EndTime;
    int MinLevelIndex = 0;
    std::string SkinName;
    std::string DetailsText;
    std::string InfoText;
    std::optional<std::string> Code;
};
BOOST_DESCRIBE_STRUCT(EventDTO, (),
                      (Id, Name, StartTime, EndTime, MinLevelIndex, SkinName, DetailsText, InfoText, Code))

/// The event workers granted to a holder of at least so many collectible tokens.
struct EventBoosterDefinition {
    int MinNFTAmount = 0;
    int BoosterAmount = 0;
};
BOOST_DESCRIBE_STRUCT(EventBoosterDefinition, (), (MinNFTAmount, BoosterAmount))

/// The resources and booster tiers of the events of one skin.
struct EventDefinitionDTO {
    std::string SkinName;
    std::vector<std::string> Symbols;
    std::vector<EventBoosterDefinition> Boosters;
};
BOOST_DESCRIBE_STRUCT(EventDefinitionDTO, (), (SkinName, Symbols, Boosters))

/// The events' part of the start-up answer.
struct EventCollectionDTO {
    std::vector<EventDTO> Events;
    std::vector<EventDefinitionDTO> EventDefinitions;
};
BOOST_DESCRIBE_STRUCT(EventCollectionDTO, (), (Events, EventDefinitions))

/// The access codes that this device has been shown.
struct ScannedEventCodesDTO {
    std::vector<std::string> Codes;

    static constexpr JsonName JsonNames[] = {{"Codes", "Codes"}};
};
BOOST_DESCRIBE_STRUCT(ScannedEventCodesDTO, (), (Codes))

} // namespace Trelk::Core::inline DTOs
