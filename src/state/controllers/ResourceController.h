#pragma once

#include <string>
#include <vector>

namespace Trelk::Core::inline Models {
class AccountModel;
class IEventSchedule;
class GameResourcesMetadataModel;
class IResearchProgress;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// The products that a flexible area can be given, in the catalogue's order.
struct AssignableSymbols {
    std::vector<std::string> Researched;
    /// Those whose research is next and within the player's level.
    std::vector<std::string> Researchable;
};

/// Answers which resources the player can choose to produce.
class ResourceController {
public:
    ResourceController(const GameResourcesMetadataModel& metadata, const IEventSchedule& events,
                       const IResearchProgress& researches, const AccountModel& account)
        : _metadata(metadata), _events(events), _researches(researches), _account(account) {}

    /// Never an event's resource.
    AssignableSymbols GetSymbolsAssignableToFlexibleAreas() const;

private:
    const GameResourcesMetadataModel& _metadata;
    const IEventSchedule& _events;
    const IResearchProgress& _researches;
    const AccountModel& _account;
};

} // namespace Trelk::Core::inline Controllers
