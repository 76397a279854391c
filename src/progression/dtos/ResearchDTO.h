#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// Every research that the game offers.
struct ResearchConfigurationDTO {
    /// What must be researched, and how high the research centre must stand, beforehand.
    struct Requirement {
        std::vector<std::string> ResearchedSymbols;
        int ResearchLevel = 0;
    };

    struct Entry {
        std::string Symbol;
        int DurationInMilliseconds = 0;
        /// An account level index.
        int RequiredLevel = 0;
        ResearchConfigurationDTO::Requirement Requirement;
    };

    std::vector<Entry> Researches;
};
BOOST_DESCRIBE_STRUCT(ResearchConfigurationDTO::Requirement, (), (ResearchedSymbols, ResearchLevel))
BOOST_DESCRIBE_STRUCT(ResearchConfigurationDTO::Entry, (), (Symbol, DurationInMilliseconds, RequiredLevel, Requirement))
BOOST_DESCRIBE_STRUCT(ResearchConfigurationDTO, (), (Researches))

/// A research that the account has started or finished.
struct ResearchStateDTO {
    std::string Symbol;
    int RemainingInMilliseconds = 0;
    bool Claimed = false;
};
BOOST_DESCRIBE_STRUCT(ResearchStateDTO, (), (Symbol, RemainingInMilliseconds, Claimed))

} // namespace Trelk::Core::inline DTOs
