/*
 * Changes factories and the account together when the player starts, stops, upgrades or claims,
 * and refreshes a running factory's progress. StartFactory banks the units made so far and opens a
 * new run, UpdateProductionProgress recomputes that run from the clock, and a claim moves
 * delivered units into the account. Checks come ahead of payments, and a user action is recorded
 * after the local change, so a call that throws records nothing. LatestProductionResult links the
 * last two paths: a refresh compares against it and a claim clears it.
 */
#include "state/controllers/FactoryController.h"

#include "platform/log/Log.h"
#include "platform/numerics/Math.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/IProductionBonuses.h"
#include "state/production/FactoryCore.h"

namespace Trelk::Core::inline Controllers {

namespace {

/// Takes the delivered units out of a factory. Those still on their way to the storage stay with it.
int TakeDeliveredUnits(FactoryModel& factory, DateTime now) {
    // With 10 units produced and 7 delivered, it returns 7 and leaves 3 as unclaimed. With 12
    // delivered and 10 produced, it logs the mismatch, returns 10 and leaves 0, so the remainder
    // never turns negative. A factory with nothing delivered is left untouched, including its
    // ClaimedAt.
    const int delivered = factory.GetDeliveredUnits();
    if (delivered == 0) {
        return 0;
    }
    const int produced = factory.GetProducedUnits();
    if (delivered > produced) {
        Log::Error("[ClaimArea]: Delivered units {} exceed produced units {}", delivered, produced);
    }
    const int taken = std::min(delivered, produced);
    factory.UnclaimedUnitsBeforeCurrentRun.Set(produced - taken);
    factory.ClaimedAt.Set(now);
    factory.SetDeliveredUnits(0);
    // Without a previous result, the next UpdateProductionProgress reports 0 new units instead of
    // a difference against a count from before the claim.
    factory.LatestProductionResult.reset();
    return taken;
}

} // namespace

FactoryController::FactoryController(AccountModel& account, IProductionBonuses& bonuses,
                                     const AreaBoosterConfigurationModel& workers, HalvoraClient& client,
                                     const TimeProvider& time)
    : _account(account), _bonuses(bonuses), _workers(workers), _client(client), _time(time) {}

void FactoryController::StartFactory(const AreaModel& area, FactoryModel& factory) {
    if (factory.IsRunning()) {
        throw std::logic_error("Factory is already running");
    }
    const float reduction = _workers.GetTimeReductionBoosterForAmount(area.TotalAssignedBoosters());
    const int batteryCost = factory.CurrentLevelDefinition().BatteryCost;
    // Power is checked before the inputs are paid, and taken after them, so a failure at either
    // step does not leave the player charged for the other.
    _account.RequirePower(batteryCost);
    _account.DecreaseResourcesBy(factory.EffectiveInputCost());
    if (batteryCost > 0) {
        _account.DecreasePowerBy(batteryCost);
    }

    // Read while the old run's start time, level and boosters are still in place, because the
    // lines below overwrite them.
    factory.UnclaimedUnitsBeforeCurrentRun.Set(factory.GetProducedUnits());
    factory.StartedAt.Set(_time.Now());
    // The run keeps the level it began with. If a factory started at level 3 is upgraded to 4
    // meanwhile, CurrentRunLevel stays 3 until the next start.
    factory.CurrentRunLevel.Set(factory.Level.Value());
    factory.AreaTimeReductionBooster.Set(reduction);
    factory.Boosters.Clear();
    if (const auto booster = area.LandPlotBooster()) {
        factory.Boosters.Add(booster);
    }
    _client.TrackUserAction(UserActionType::START_FACTORY, StartFactoryAction{factory.Id()}, _time.Now());
}

void FactoryController::StopFactory(FactoryModel& factory) {
    // The refund and the produced count are both taken before StartedAt is reset. An idle factory
    // gets no refund.
    if (factory.IsRunning()) {
        _account.IncreaseResourcesBy(factory.GetUnusedResources());
    }
    factory.UnclaimedUnitsBeforeCurrentRun.Set(factory.GetProducedUnits());
    factory.StartedAt.Set(DateTime::MinValue);
}

void FactoryController::UpgradeFactory(FactoryModel& factory) {
    if (factory.MaxLevelReached()) {
        throw std::logic_error("Factory is already at its last level");
    }
    if (!_account.HasSufficientResources(factory.UpgradeCost)) {
        throw std::logic_error("Not enough Resources to Upgrade Factory");
    }
    _account.DecreaseResourcesBy(factory.UpgradeCost);
    factory.Level.Set(factory.Level.Value() + 1);
    _client.TrackUserAction(UserActionType::UPGRADE_FACTORY, UpgradeFactoryAction{factory.Id()}, _time.Now());
}

void FactoryController::ClaimAreaOutput(const AreaModel& area, const FactoryList& factories, int claimableUnits) {
    // Goes first because it throws when there is nothing to claim, and then no claim is recorded.
    // The credited amount comes from the factories, not from `claimableUnits`.
    ClaimAreaOutputOnClient(area, factories, _time.Now());
    _client.TrackUserAction(UserActionType::CLAIM_AREA, ClaimAreaAction{area.Id, claimableUnits}, _time.Now());
}

void FactoryController::ClaimAreaOutputOnClient(const AreaModel& area, const FactoryList& factories, DateTime now) {
    const std::string symbol = area.Symbol.Value();
    // Runs before the loop below takes units out, so a refusal leaves the factories as they were.
    // If no factory has claimable units the check is skipped, and an empty claim ends in the
    // "Nothing to claim" error.
    if (ReadyToClaim(factories)) {
        _account.RequireResource(symbol);
    }

    double total = 0;
    BigInteger experience;
    for (const auto& factory : factories) {
        const int units = TakeDeliveredUnits(*factory, now);
        total += units;
        // Experience is summed per factory because rates can differ: 7 units at 2 points and 3
        // units at 5 points give 29.
        experience += BigInteger(units) * factory->GetExpPerOutput();
    }
    if (total == 0) {
        throw std::logic_error("Nothing to claim in area " + symbol);
    }

    _account.ExperiencePoints.Set(_account.ExperiencePoints.Value() + experience);
    _account.IncreaseResourcesBy(MakeResource(symbol, total));
    _bonuses.AddCollected(symbol, total);
}

bool FactoryController::ReadyToClaim(const FactoryList& factories) const {
    return std::ranges::any_of(factories, [](const auto& factory) { return factory->ComputeClaimableUnits() > 0; });
}

std::shared_ptr<BoosterModel> FactoryController::GetActiveLandPlotBooster(const FactoryModel& factory) const {
    return factory.GetActiveLandPlotBooster(_time.Now());
}

bool FactoryController::UpdateProductionProgress(const std::shared_ptr<FactoryModel>& factory,
                                                 ProductionProgressData& progressData) {
    if (!factory) {
        return false;
    }
    factory->UpdateProductionData(_productionData);
    const auto result = FactoryCore::GetProductionResult(_productionData, _time.Now().ToUnixMilliseconds());
    // Stores the new result and keeps the old one for the difference: 40 units before and 43 now
    // report 3. The first refresh has no old result and reports 0.
    const auto previous = std::exchange(factory->LatestProductionResult, result);
    factory->CurrentProgress = result.ProductionProgress;
    progressData = {
        .CurrentRemainingTimeInMilliseconds = factory->CurrentRemainingTimeInMilliseconds(),
        .CurrentProgress = result.ProductionProgress,
        .ProducedUnits = previous ? Math::SaturatingCast<int>(result.UnitsProduced - previous->UnitsProduced) : 0,
    };
    return true;
}

} // namespace Trelk::Core::inline Controllers
