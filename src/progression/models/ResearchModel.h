#pragma once

#include "platform/reactive/Property.h"
#include "progression/dtos/ResearchDTO.h"

namespace Trelk::Core::inline Models {

/// A running research stays `RUNNING` when its time is over, until it is claimed and becomes `ACTIVE`.
BOOST_DEFINE_ENUM_CLASS(ResearchState, LOCKED, ACTIVE, RUNNING)

/// The research that unlocks one resource. Its times are the device's, not the server's.
class ResearchModel {
public:
    /// A research that has not been started.
    explicit ResearchModel(const ResearchConfigurationDTO::Entry& configuration);

    std::string Id() const { return ToUpper(Symbol); }
    bool operator==(const ResearchModel& other) const { return Id() == other.Id(); }
    void UpdateFrom(const ResearchModel& other);

    bool IsActive() const { return State.Value() == ResearchState::ACTIVE; }
    bool IsClaimable() const;
    /// A research centre shows the resources that are at most one level ahead of it.
    bool IsSymbolRevealed(int level) const { return ResearchLevel - level < 2; }

    std::string Symbol;
    std::vector<std::string> RequiredResearches;
    Property<bool> RequiredResearchDone;
    /// The level that the research centre must have.
    int ResearchLevel;
    /// The level index that the account must have.
    int RequiredLevel;
    /// In milliseconds.
    int Duration;
    Property<ResearchState> State;
    Property<DateTime> ReadyToClaimTime;
};

using ResearchList = std::vector<std::shared_ptr<ResearchModel>>;

} // namespace Trelk::Core::inline Models
