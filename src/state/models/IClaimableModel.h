#pragma once

#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// A producer whose output collects in an area's storage: a factory, a mine or a creature hut.
class IClaimableModel : public Owner {
public:
    /// The rates of a run that is started now.
    virtual double OutputPerMinute() const = 0;
    virtual ResourceList MaxInputsPerMinute() const = 0;
    virtual int ComputeClaimableUnits() const = 0;
    virtual int GetExpPerOutput() const = 0;

    void OnMaxThroughputRateChanged() const {
        if (MaxThroughputRateChangedListener) {
            MaxThroughputRateChangedListener();
        }
    }

    Property<int> Level;
    Property<bool> IsCurrentlyBoostedByAd;
    /// Set by the storage, to hear when the rates may have changed.
    std::function<void()> MaxThroughputRateChangedListener;
};

} // namespace Trelk::Core::inline Models
