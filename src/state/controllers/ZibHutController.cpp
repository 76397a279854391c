/*
 * Checks on each update whether the production cycle has finished, then credits the zibs and
 * restarts the cycle. Claiming a hut empties its zibs into the account, records the action and
 * fires a signal.
 */
#include "state/controllers/ZibHutController.h"

#include "app/signals/Signals.h"
#include "platform/async/Frame.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "state/models/HalvoraModel.h"

namespace Trelk::Core::inline Controllers {

void ZibHutController::Initialize() {
    EveryUpdate(Life(), [this] {
        if (_cycle.IsFinishedCycle(_time)) {
            SetupNextZibHutProduction(_town.ZibHuts.Items());
        }
    });
}

void ZibHutController::SetupNextZibHutProduction(const ZibHutList& huts) {
    _cycle.StartedAt.Set(_time.Now());
    for (const auto& hut : huts) {
        for (const auto& zib : hut->Zibs) {
            // Adds to what is still unclaimed, so a zib holding 1.5 that produces 2 ends at 3.5.
            zib->SetClaimableAmount(zib->ClaimableAmount() + zib->ProductionAmount());
        }
    }
}

void ZibHutController::ClaimZibHutOutput(ZibHutModel& hut) {
    const int amount = hut.ComputeClaimableUnits();
    if (amount == 0) {
        throw std::logic_error("Nothing to claim in hut " + hut.Symbol);
    }
    // Must stay ahead of the loop that zeroes the zibs, or a refusal would cost the player the
    // units. The amount is computed earlier for the same reason.
    _account.RequireResource(hut.Symbol);

    for (const auto& zib : hut.Zibs) {
        zib->SetClaimableAmount(0);
    }
    _account.IncreaseResourcesBy(MakeResource(hut.Symbol, amount));
    _client.TrackUserAction(UserActionType::CLAIM_ZIBS, ClaimZibsAction{hut.Symbol}, _time.Now());
    _signals.Fire(ZibHutProductionClaimed{hut.Symbol, amount});
}

} // namespace Trelk::Core::inline Controllers
