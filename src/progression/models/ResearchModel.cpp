/*
 * Builds a research from its configuration, takes over newer state and tells when it can be
 * claimed.
 */
#include "progression/models/ResearchModel.h"

#include "platform/time/Clock.h"

namespace Trelk::Core::inline Models {

ResearchModel::ResearchModel(const ResearchConfigurationDTO::Entry& configuration)
    : Symbol(configuration.Symbol),
      RequiredResearches(configuration.Requirement.ResearchedSymbols),
      ResearchLevel(configuration.Requirement.ResearchLevel),
      RequiredLevel(configuration.RequiredLevel),
      Duration(configuration.DurationInMilliseconds) {}

void ResearchModel::UpdateFrom(const ResearchModel& other) {
    // The comparison uses upper-case ids, so symbols that differ only in case pass.
    if (*this != other) {
        throw std::logic_error("Cannot update from research with mismatching id");
    }
    // Set before the state, so that code reacting to the state finds the new time already there.
    ReadyToClaimTime.Set(other.ReadyToClaimTime.Value());
    ResearchLevel = other.ResearchLevel;
    State.Set(other.State.Value());
    RequiredResearchDone.Set(other.RequiredResearchDone.Value());
}

bool ResearchModel::IsClaimable() const {
    // A claim time equal to the current time already counts.
    return State.Value() == ResearchState::RUNNING && ReadyToClaimTime.Value() <= Clock::UtcNow();
}

} // namespace Trelk::Core::inline Models
