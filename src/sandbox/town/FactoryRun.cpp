/*
 * Works out what a factory has made at a given moment and settles its inputs and output with the
 * account. The stored factory holds the start time, level, worker reduction and boosters of its
 * current run, and Data turns them into the input of FactoryCore, which computes progress and
 * units. Start, Stop and Take first read the finished units under the old values and only then
 * overwrite them. ClaimOutput and StopFactories apply this to the occupied slots of an area.
 */
#include "sandbox/town/FactoryRun.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/proficiency/Proficiency.h"
#include "sandbox/workshop/Workshop.h"
#include "state/production/FactoryCore.h"

namespace Trelk::Sandbox {
namespace {

int64_t MillisecondsOrZero(const std::optional<DateTime>& time) {
    return time ? time->ToUnixMilliseconds() : 0;
}

float WorkerReduction(const Context& context, const Area& area) {
    const auto& reductions = context.Config<GameContent>().GameConfiguration.AreaBoostConfiguration.TimeReductions;
    const int workers = area.BoosterAmount + area.EventBoosterAmount;
    // The list starts with the reduction for one worker, so 2 workers read element 1. Without
    // workers there is no element to read, and at throws if there are more workers than entries.
    return workers > 0 ? reductions.at(workers - 1) : 0;
}

} // namespace

// Keeps references to the player, site and factory, so the object must not outlive them. An area
// without a symbol makes value throw.
FactoryRun::FactoryRun(const Context& player, const Site& site, Factory& factory)
    : _player(player),
      _site(site),
      _factory(factory),
      _definition(FactoryDefinitionOf(player, site.Place.Symbol.value())) {}

void FactoryRun::Start() {
    // A run that will end within RunEndTolerance counts as finished, so a client slightly ahead of
    // the server can start the next one.
    const auto latestEnd = _player.Now() + RunEndTolerance;
    Require(!IsRunningAt(latestEnd), "Factory is already running");
    // Must come before the fields below change, because FinishedAt reads the old run's start,
    // level, reduction and boosters. The result carries unclaimed units over into the new run.
    _factory.UnclaimedUnitsBeforeCurrentRun = FinishedAt(latestEnd);
    _factory.StartedAt = _player.Now();
    _factory.CurrentRunLevel = _factory.Level;
    _factory.CurrentTimeReduction = WorkerReduction(_player, _site.Place);
    _factory.Boosters.clear();
    if (_site.Land.Booster) {
        _factory.Boosters.push_back(*_site.Land.Booster);
    }
    // RunLevel follows CurrentRunLevel, which was set above, so power and inputs are charged for
    // the new run's level.
    if (RunLevel().BatteryCost > 0) {
        SpendPower(_player, static_cast<float>(RunLevel().BatteryCost));
    }
    Debit(_player, RunInputs());
}

void FactoryRun::Stop() {
    if (IsRunningAt(_player.Now())) {
        const double output = RunLevel().Output.Amount;
        // The part not made is rounded up to whole units: with an output of 10 and progress 0.35,
        // 6.5 becomes 7, and 7/10 of each input is given back.
        const double missing = std::ceil((1 - ProgressAt(_player.Now())) * output);
        for (const auto& input : RunInputs()) {
            Credit(_player, input.Times(missing / output));
        }
    }
    // Finished units are saved before StartedAt is cleared, since they are computed from it.
    _factory.UnclaimedUnitsBeforeCurrentRun = FinishedAt(_player.Now());
    _factory.StartedAt.reset();
}

int FactoryRun::Take(int most) {
    const int finished = FinishedAt(_player.Now());
    const int taken = std::min(most, finished);
    if (taken > 0) {
        // With 8 finished and a limit of 5, 5 are taken and 3 stay for later. The rest and
        // ClaimedAt change together, as both go into the next calculation; when nothing is taken,
        // neither changes.
        _factory.UnclaimedUnitsBeforeCurrentRun = finished - taken;
        _factory.ClaimedAt = _player.Now();
    }
    return taken;
}

Core::ProductionData FactoryRun::Data() const {
    // The duration is passed without reductions, which travel separately in
    // ProductionTimeReduction.
    Core::ProductionData data{.StartedAt = MillisecondsOrZero(_factory.StartedAt),
                              .ClaimedAt = MillisecondsOrZero(_factory.ClaimedAt),
                              .OriginalProductionDurationInMilliseconds = RunLevel().MillisecondsPerCompletion,
                              .UnclaimedUnitsBeforeCurrentRun = _factory.UnclaimedUnitsBeforeCurrentRun,
                              .OutputAmount = static_cast<int>(RunLevel().Output.Amount),
                              .ProductionTimeReduction = 1 - TimeFactor()};
    for (const auto& booster : _factory.Boosters) {
        data.Boosters.push_back(
            {booster.StartTime.ToUnixMilliseconds(), booster.EndTime.ToUnixMilliseconds(), booster.BoostValue});
    }
    return data;
}

float FactoryRun::TimeFactor() const {
    // The reductions multiply rather than add: 0.1 from skill and 0.2 from workers give 0.9 * 0.8
    // = 0.72 of the length.
    return (1 - SkillTimeBonus(_player, _definition.Id)) * (1 - _factory.CurrentTimeReduction);
}

double FactoryRun::ProgressAt(DateTime time) const {
    return Core::FactoryCore::GetProductionProgressAt(Data(), time.ToUnixMilliseconds());
}

bool FactoryRun::IsRunningAt(DateTime time) const {
    const float length = static_cast<float>(RunLevel().MillisecondsPerCompletion) * TimeFactor();
    // StartedAt is tested first, as the next term dereferences it. The length knows nothing of
    // boosters, so ProgressAt, which gets them through Data, can end the run sooner.
    return _factory.StartedAt && time < _factory.StartedAt->AddMilliseconds(length) && ProgressAt(time) < 1;
}

int FactoryRun::FinishedAt(DateTime time) const {
    return static_cast<int>(Core::FactoryCore::GetProductionResult(Data(), time.ToUnixMilliseconds()).UnitsProduced);
}

std::vector<Resource> FactoryRun::RunInputs() const {
    // A copy, so that scaling the amounts leaves the shared definition as it is.
    auto inputs = RunLevel().Input;
    for (auto& input : inputs) {
        input.Amount *= InputFactor(_player, _definition.Id);
    }
    return inputs;
}

int ClaimOutput(const Context& player, const Site& site, int most) {
    int units = 0;
    for (auto& factory : site.Place.Factories) {
        // Each factory may give what the ones before it left of the limit: with a limit of 10 and
        // 6 and 7 units finished, the first gives 6 and the second 4, keeping 3.
        units += factory ? FactoryRun(player, site, *factory).Take(most - units) : 0;
    }
    if (units > 0) {
        const Resource output{*site.Place.Symbol, static_cast<double>(units)};
        Credit(player, output);
        // Widened before multiplying, so the product isn't limited to the range of int.
        GainExperience(player, int64_t{units} * FactoryDefinitionOf(player, output.Symbol).ExperiencePerOutput);
        player.Raise({"RESOURCE_COLLECTED", output.Symbol, output.Amount});
    }
    return units;
}

void StopFactories(const Context& player, const Site& site) {
    for (auto& factory : site.Place.Factories) {
        if (factory) {
            FactoryRun(player, site, *factory).Stop();
        }
    }
}

} // namespace Trelk::Sandbox
