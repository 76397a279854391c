/*
 * Turns the research tree's answers into plain symbols and signals, so that callers need no
 * ResearchModel. The queries read the tree at the moment of the call, while the two streams report
 * later changes.
 */
#include "progression/models/ResearchProgress.h"

#include "progression/models/ResearchTreeModel.h"

namespace Trelk::Core::inline Models {

namespace {

std::vector<std::string> SymbolsOf(const ResearchList& researches) {
    std::vector<std::string> symbols;
    symbols.reserve(researches.size());
    for (const auto& research : researches) {
        symbols.push_back(research->Symbol);
    }
    return symbols;
}

} // namespace

bool ResearchProgress::IsResearched(std::string_view symbol) const {
    return _tree.IsResearched(symbol);
}

std::vector<std::string> ResearchProgress::GetResearchedSymbols() const {
    return SymbolsOf(_tree.GetResearchedSymbols());
}

std::vector<std::string> ResearchProgress::GetSymbolsToUnlockNext() const {
    return SymbolsOf(_tree.GetNextResearchesToUnlock());
}

int ResearchProgress::GetSymbolUnlockLevel(std::string_view symbol) const {
    return _tree.GetSymbolUnlockLevel(symbol);
}

Stream<Unit> ResearchProgress::ObserveLoaded(const std::string& symbol) const {
    // The symbol is compared with an upper-case id, so it has to arrive in upper case. The lambda
    // keeps its own copy, as the stream can outlive the argument.
    return _tree.ObserveCurrentAndAdded()
        .Where([symbol](const auto& research) { return research->Id() == symbol; })
        .AsUnit();
}

Stream<Unit> ResearchProgress::ObserveDone(const std::string& symbol) const {
    const auto research = _tree.GetById(symbol);
    if (!research) {
        // This stream never emits, even if the research is added afterwards; ObserveLoaded reports
        // that arrival.
        return Stream<Unit>([](const LifetimeToken&, const Stream<Unit>::Observer&) {});
    }
    // The research goes with the stream, so that a waiting subscriber never outlives it.
    return research->State.Observe()
        .Where([research](ResearchState state) { return state == ResearchState::ACTIVE; })
        .AsUnit();
}

} // namespace Trelk::Core::inline Models
