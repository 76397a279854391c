/*
 * Sorts the factory products into those already researched and those the player could research
 * now, leaving out event products and products that fit neither group.
 */
#include "state/controllers/ResourceController.h"

#include "state/models/AccountModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/IEventSchedule.h"
#include "state/models/IResearchProgress.h"

namespace Trelk::Core::inline Controllers {

namespace {

bool Unlocks(const std::vector<std::string>& researched, const std::string& symbol) {
    return std::ranges::count(researched, symbol) > 0;
}

} // namespace

AssignableSymbols ResourceController::GetSymbolsAssignableToFlexibleAreas() const {
    const std::vector<std::string> done = _researches.GetResearchedSymbols();
    const std::vector<std::string> next = _researches.GetSymbolsToUnlockNext();

    AssignableSymbols symbols;
    for (const auto& symbol : _metadata.GetFactoryResourceSymbols()) {
        if (_events.IsEventSymbol(symbol)) {
            continue;
        }
        // Being researched wins, so a symbol present in both lists appears once, under Researched.
        // For the rest the level limit is inclusive: at level index 5, an unlock level of 5
        // qualifies and 6 is left out.
        if (Unlocks(done, symbol)) {
            symbols.Researched.push_back(symbol);
        } else if (Unlocks(next, symbol) && _researches.GetSymbolUnlockLevel(symbol) <= _account.LevelIndex.Value()) {
            symbols.Researchable.push_back(symbol);
        }
    }
    return symbols;
}

} // namespace Trelk::Core::inline Controllers
