/*
 * Turns workshop levels into skill points and lets a player spend them on skills. Points enter the
 * Account balance when an account is created and when the workshop is upgraded; UpgradeSkill takes
 * them out again and records the level in Skills. Other code reads the result through
 * SkillTimeBonus, which matches the learned level with its bonus in the content.
 */
#include "sandbox/workshop/Workshop.h"

#include "sandbox/account/Account.h"
#include "sandbox/buildings/Buildings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/town/TownContent.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto WorkshopBuilding = "WORKSHOP";

struct SkillLevel {
    int RequiredSkillPoints = 0;
    float SpeedBonusPercentage = 0;
};
BOOST_DESCRIBE_STRUCT(SkillLevel, (), (RequiredSkillPoints, SpeedBonusPercentage))

struct SkillDefinition {
    std::string Symbol;
    std::vector<SkillLevel> Levels;
};
BOOST_DESCRIBE_STRUCT(SkillDefinition, (), (Symbol, Levels))

struct WorkshopContent {
    static constexpr auto File = "workshop.json";

    /// From the workshop's level 1 on.
    std::vector<int> SkillPointsPerWorkshopLevel;
    std::vector<SkillDefinition> WorkshopSkills;

    // Level 1 reads entry 0, so level must be at least 1. A level beyond the table grants nothing:
    // with three entries, level 3 reads entry 2 and level 4 gives 0.
    int PointsFor(int level) const {
        return level <= std::ssize(SkillPointsPerWorkshopLevel) ? SkillPointsPerWorkshopLevel.at(level - 1) : 0;
    }

    void Check(const ContentCheck& check) const {
        check.Unique(WorkshopSkills, &SkillDefinition::Symbol);
        for (const auto& skill : WorkshopSkills) {
            const auto entry = check.At(skill.Symbol);
            CheckFactorySymbol(entry, skill.Symbol);
            entry.That(!skill.Levels.empty(), "has no levels");
            for (const auto& level : skill.Levels) {
                // Both ends are excluded: 0.15 passes, while 15 is refused.
                entry.That(level.SpeedBonusPercentage > 0 && level.SpeedBonusPercentage < 1, "a bonus is a fraction");
            }
        }
    }
};
BOOST_DESCRIBE_STRUCT(WorkshopContent, (), (SkillPointsPerWorkshopLevel, WorkshopSkills))

struct Skill {
    std::string Symbol;
    // An index into the definition's Levels, so a skill just learned has level 0; an unlearned one
    // has no entry at all.
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(Skill, (), (Symbol, Level))

struct Skills {
    static constexpr auto Collection = "skills";

    std::vector<Skill> Learned;
};
BOOST_DESCRIBE_STRUCT(Skills, (), (Learned))

const SkillDefinition& DefinitionOf(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<WorkshopContent>().WorkshopSkills, &SkillDefinition::Symbol, symbol, "skill");
}

Json UpgradeSkill(const Call& call) {
    const auto& definition = DefinitionOf(call, call.Argument("symbol"));
    auto& learned = call.Own<Skills>().Learned;
    auto* skill = FindBy(learned, &Skill::Symbol, definition.Symbol);
    if (skill != nullptr) {
        ++skill->Level;
    } else {
        skill = &learned.emplace_back(Skill{definition.Symbol});
    }
    // A skill with three levels runs from 0 to 2, so a third upgrade gives 2 and a fourth is
    // refused before Levels is indexed.
    Require(skill->Level < std::ssize(definition.Levels), "The {} skill is at its last level", definition.Symbol);
    auto& points = call.Own<Account>().SkillPoints;
    // The price is that of the level reached, so learning a skill already costs what Levels[0]
    // asks.
    points -= definition.Levels[skill->Level].RequiredSkillPoints;
    Require(points >= 0, "Not enough skill points");
    call.Raise({"SKILL_UPGRADED", definition.Symbol});
    return Json::Object({{"workshopSkill", ToJson(*skill)}, {"account", AccountValue(call)}});
}

void GrantPoints(const Context& player, int workshopLevel) {
    player.Own<Account>().SkillPoints += player.Config<WorkshopContent>().PointsFor(workshopLevel);
}

void Install(Registry& registry) {
    registry.Serve<WorkshopContent>("workshopConfiguration");
    registry.Field("Account", "workshop", [](const Context& player) { return player.Own<Skills>().Learned; });
    registry.Mutation("upgradeWorkshopSkill", UpgradeSkill);
    registry.OnAccountCreated([](const Context& player, const Preset& preset) {
        // A preset may start above level 1, so each level up to it pays out: a workshop at level 3
        // brings the points for 3, 2 and 1.
        for (int level = MakePlayerBase(player, preset).LevelOf(WorkshopBuilding); level > 0; --level) {
            GrantPoints(player, level);
        }
    });
    registry.OnGameplay([](const Context& player, const GameplayEvent& event) {
        if (event.Kind == "BUILDING_UPGRADED" && event.Subject == WorkshopBuilding) {
            // Pays for the current level alone, so the event has to come after the building's
            // level has gone up.
            GrantPoints(player, BuildingLevel(player, WorkshopBuilding));
        }
    });
}

const Feature Workshop(Install);

} // namespace

float SkillTimeBonus(const Context& player, const std::string& symbol) {
    const auto* skill = FindBy(player.Own<Skills>().Learned, &Skill::Symbol, symbol);
    return skill ? DefinitionOf(player, symbol).Levels.at(skill->Level).SpeedBonusPercentage : 0;
}

} // namespace Trelk::Sandbox
