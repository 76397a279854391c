#pragma once

#include "backend/models/Repository.h"
#include "progression/models/ResearchModel.h"
#include "progression/models/RunningResearchModel.h"

namespace Trelk::Core::inline Models {

/// The town, or an event: each runs one of its own researches at a time.
struct RunningResearchWorld {
    std::string WorldName;
    std::vector<std::string> Symbols;
    std::shared_ptr<Models::RunningResearchModel> RunningResearchModel;
};

/// Every research of the account, and what is running in each world.
class ResearchTreeModel : public Repository<ResearchModel> {
public:
    /// The town's world. An event's world goes by the event's skin name.
    static constexpr const char* HALVORA_WORLD_NAME = "Halvora";

    /// A world that exists keeps its symbols.
    void InitializeResearchWorld(const std::string& worldName, std::vector<std::string> symbols);
    /// Raises for a world that was never initialised.
    std::shared_ptr<RunningResearchModel> GetRunningResearchModel(const std::string& worldName) const;
    std::vector<std::shared_ptr<RunningResearchModel>> AllRunningResearchModels() const;
    /// Brings every world's countdown in line with the states of its researches.
    void UpdateRunningModel() const;

    bool IsResearched(std::string_view symbol) const;
    /// The account level index that the research requires; 0 when there is no such research.
    int GetSymbolUnlockLevel(std::string_view symbol) const;
    ResearchList FindDependentResearch(std::string_view symbol) const;
    ResearchList GetResearchesForBuildingLevel(int researchCenterLevel) const;
    ResearchList GetResearchedSymbols() const;
    /// What is not done though its prerequisites are, running researches included.
    ResearchList GetNextResearchesToUnlock() const;

    /// Calls back when the research is done, at once if it is. A research that the tree does not hold yet
    /// is reported when it arrives, whatever its state.
    void WhenResearchAvailable(const LifetimeToken& holder, std::string_view symbol,
                               std::function<void(const std::shared_ptr<ResearchModel>&)> callback) const;

    OrderedMap<std::string, RunningResearchWorld> RunningResearches;
    /// The town's, which exists before its world does so that the scene's views can follow it from the start.
    const std::shared_ptr<RunningResearchModel> TownResearch = std::make_shared<RunningResearchModel>();

private:
    ResearchList Where(const std::function<bool(const ResearchModel&)>& matches) const;
};

} // namespace Trelk::Core::inline Models
