#include "state/controllers/ResourceController.h"

#include "masterpieces/models/EventCollectionModel.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/AccountModel.h"
#include "state/models/GameResourcesMetadataModel.h"

namespace Trelk::Core::inline Controllers {

namespace {

bool Unlocks(const ResearchList& researches, const std::string& symbol) {
    return std::ranges::any_of(researches, [&](const auto& research) { return research->Symbol == symbol; });
}

} // namespace

AssignableSymbols ResourceController::GetSymbolsAssignableToFlexibleAreas() const {
    const ResearchList done = _researches.GetResearchedSymbols();
    const ResearchList next = _researches.GetNextResearchesToUnlock();

    AssignableSymbols symbols;
    for (const auto& symbol : _metadata.GetFactoryResourceSymbols()) {
        if (_events.IsEventSymbol(symbol)) {
            continue;
        }
        if (Unlocks(done, symbol)) {
            symbols.Researched.push_back(symbol);
        } else if (Unlocks(next, symbol) && _researches.GetSymbolUnlockLevel(symbol) <= _account.LevelIndex.Value()) {
            symbols.Researchable.push_back(symbol);
        }
    }
    return symbols;
}

} // namespace Trelk::Core::inline Controllers
