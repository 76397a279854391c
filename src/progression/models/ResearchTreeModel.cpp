/*
 * Keeps each world's countdown in step with the researches, and tells which researches are done,
 * next in line or dependent on another. A world is registered once through InitializeResearchWorld
 * with the symbols that belong to it. UpdateRunningModel then matches running researches to worlds
 * by those symbols, and has to be called again after states change. The list queries filter the
 * whole repository on each call and store nothing.
 */
#include "progression/models/ResearchTreeModel.h"

namespace Trelk::Core::inline Models {

void ResearchTreeModel::InitializeResearchWorld(const std::string& worldName, std::vector<std::string> symbols) {
    if (!RunningResearches.Contains(worldName)) {
        // The town reuses the model that exists from the start, so views already following it see
        // the town's research. Another world gets a model of its own.
        const auto running = worldName == HALVORA_WORLD_NAME ? TownResearch : std::make_shared<RunningResearchModel>();
        RunningResearches.Add(worldName, {worldName, std::move(symbols), running});
    }
}

std::shared_ptr<RunningResearchModel> ResearchTreeModel::GetRunningResearchModel(const std::string& worldName) const {
    return RunningResearches.At(worldName).RunningResearchModel;
}

std::vector<std::shared_ptr<RunningResearchModel>> ResearchTreeModel::AllRunningResearchModels() const {
    std::vector<std::shared_ptr<RunningResearchModel>> models;
    for (const auto& [name, world] : RunningResearches) {
        models.push_back(world.RunningResearchModel);
    }
    return models;
}

void ResearchTreeModel::UpdateRunningModel() const {
    for (const auto& world : RunningResearches.Values()) {
        // A symbol belongs to the world only if it is spelled the same, case included. Of several
        // matches the first is taken.
        const auto running = Where([&](const ResearchModel& research) {
            return research.State.Value() == ResearchState::RUNNING &&
                   std::ranges::count(world.Symbols, research.Symbol) > 0;
        });
        if (running.empty()) {
            // A finished but unclaimed research is still RUNNING, so it takes the other branch and
            // keeps its symbol.
            world.RunningResearchModel->Reset();
        } else {
            world.RunningResearchModel->UpdateFrom(*running.front());
        }
    }
}

bool ResearchTreeModel::IsResearched(std::string_view symbol) const {
    const auto research = GetById(ToUpper(symbol));
    return research && research->IsActive();
}

int ResearchTreeModel::GetSymbolUnlockLevel(std::string_view symbol) const {
    const auto research = GetById(ToUpper(symbol));
    return research ? research->RequiredLevel : 0;
}

ResearchList ResearchTreeModel::FindDependentResearch(std::string_view symbol) const {
    return Where(
        [&](const ResearchModel& research) { return std::ranges::count(research.RequiredResearches, symbol) > 0; });
}

ResearchList ResearchTreeModel::GetResearchesForBuildingLevel(int researchCenterLevel) const {
    return Where([&](const ResearchModel& research) { return research.ResearchLevel == researchCenterLevel; });
}

ResearchList ResearchTreeModel::GetResearchedSymbols() const {
    return Where(&ResearchModel::IsActive);
}

ResearchList ResearchTreeModel::GetNextResearchesToUnlock() const {
    return Where(
        [](const ResearchModel& research) { return !research.IsActive() && research.RequiredResearchDone.Value(); });
}

void ResearchTreeModel::WhenResearchAvailable(
    const LifetimeToken& holder, std::string_view symbol,
    std::function<void(const std::shared_ptr<ResearchModel>&)> callback) const {
    const auto research = GetById(ToUpper(symbol));
    if (!research) {
        ObserveCurrentAndAdded()
            .Where([id = ToUpper(symbol)](const auto& added) { return added->Id() == id; })
            .Subscribe(holder, std::move(callback));
    } else if (research->IsActive()) {
        callback(research);
    } else {
        // The pointer is weak because the research owns State, which holds this callback: a shared
        // one would form a cycle that keeps the research alive. The subscription goes on after the
        // first call, until the holder ends it.
        research->State.Subscribe(holder, [watched = std::weak_ptr(research), callback](ResearchState state) {
            if (state == ResearchState::ACTIVE) {
                callback(watched.lock());
            }
        });
    }
}

ResearchList ResearchTreeModel::Where(const std::function<bool(const ResearchModel&)>& matches) const {
    // This list is a copy, so erasing from it leaves the repository untouched.
    auto researches = GetAll();
    std::erase_if(researches, [&](const auto& research) { return !matches(*research); });
    return researches;
}

} // namespace Trelk::Core::inline Models
