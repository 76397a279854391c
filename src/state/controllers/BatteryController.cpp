/*
 * Offers the player a battery fill when power runs out, either at once on the power change or,
 * while a held task is pending, after that task has completed. Both paths end in
 * TryOpenBatteryFillModal, which decides whether the offer can be shown.
 */
#include "state/controllers/BatteryController.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "state/controllers/IBatteryFillModal.h"
#include "state/controllers/IRewardedAdOffers.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

BatteryController::BatteryController(AccountModel& account, const IRewardedAdOffers& ads, IBatteryFillModal& modal)
    : _account(account), _ads(ads), _modal(modal) {
    account.Power.Changed().Subscribe(Life(), [this](float power) {
        if (power <= 0 && (!_held || _held->IsCompleted())) {
            TryOpenBatteryFillModal(ZeroBatteryPlacement);
        }
    });
}

void BatteryController::HoldEmptyBatteryOffer(Task<> shown) {
    _held = shown;
    // It ends by itself, or with this controller.
    std::ignore = OfferWhenEmptyAfter(std::move(shown));
}

Task<> BatteryController::OfferWhenEmptyAfter(Task<> shown) {
    co_await WaitUntil([shown] { return shown.IsCompleted(); }, Life());
    // A later hold replaces this one; the older wait then does nothing and leaves the offer to the
    // newer.
    if (_held == shown) {
        _held.reset();
        // Power is read again, as it may have been refilled during the wait.
        if (_account.Power.Value() <= 0) {
            TryOpenBatteryFillModal(ZeroBatteryPlacement);
        }
    }
}

void BatteryController::TryOpenBatteryFillModal(const std::string& placement) {
    if (!_ads.IsSupported() || _ads.BatteryFillValue() == 0 || IsBatteryFillModalOpen()) {
        return;
    }
    Log::Info("[ADS] Offering a battery fill at {}", placement);
    _modal.Open(placement);
}

bool BatteryController::IsBatteryFillModalOpen() const {
    return _modal.IsOpen();
}

float BatteryController::GetBatteryFillValue() const {
    // The fill is capped by the room left: a fill of 30 at 85 of 100 gives 15.
    return std::min(static_cast<float>(_ads.BatteryFillValue()), _account.MaxPower() - _account.Power.Value());
}

void BatteryController::OnBatteryFillAdWatched() {
    _account.IncreasePowerBy(_ads.BatteryFillValue());
}

} // namespace Trelk::Core::inline Controllers
