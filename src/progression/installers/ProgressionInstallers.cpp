/*
 * Registers how the container makes the progression factories, the badge list and the running
 * research. The two factories are given their templates here, and Create supplies the container
 * that their constructors also take. The badge list is built during installation and shared as one
 * instance.
 */
#include "progression/installers/ProgressionInstallers.h"

#include "platform/di/Container.h"
#include "progression/factories/ProficiencyFactory.h"
#include "progression/factories/WorkshopSkillFactory.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/views/proficiency/ProficiencyResourceBadgeContainer.h"

namespace Trelk::Core::inline Installers {

namespace {

std::shared_ptr<ProficiencyResourceBadgeContainer> MakeBadges() {
    constexpr int LastBadge = 10;
    constexpr int FirstShiningBadge = 3;
    auto badges = std::make_shared<ProficiencyResourceBadgeContainer>();
    // Both ends are included, which gives 11 badges, and each one's position in Configs equals its
    // level. Levels 0 to 2 do not shine; levels 3 to 10 do.
    for (int level = 0; level <= LastBadge; ++level) {
        badges->Configs.push_back({.Image = Sprite(fmt::format("badges/proficiency_{}", level)),
                                   .ShineAnimation = level >= FirstShiningBadge});
    }
    return badges;
}

} // namespace

void ResearchInstaller::InstallBindings(Container& container) {
    // The tree model is resolved when the factory runs, not during installation, so it may be
    // bound later than this.
    container.BindFactory<RunningResearchModel>(
        [](Container& from) { return from.Resolve<ResearchTreeModel>().TownResearch; });
}

void WorkshopInstaller::InstallBindings(Container& container) {
    const auto make = [](Container& from) {
        return from.Create<WorkshopSkillFactory>(Template("progression/workshop/WorkshopSkillItem"),
                                                 Template("progression/workshop/SkillPointReward"));
    };
    // Marked eager, so the factory does not wait for its first use to be created.
    container.BindFactory<WorkshopSkillFactory>(make).Eager();
}

void ProficiencyInstaller::InstallBindings(Container& container) {
    const auto make = [](Container& from) {
        return from.Create<ProficiencyFactory>(Template("progression/proficiency/ProficiencyRow"),
                                               Template("progression/proficiency/LeaderboardRow"));
    };
    container.BindFactory<ProficiencyFactory>(make).Eager();
    container.BindInstance(MakeBadges());
}

} // namespace Trelk::Core::inline Installers
