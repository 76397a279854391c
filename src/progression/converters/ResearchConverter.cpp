/*
 * Builds research models by joining the account's states with the configured entries. Convert
 * handles a research that the account has begun, and MergeResearchState then fills in the
 * configured ones that the list lacks. Both create their models through CreateLocked, so an
 * unknown symbol throws in one place.
 */
#include "progression/converters/ResearchConverter.h"

#include "platform/time/Clock.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<ResearchConfigurationModel>
ResearchConfigurationConverter::Convert(const ResearchConfigurationDTO& record) const {
    auto configuration = std::make_shared<ResearchConfigurationModel>();
    for (const auto& entry : record.Researches) {
        configuration->Researches.Set(entry.Symbol, entry);
    }
    return configuration;
}

std::shared_ptr<ResearchModel> ResearchConverter::Convert(const ResearchStateDTO& record) const {
    auto research = CreateLocked(record.Symbol);
    research->State.Set(record.Claimed ? ResearchState::ACTIVE : ResearchState::RUNNING);
    // A research that has been started must have had its requirements met, so they are not checked
    // again.
    research->RequiredResearchDone.Set(true);
    if (!record.Claimed) {
        // The remaining time is relative, so it is added to the current clock: 90,000 ms read at
        // 12:00:00 gives 12:01:30. A claimed research gets no ready time.
        research->ReadyToClaimTime.Set(Clock::UtcNow().AddMilliseconds(record.RemainingInMilliseconds));
    }
    return research;
}

std::shared_ptr<ResearchModel> ResearchConverter::CreateLocked(const std::string& symbol) const {
    const auto* entry = _configuration.Researches.Find(symbol);
    if (!entry) {
        throw std::runtime_error("Missing config entry for symbol " + symbol);
    }
    return std::make_shared<ResearchModel>(*entry);
}

ResearchList ResearchConverter::MergeResearchState(ResearchList researches) const {
    for (const auto& symbol : _configuration.Researches.Keys()) {
        if (std::ranges::count(researches, symbol, &ResearchModel::Symbol) == 0) {
            researches.push_back(CreateLocked(symbol));
            // The flag is computed against the list built so far; a prerequisite that is not in it
            // yet counts as not done.
            SetupResearchDoneFlag(*researches.back(), researches);
        }
    }
    return researches;
}

// A prerequisite that is running or absent leaves the flag false. With no prerequisites, all_of
// yields true.
void ResearchConverter::SetupResearchDoneFlag(ResearchModel& research, const ResearchList& existingResearch) {
    research.RequiredResearchDone.Set(std::ranges::all_of(research.RequiredResearches, [&](const std::string& symbol) {
        const auto required = std::ranges::find(existingResearch, symbol, &ResearchModel::Symbol);
        return required != existingResearch.end() && (*required)->IsActive();
    }));
}

} // namespace Trelk::Core::inline Converter
