#pragma once

#include "platform/async/Task.h"
#include "platform/reactive/Lifetime.h"

#include <string>

namespace Trelk::Core::inline Models {
class AccountModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class IBatteryFillModal;
class IRewardedAdOffers;

/// Offers power for a rewarded ad: when it runs out, and when the player asks.
class BatteryController : public Owner {
public:
    static constexpr auto ZeroBatteryPlacement = "batteryFill_ZeroBatteryReached";
    static constexpr auto FactoryStartPlacement = "batteryFill_FactoryStart";
    static constexpr auto BatteryTapPlacement = "batteryFill_BatteryHUDTap";

    BatteryController(AccountModel& account, const IRewardedAdOffers& ads, IBatteryFillModal& modal);

    /// Does nothing where ads are not supported or give no power, or while the offer is already open.
    void TryOpenBatteryFillModal(const std::string& placement);
    /// From the request until the modal is gone.
    bool IsBatteryFillModalOpen() const;
    /// The power that one ad would add now.
    float GetBatteryFillValue() const;
    void OnBatteryFillAdWatched();
    /// While `shown` runs, an empty battery waits with its offer, so that the player first sees what emptied it;
    /// the offer comes when it ends, if the battery is still empty.
    void HoldEmptyBatteryOffer(Task<> shown);

private:
    Task<> OfferWhenEmptyAfter(Task<> shown);

    std::optional<Task<>> _held;
    AccountModel& _account;
    const IRewardedAdOffers& _ads;
    IBatteryFillModal& _modal;
};

} // namespace Trelk::Core::inline Controllers
