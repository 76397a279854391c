#pragma once

#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// Which of the once-only marketing events have been sent.
class TrackingMetadataModel {
public:
    Property<bool> IsFirstShopVisitTracked;

    void UpdateFrom(const TrackingMetadataModel& other) {
        IsFirstShopVisitTracked.Set(other.IsFirstShopVisitTracked.Value());
    }
};

} // namespace Trelk::Core::inline Models
