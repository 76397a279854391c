/*
 * Turns the client's factory actions into changes of the town: build, start, upgrade and claim.
 * Build fills an empty slot of an area whose symbol has been researched, and the factory stands
 * idle until it is started. Start and upgrade find a factory by its id alone, whereas a claim
 * covers a whole area. The timing, inputs and output of runs are left to FactoryRun and
 * ClaimOutput.
 */
#include "sandbox/core/Feature.h"
#include "sandbox/research/Research.h"
#include "sandbox/town/FactoryRun.h"

namespace Trelk::Sandbox {
namespace {

struct FactoryPayload {
    std::string FactoryId;
};
BOOST_DESCRIBE_STRUCT(FactoryPayload, (), (FactoryId))

struct BuildPayload {
    std::string DefinitionId;
    std::string FactoryId;
    int AreaPosition = -1;
    std::string AreaId;
};
BOOST_DESCRIBE_STRUCT(BuildPayload, (), (DefinitionId, FactoryId, AreaPosition, AreaId))

struct ClaimPayload {
    std::string AreaId;
    int AmountToClaim = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimPayload, (), (AreaId, AmountToClaim))

std::pair<Site, Factory&> RequireFactory(const Context& player, const std::string& factoryId) {
    // Searches every slot of the town, skipping empty ones. The returned reference points into the
    // area's Factories, so it must not be used after that list is resized.
    for (auto& plot : player.Own<Town>().Plots) {
        for (auto& area : plot.Areas) {
            for (auto& factory : area.Factories) {
                if (factory && factory->Id == factoryId) {
                    return {RequireSite(player, area.Id), *factory};
                }
            }
        }
    }
    throw Refusal(fmt::format("Unknown factory \"{}\"", factoryId));
}

void Build(const Context& player, const BuildPayload& action) {
    const auto site = RequireSite(player, action.AreaId);
    const auto& symbol = action.DefinitionId;
    // The symbol is optional, and an area without one equals no definition id, so it is refused
    // here too.
    Require(site.Place.Symbol == symbol, "The area does not make \"{}\"", symbol);
    Require(IsResearched(player, symbol), "{} is not researched", symbol);
    const auto slot = SlotOf(player, site.Definition, symbol, action.AreaPosition);
    RequireLevel(player, slot.RequiredLevel, "The slot");
    RequireNewId(player, action.FactoryId);

    auto& factories = site.Place.Factories;
    // Slots may be filled in any order: with 1 slot in the list and position 3, it grows to 4, and
    // slots 1 and 2 stay empty. max keeps a low position from cutting off factories behind it. The
    // list must have grown before the next line indexes it.
    factories.resize(std::max<std::size_t>(factories.size(), action.AreaPosition + 1));
    Require(!factories[action.AreaPosition], "The slot is taken");
    Debit(player, slot.Cost);
    factories[action.AreaPosition] = Factory{{action.FactoryId}};
    player.Raise({"FACTORY_BUILT", symbol});
}

void Start(const Context& player, const FactoryPayload& action) {
    // const doesn't reach through the reference in the pair, so the factory can still be changed.
    const auto [site, factory] = RequireFactory(player, action.FactoryId);
    FactoryRun(player, site, factory).Start();
    player.Raise({"FACTORY_STARTED", *site.Place.Symbol});
}

void UpgradeFactory(const Context& player, const FactoryPayload& action) {
    const auto [site, factory] = RequireFactory(player, action.FactoryId);
    // Runs are reckoned by CurrentRunLevel, which FactoryRun::Start copies from Level, so a higher
    // Level takes effect with the next start.
    Upgrade(player, factory, FactoryDefinitionOf(player, *site.Place.Symbol));
    player.Raise({"FACTORY_UPGRADED", *site.Place.Symbol});
}

/// The client claims only what its belts have delivered; the rest stays in the factories.
void Claim(const Context& player, const ClaimPayload& action) {
    // The claim itself happens inside this condition. The amount is tested first because Take
    // would hand back a negative limit as if it were units taken; with && ClaimOutput isn't called
    // for 0 or less.
    Require(action.AmountToClaim > 0 &&
                ClaimOutput(player, RequireSite(player, action.AreaId), action.AmountToClaim) > 0,
            "Nothing to claim in the area");
}

void Install(Registry& registry) {
    registry.Action("BUILD_FACTORY", Build);
    registry.Action("START_FACTORY", Start);
    registry.Action("UPGRADE_FACTORY", UpgradeFactory);
    registry.Action("CLAIM_AREA", Claim);
}

const Feature Factories(Install);

} // namespace
} // namespace Trelk::Sandbox
