#pragma once

namespace Trelk::Core::inline Controllers {

/// What the town's controllers need to know of the rewarded ads that give power or speed up mines.
class IRewardedAdOffers {
public:
    virtual ~IRewardedAdOffers() = default;

    /// Whether rewarded ads can be shown here at all.
    virtual bool IsSupported() const = 0;
    /// The power that one watched battery-fill ad adds; the server's current figure.
    virtual int BatteryFillValue() const = 0;
    /// The fraction that the mine-boost ad cuts from a mine's run; the server's current figure.
    virtual float MineBoostValue() const = 0;
};

} // namespace Trelk::Core::inline Controllers
