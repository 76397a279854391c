/*
 * Feeds one prize pool model from two sources: a fetch when a displayed event is set, and pushed
 * messages. A change to no event fetches nothing and leaves the model as it is.
 */
#include "masterpieces/controllers/PrizePoolController.h"

#include "app/utils/Utils.h"
#include "chain/clients/OnChainResourceClient.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/log/Log.h"

namespace Trelk::Core::inline Controllers {

void PrizePoolController::Initialize() {
    _eventCollectionModel.CurrentDisplayedEvent.Subscribe(Life(), [this](const std::shared_ptr<EventModel>& event) {
        if (event) {
            // Nobody awaits this fetch, so a failure is logged here.
            LogExceptionIfFaulted(FetchPrizePool());
        }
    });
}

Task<> PrizePoolController::FetchPrizePool() {
    Model.UpdatePrizePool(co_await _onChainResourceClient.GetPrizePool());
}

Task<> PrizePoolController::HandleMessage(Json data) {
    const auto prizePool = FromJson<PrizePoolDTO>(data);
    // Zero passes: an emptied pool is still shown.
    if (!prizePool.Symbol.empty() && prizePool.Amount >= BigInteger(0)) {
        Log::Info("Prize pool updated: {} {}", prizePool.Symbol, prizePool.Amount.ToString());
        Model.UpdatePrizePool(prizePool);
    }
    co_return;
}

} // namespace Trelk::Core::inline Controllers
