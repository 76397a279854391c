/*
 * Looks up skill levels and skill point rewards, answering null or 0 for what the tables lack.
 */
#include "progression/models/WorkshopConfigurationModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

const std::shared_ptr<WorkshopSkillConfig::Level>& WorkshopSkillConfig::Level::InitialState() {
    // One shared instance, created on first use with index -1 and no bonus; a change to it would
    // reach every skill that stands at it.
    static const auto unlearned = std::make_shared<Level>();
    return unlearned;
}

void WorkshopSkillConfig::UpdateFrom(const WorkshopSkillConfig& other) {
    UpdatableUtil::UpdateCollection(other.Levels, Levels);
}

std::shared_ptr<WorkshopSkillConfig::Level> WorkshopSkillConfig::GetLevel(int index) const {
    return index >= 0 && index < std::ssize(Levels) ? Levels[index] : nullptr;
}

std::shared_ptr<WorkshopSkillConfig::Level> WorkshopConfigurationModel::GetLevelConfig(const std::string& symbol,
                                                                                       int levelIndex) const {
    const auto skill = GetById(symbol);
    return skill ? skill->GetLevel(levelIndex) : nullptr;
}

int WorkshopConfigurationModel::GetSkillPointPointReward(int newWorkshopLevel) const {
    const bool listed = newWorkshopLevel >= 1 && newWorkshopLevel <= std::ssize(SkillPointsPerWorkshopLevel);
    // Workshop levels count from 1: with rewards 2, 3 and 5, level 3 reads index 2 and gives 5,
    // while level 4 gives 0.
    return listed ? SkillPointsPerWorkshopLevel[newWorkshopLevel - 1] : 0;
}

} // namespace Trelk::Core::inline Models
