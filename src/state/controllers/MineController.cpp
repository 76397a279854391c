/*
 * Starts, claims and upgrades mines, recording a user action after the local change. An ad boost
 * is a flag that StartMine turns into a value for one run, and OnMineCycleEnds takes the mine out
 * of its boosted state.
 */
#include "state/controllers/MineController.h"

#include "state/clients/HalvoraClient.h"
#include "state/controllers/IRewardedAdOffers.h"
#include "state/models/AccountModel.h"
#include "state/models/MineModel.h"

namespace Trelk::Core::inline Controllers {

void MineController::StartMine(MineModel& mine) {
    if (mine.IsInProgress()) {
        throw std::logic_error("Mine is already running");
    }
    // Counted before StartedAt moves, so the figure belongs to the old run.
    mine.UnclaimedUnitsBeforeCurrentRun.Set(mine.ComputeClaimableUnits());
    mine.StartedAt.Set(_time.Now());
    mine.CurrentRunLevel.Set(mine.Level.Value());

    // Read before the flag is cleared below. With an ad value of 0.5 this run gets 0.5, and the
    // next gets 0 unless the flag is set again.
    const bool isBoosted = mine.BoostedNextRun.Value();
    mine.BoostValue.Set(isBoosted ? _ads.MineBoostValue() : 0);
    mine.BoostedNextRun.Set(false);
    mine.IsCurrentlyBoostedByAd.Set(isBoosted);
    mine.OnMaxThroughputRateChanged();
    _client.TrackUserAction(UserActionType::START_MINE, StartMineAction{mine.Id()}, _time.Now());
}

void MineController::ClaimMineOutput(MineModel& mine) {
    const int amount = mine.ComputeClaimableUnits();
    if (amount <= 0) {
        throw std::logic_error("Nothing to Claim on Mine");
    }
    _account.IncreaseResourcesBy(MakeResource(mine.Symbol(), amount));
    mine.ClaimedAt.Set(_time.Now());
    mine.UnclaimedUnitsBeforeCurrentRun.Set(0);
    _client.TrackUserAction(UserActionType::CLAIM_MINE, ClaimMineAction{mine.Id()}, _time.Now());
}

void MineController::UpgradeMine(MineModel& mine) {
    // The cost is read and paid before the level rises, so the player pays the current level's
    // price.
    _account.DecreaseResourcesBy(mine.CurrentUpgradeCost());
    mine.Level.Set(mine.Level.Value() + 1);
    _client.TrackUserAction(UserActionType::UPGRADE_MINE, UpgradeMineAction{mine.Id()}, _time.Now());
}

void MineController::OnMineCycleEnds(MineModel& mine) const {
    // BoostValue keeps its number until the next StartMine replaces it.
    mine.IsCurrentlyBoostedByAd.Set(false);
    mine.OnMaxThroughputRateChanged();
}

} // namespace Trelk::Core::inline Controllers
