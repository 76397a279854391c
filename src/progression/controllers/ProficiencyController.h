#pragma once

#include "progression/clients/ProficiencyClient.h"
#include "progression/models/ProficiencyModel.h"

namespace Trelk::Core::inline Controllers {

/// The player's claims of proficiency levels.
class ProficiencyController {
public:
    explicit ProficiencyController(ProficiencyClient& client) : _client(client) {}

    /// Whether the level has been reached is for the caller, and the server, to check.
    Task<> ClaimProficiencyLevel(const ProficiencyResourceModel& proficiency) {
        return _client.ClaimLevel(proficiency.Symbol);
    }

private:
    ProficiencyClient& _client;
};

} // namespace Trelk::Core::inline Controllers
