/*
 * Unlocks land plots and starts the boosters granted to them. A grant waits in GrantedBooster
 * until the client names its start time, and is then moved to Booster and copied to the factories
 * on the plot. FactoryRun::Start copies the plot's booster into later runs, so those get it as
 * well.
 */
#include "sandbox/core/Feature.h"
#include "sandbox/events/Events.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

/// How far from the server's time the client may put a booster's start.
constexpr auto StartTolerance = 10s;

struct PlotPayload {
    std::string LandPlotId;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(PlotPayload, (), (LandPlotId, Name))

void Unlock(const Context& player, const PlotPayload& action) {
    const auto& definition = PlotDefinitionOf(player, action.Name);
    auto& plots = player.Own<Town>().Plots;
    Require(FindBy(plots, &Plot::Name, definition.Name) == nullptr, "{} is already unlocked", definition.Name);
    RequireLevel(player, definition.UnlockLevel, definition.Name);
    // A plot without an event name skips this check; the others can be unlocked just while their
    // event runs.
    Require(!definition.EventName || IsSkinRunning(player, *definition.EventName), "The plot's event is not running");
    RequireNewId(player, action.LandPlotId);
    plots.push_back({action.LandPlotId, definition.Name});
    player.Raise({"PLOT_UNLOCKED", definition.Name});
}

Booster StartBooster(const Call& call) {
    auto& plot = RequirePlot(call, call.Argument("landPlotId"));
    // Taking the grant out of the plot makes it usable once; a second request finds none and is
    // refused.
    const auto granted = std::exchange(plot.GrantedBooster, std::nullopt);
    Require(granted.has_value(), "No booster was granted to {}", plot.Name);
    // A start outside the tolerance is moved to its edge, not refused: 30 seconds ago becomes 10
    // seconds ago.
    const auto start = std::clamp(DateTime::FromUnixMilliseconds(call.Argument<int64_t>("startTime")),
                                  call.Now() - StartTolerance, call.Now() + StartTolerance);
    // Keeps the length of the grant but not its times: one granted from 12:00 to 12:30 and started
    // at 12:05 ends at 12:35.
    plot.Booster = {start, start + (granted->EndTime - granted->StartTime), granted->BoostValue};
    for (auto& area : plot.Areas) {
        for (auto& factory : area.Factories) {
            if (factory) {
                factory->Boosters.push_back(*plot.Booster);
            }
        }
    }
    return *plot.Booster;
}

void Install(Registry& registry) {
    registry.Action("UNLOCK_LANDPLOT", Unlock);
    registry.Mutation("updateLandPlotBoosterStartTime", StartBooster);
}

const Feature Plots(Install);

} // namespace
} // namespace Trelk::Sandbox
