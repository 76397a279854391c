/*
 * Offers a read-only view of the research tree that hands out symbols and signals instead of the
 * research models.
 */
#pragma once

#include "state/models/IResearchProgress.h"

namespace Trelk::Core::inline Models {

class ResearchTreeModel;

/// The research tree, as the town's rules see it.
class ResearchProgress final : public IResearchProgress {
public:
    explicit ResearchProgress(const ResearchTreeModel& tree) : _tree(tree) {}

    bool IsResearched(std::string_view symbol) const override;
    std::vector<std::string> GetResearchedSymbols() const override;
    std::vector<std::string> GetSymbolsToUnlockNext() const override;
    // Gives 0 for an unknown symbol, the same as for a research that requires level index 0.
    int GetSymbolUnlockLevel(std::string_view symbol) const override;
    Stream<Unit> ObserveLoaded(const std::string& symbol) const override;
    Stream<Unit> ObserveDone(const std::string& symbol) const override;

private:
    // Not owned: the tree must outlive this object.
    const ResearchTreeModel& _tree;
};

} // namespace Trelk::Core::inline Models
