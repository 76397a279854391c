#pragma once

#include "state/controllers/IRewardedAdOffers.h"

namespace Trelk::Core::inline Models {
class AdsConfigurationModel;
struct BatteryFillModel;
struct MineBoosterModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class IAdMediation;
}

namespace Trelk::Core::inline Controllers {

/// The ad mediation and the server's ad configuration, as the town's controllers see them.
class RewardedAdOffers final : public IRewardedAdOffers {
public:
    RewardedAdOffers(const IAdMediation& mediation, const AdsConfigurationModel& ads);

    bool IsSupported() const override;
    int BatteryFillValue() const override;
    float MineBoostValue() const override;

private:
    const IAdMediation& _mediation;
    /// The configuration updates these in place.
    const BatteryFillModel& _batteryFill;
    const MineBoosterModel& _mineBoost;
};

} // namespace Trelk::Core::inline Controllers
